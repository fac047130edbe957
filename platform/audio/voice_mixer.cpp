/*
 * Mixes playing clips into one stereo float buffer. Start adds a voice and hands out its id, Mix
 * advances the voices and marks those that run out, and the other per-voice calls look one up by
 * id. Ended voices stay in the list until the next Start or their own Stop, so Mix itself releases
 * no clip.
 */
#include "platform/audio/voice_mixer.h"

#include <algorithm>
#include <utility>

namespace engine {

VoiceId VoiceMixer::Start(std::shared_ptr<const Clip> clip, float volume, bool loop) {
    std::erase_if(voices_, [](const Voice& v) { return v.ended; });
    // An empty clip must not get in: looping, it would keep Mix in its inner loop forever. Ended
    // voices were dropped above, so they do not count against the limit.
    if (!clip || clip->empty() || clip->size() % 2 != 0 || voices_.size() >= kMaxVoices) return 0;
    const VoiceId id = nextVoice_++;
    voices_.push_back({id, std::move(clip), 0, volume, loop, false});
    return id;
}

void VoiceMixer::Stop(VoiceId voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void VoiceMixer::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = Find(voice)) v->volume = volume;
}

bool VoiceMixer::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && !v->ended;
}

void VoiceMixer::SetMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

float VoiceMixer::Gain(VoiceId voice) const {
    const Voice* v = Find(voice);
    // Not 0 for a missing voice, because 0 is the proper gain of a muted one.
    return v && !v->ended ? GainOf(*v) : -1.0f;
}

float VoiceMixer::GainOf(const Voice& voice) const {
    return std::clamp(voice.volume * masterVolume_, 0.0f, 1.0f);
}

void VoiceMixer::Mix(float* out, size_t frames) {
    const size_t samples = frames * 2;
    std::fill(out, out + samples, 0.0f);
    for (Voice& voice : voices_) {
        if (voice.ended) continue;
        const Clip& clip = *voice.clip;
        const float gain = GainOf(voice);
        size_t written = 0;
        while (written < samples) {
            // Takes what is left of the output or of the clip, whichever is shorter. A looping
            // clip of 6 samples filling 8 plays 6, goes back to 0 and plays 2 more.
            const size_t run = std::min(samples - written, clip.size() - voice.position);
            for (size_t i = 0; i < run; ++i) out[written + i] += clip[voice.position + i] * gain;
            written += run;
            voice.position += run;
            if (voice.position < clip.size()) continue;
            if (!voice.loop) {
                voice.ended = true;
                break;
            }
            voice.position = 0;
        }
    }
    for (size_t i = 0; i < samples; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

const VoiceMixer::Voice* VoiceMixer::Find(VoiceId voice) const {
    if (voice == 0) return nullptr;
    for (const Voice& v : voices_)
        if (v.id == voice) return &v;
    return nullptr;
}

VoiceMixer::Voice* VoiceMixer::Find(VoiceId voice) {
    return const_cast<Voice*>(std::as_const(*this).Find(voice));
}

}  // namespace engine
