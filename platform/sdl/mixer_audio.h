#pragma once
// The sound device: an AudioBackend on SDL2_mixer. Clips are the data folder's sound files, loaded
// on first play and kept; the listener's volume scales every voice. A file that cannot be loaded is
// reported once and then plays nothing. Pause and Resume hold every voice while the window is away.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.h"

struct Mix_Chunk;

namespace engine::sdl {

class MixerAudioBackend final : public AudioBackend {
    struct OpenKey {
        explicit OpenKey() = default;
    };

public:
    // Null, with the reason in `error`, when no sound device can be opened.
    static std::unique_ptr<MixerAudioBackend> Open(std::string* error);

    // Only Open makes one: the device must be open first.
    explicit MixerAudioBackend(OpenKey) {}
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    VoiceId PlayClip(const std::string& path, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetMasterVolume(float volume) override;

    void Pause();
    void Resume();
    bool paused() const { return paused_; }
    // What the device plays the voice at, 0..128 (its volume times the master volume); -1 when
    // the voice is not on a channel.
    int DeviceVolume(VoiceId voice) const;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct Channel {
        VoiceId voice = 0;
        float volume = 1;
    };
    Mix_Chunk* Chunk(const std::string& path);
    int ChannelOf(VoiceId voice) const;
    void ApplyVolume(int channel);

    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;  // null: unloadable
    std::vector<Channel> channels_;
    VoiceId nextVoice_ = 1;
    float masterVolume_ = 1;
    bool paused_ = false;
};

}  // namespace engine::sdl
