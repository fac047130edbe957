#pragma once
// Where sound goes: the AudioBackend interface a device implements (the presenter plugs in one on
// SDL's audio, mixing with VoiceMixer) and the backend installed for the process. Headless runs keep the silent
// backend, which plays nothing and records what it was asked to play, for tests.
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// 0 means no voice.
using VoiceId = int;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts a sound file (a data-relative path, "sounds/shoot.wav") at a volume in 0..1.
    virtual VoiceId PlayClip(const std::string& path, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVoiceVolume(VoiceId voice, float volume) = 0;
    // False once the voice was stopped or its sound ended.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Scales every voice (the listener's volume, 0 mutes).
    virtual void SetMasterVolume(float volume) = 0;
};

class SilentAudioBackend final : public AudioBackend {
public:
    // The record keeps the latest voices only, so a long headless run does not grow with every shot.
    static constexpr size_t kKeptVoices = 10000;

    struct Played {
        VoiceId voice = 0;
        std::string path;
        float volume = 1;
        bool loop = false;
        float masterVolume = 1;  // the master volume when it started
    };

    VoiceId PlayClip(const std::string& path, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetMasterVolume(float volume) override { masterVolume_ = volume; }

    // The voices started, in order (the latest kKeptVoices); and those not yet stopped.
    const std::deque<Played>& played() const { return played_; }
    std::vector<VoiceId> playing() const { return playing_; }
    float masterVolume() const { return masterVolume_; }
    float VoiceVolume(VoiceId voice) const;

private:
    Played* Find(VoiceId voice);
    const Played* Find(VoiceId voice) const;

    std::deque<Played> played_;
    VoiceId nextVoice_ = 1;
    std::vector<VoiceId> playing_;
    float masterVolume_ = 1;
};

class Audio {
public:
    static AudioBackend& Backend();
    // Installs a device backend (null puts the silent one back) and hands it the listener volume.
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    // The installed backend when it is the silent one, else null.
    static SilentAudioBackend* Silent();
};

}  // namespace engine
