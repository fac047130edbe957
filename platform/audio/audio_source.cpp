/*
 * Starts sounds on the audio backend and keeps a Voice for each: its id, its volume scale and,
 * where known, the time it ends. Start builds the Voice for both Play and PlayOneShot, Alive
 * judges it, and Stop and SetVolume reach the main voice and the one-shots alike.
 */
#include "platform/audio/audio_source.h"

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"

namespace engine {

CLOCKRUN_DEFINE_OBJECT(AudioSource)

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume_)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

AudioSource::Voice AudioSource::Start(const AudioClip& sound, float volumeScale, bool looping) const {
    Voice v;
    v.id = Audio::Backend().PlayClip(sound.soundPath(), volume_ * volumeScale, looping);
    v.volumeScale = volumeScale;
    // An end time is set only for a known length, so Alive can retire the voice without asking the
    // device. A 0.4 s clip started at 10.0 ends at 10.4; a loop keeps 0 and depends on the
    // backend's answer.
    if (!looping && sound.length > 0) v.endsAt = Time::realtimeSinceStartup() + sound.length;
    return v;
}

bool AudioSource::Alive(const Voice& voice) {
    if (voice.id == 0) return false;
    if (voice.endsAt > 0 && Time::realtimeSinceStartup() >= voice.endsAt) return false;
    return Audio::Backend().IsPlaying(voice.id);
}

void AudioSource::Play() {
    // Stopped before the clip check, so a source whose clip was cleared falls silent too.
    // One-shots play on.
    if (main_.id) Audio::Backend().Stop(main_.id);
    main_ = {};
    if (!clip) {
        Log::Warning("AudioSource on \"" + gameObject().name() + "\" has no clip to play");
        return;
    }
    main_ = Start(*clip, 1, loop);
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!oneShot) return;
    // An ended one-shot is stopped as it is dropped, so the backend can let go of its voice too.
    AudioBackend& backend = Audio::Backend();
    std::erase_if(oneShots_, [&backend](const Voice& v) {
        if (Alive(v)) return false;
        backend.Stop(v.id);
        return true;
    });
    oneShots_.push_back(Start(*oneShot, volumeScale, false));
}

void AudioSource::Stop() {
    AudioBackend& backend = Audio::Backend();
    if (main_.id) backend.Stop(main_.id);
    for (const Voice& v : oneShots_) backend.Stop(v.id);
    main_ = {};
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    return Alive(main_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = Mathf::Clamp01(volume);
    AudioBackend& backend = Audio::Backend();
    if (main_.id) backend.SetVoiceVolume(main_.id, volume_);
    // Each one-shot keeps its own scale: volume 0.5 and scale 0.8 give 0.4.
    for (const Voice& v : oneShots_) backend.SetVoiceVolume(v.id, volume_ * v.volumeScale);
}

}  // namespace engine
