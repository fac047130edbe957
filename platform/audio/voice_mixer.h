#pragma once
// The voices a sound device plays, summed into its output: each voice is a clip (interleaved
// stereo float samples at the device's rate), a position in it, a volume and whether it loops; the
// master volume scales every voice. A device backend calls Mix from its audio thread and guards
// the mixer with the device's lock; the mixer itself knows nothing of devices or threads.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace engine {

class VoiceMixer {
public:
    using Clip = std::vector<float>;
    // Sounds started past this many playing at once are dropped.
    static constexpr size_t kMaxVoices = 256;

    // 0 when the clip is empty (or not whole stereo frames) or every voice is taken.
    VoiceId Start(std::shared_ptr<const Clip> clip, float volume, bool loop);
    void Stop(VoiceId voice);
    void SetVolume(VoiceId voice, float volume);
    // False once the voice was stopped or, unless it loops, played to its end.
    bool IsPlaying(VoiceId voice) const;
    void SetMasterVolume(float volume);
    // What the voice plays at, 0..1 (its volume times the master volume); -1 when it is not playing.
    float Gain(VoiceId voice) const;

    // Writes `frames` stereo frames into `out` (2 × frames floats): every voice summed and clipped to
    // -1..1, silence when none plays. Each voice moves on by what it played.
    void Mix(float* out, size_t frames);

private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const Clip> clip;
        size_t position = 0;  // in samples
        float volume = 1;
        bool loop = false;
        bool ended = false;
    };
    const Voice* Find(VoiceId voice) const;
    Voice* Find(VoiceId voice);
    float GainOf(const Voice& voice) const;

    std::vector<Voice> voices_;
    VoiceId nextVoice_ = 1;
    float masterVolume_ = 1;
};

}  // namespace engine
