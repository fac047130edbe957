#pragma once
// The sound device: an AudioBackend on SDL's own audio, mixing its voices itself (VoiceMixer) into
// a stereo float stream that SDL converts to whatever the device takes. Clips are the synthesizer's
// sounds (SoundBank) or WAV files of the data folder, converted to the device's rate on first play
// and kept; one that cannot be loaded is reported once and then plays nothing. Pause and Resume hold
// every voice while the window is away.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/audio/audio_backend.h"
#include "platform/audio/voice_mixer.h"

namespace engine::sdl {

// SDL's audio subsystem, up while one lives. Shutting it down joins SDL's ALSA device watcher, which
// sleeps in tenths of a second: a machine without a sound card learns in 2 ms that no device opens,
// then can wait a tenth of a second more for the subsystem to go. The window keeps it until it has
// closed, so the first frame does not wait.
class SdlAudioSubsystem {
    struct StartKey {
        explicit StartKey() = default;
    };

public:
    // Null, with the reason in `error`, when SDL has no audio driver here.
    static std::shared_ptr<SdlAudioSubsystem> Start(std::string* error);
    explicit SdlAudioSubsystem(StartKey) {}
    ~SdlAudioSubsystem();
    SdlAudioSubsystem(const SdlAudioSubsystem&) = delete;
    SdlAudioSubsystem& operator=(const SdlAudioSubsystem&) = delete;
};

class SdlAudioBackend final : public AudioBackend {
    struct OpenKey {
        explicit OpenKey() = default;
    };

public:
    // Opens the default device on a started subsystem, which it keeps while it lives. Null, with
    // the reason in `error`, when no sound device can be opened.
    static std::unique_ptr<SdlAudioBackend> Open(std::shared_ptr<SdlAudioSubsystem> audio, std::string* error);
    // Starts the subsystem too; it goes with the backend, or at once when no device opens.
    static std::unique_ptr<SdlAudioBackend> Open(std::string* error);

    // Only Open makes one: the device must be open first.
    SdlAudioBackend(OpenKey, std::shared_ptr<SdlAudioSubsystem> audio);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    VoiceId PlayClip(const std::string& path, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetMasterVolume(float volume) override;

    void Pause();
    void Resume();
    bool paused() const { return paused_; }
    // What the device plays the voice at, 0..1 (its volume times the master volume); -1 when the
    // voice is not playing.
    float DeviceVolume(VoiceId voice) const;
    // Fills the device's buffer: called on SDL's audio thread, under the device's lock.
    void Fill(uint8_t* stream, int bytes);

private:
    // Held while the main thread touches the voices the audio thread mixes.
    class DeviceLock;
    std::shared_ptr<const VoiceMixer::Clip> Clip(const std::string& path);

    std::shared_ptr<SdlAudioSubsystem> audio_;
    uint32_t device_ = 0;
    VoiceMixer mixer_;
    std::unordered_map<std::string, std::shared_ptr<const VoiceMixer::Clip>> clips_;  // null: unloadable
    bool paused_ = false;
};

}  // namespace engine::sdl
