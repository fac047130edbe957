/*
 * Plays a clip on request, dropping requests that come too soon after the last one played.
 */
#include "game/feel/sound_cue.h"

#include "platform/core/time.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"

namespace Tovrin::Game {

CLOCKRUN_DEFINE_OBJECT(SoundCue)

void SoundCue::Reflect(engine::TypeBuilder<SoundCue>& t) {
    t.Field("clip", &SoundCue::clip)
        .Field("volume", &SoundCue::volume)
        .Field("minInterval", &SoundCue::minInterval)
        .Method("PlayCue", &SoundCue::PlayCue);
}

void SoundCue::PlayCue() {
    if (!clip || !isActiveAndEnabled()) return;
    const double now = engine::Time::timeAsDouble();
    // A dropped cue does not move lastPlayed_, so a steady stream still sounds: with an interval
    // of 0.1, cues at 0, 0.06 and 0.12 seconds play the first and third.
    if (now - lastPlayed_ < minInterval) return;
    lastPlayed_ = now;
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) {
        source = &gameObject().AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
    }
    source->PlayOneShot(clip.Get(), volume);
}

}  // namespace Tovrin::Game
