/*
 * Holds the process's one audio backend and implements the silent one, which numbers and records
 * requests without playing them. Backend() creates the silent backend on first use, and SetBackend
 * gives every newly installed one the listener's volume.
 */
#include "platform/audio/audio_backend.h"

#include <algorithm>
#include <utility>

#include "platform/audio/audio_listener.h"
#include "platform/core/static_reset.h"

namespace engine {

VoiceId SilentAudioBackend::PlayClip(const std::string& path, float volume, bool loop) {
    const VoiceId voice = nextVoice_++;
    played_.push_back({voice, path, volume, loop, masterVolume_});
    if (played_.size() > kKeptVoices) played_.pop_front();
    // Not trimmed with the record above: a silent voice never ends by itself, so it counts as
    // playing until Stop.
    playing_.push_back(voice);
    return voice;
}

SilentAudioBackend::Played* SilentAudioBackend::Find(VoiceId voice) {
    return const_cast<Played*>(std::as_const(*this).Find(voice));
}

const SilentAudioBackend::Played* SilentAudioBackend::Find(VoiceId voice) const {
    // Voices are numbered in order, so the record is indexed from its oldest kept voice.
    if (played_.empty() || voice < played_.front().voice || voice > played_.back().voice) return nullptr;
    // PlayClip adds one record per number and drops only the oldest, so there are no gaps: with
    // voice 5 in front, voice 8 is at index 3.
    return &played_[static_cast<size_t>(voice - played_.front().voice)];
}

void SilentAudioBackend::Stop(VoiceId voice) {
    std::erase(playing_, voice);
}

void SilentAudioBackend::SetVoiceVolume(VoiceId voice, float volume) {
    if (Played* played = Find(voice)) played->volume = volume;
}

bool SilentAudioBackend::IsPlaying(VoiceId voice) const {
    return std::find(playing_.begin(), playing_.end(), voice) != playing_.end();
}

float SilentAudioBackend::VoiceVolume(VoiceId voice) const {
    const Played* played = Find(voice);
    return played ? played->volume : 0.0f;
}

namespace {

std::unique_ptr<AudioBackend>& Installed() {
    static std::unique_ptr<AudioBackend> backend;
    // Registered once, on first use. After a reset the next Backend() call installs a new silent
    // backend.
    static StaticResetRegistration reset{[] { Installed().reset(); }};
    return backend;
}

}  // namespace

AudioBackend& Audio::Backend() {
    auto& backend = Installed();
    if (!backend) SetBackend(nullptr);
    return *backend;
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    Installed() = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
    Installed()->SetMasterVolume(AudioListener::volume());
}

SilentAudioBackend* Audio::Silent() {
    return dynamic_cast<SilentAudioBackend*>(&Backend());
}

}  // namespace engine
