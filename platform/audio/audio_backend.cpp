#include "platform/audio/audio_backend.h"

#include <algorithm>

#include "platform/audio/audio_listener.h"
#include "platform/core/static_reset.h"

namespace engine {

VoiceId SilentAudioBackend::PlayClip(const std::string& path, float volume, bool loop) {
    const VoiceId voice = static_cast<VoiceId>(played_.size()) + 1;
    played_.push_back({voice, path, volume, loop, masterVolume_});
    playing_.push_back(voice);
    return voice;
}

void SilentAudioBackend::Stop(VoiceId voice) {
    std::erase(playing_, voice);
}

void SilentAudioBackend::SetVoiceVolume(VoiceId voice, float volume) {
    if (voice > 0 && voice <= static_cast<VoiceId>(played_.size())) played_[voice - 1].volume = volume;
}

bool SilentAudioBackend::IsPlaying(VoiceId voice) const {
    return std::find(playing_.begin(), playing_.end(), voice) != playing_.end();
}

float SilentAudioBackend::VoiceVolume(VoiceId voice) const {
    return voice > 0 && voice <= static_cast<VoiceId>(played_.size()) ? played_[voice - 1].volume : 0.0f;
}

namespace {

std::unique_ptr<AudioBackend>& Installed() {
    static std::unique_ptr<AudioBackend> backend;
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
