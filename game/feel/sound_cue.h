#pragma once
// A sound a prefab plays on cue: PlayCue() starts `clip` as a one-shot through the AudioSource on
// the same object (added when missing), so rapid cues overlap instead of cutting each other off.
// Call it from code, a data-bound callback ({ "type": "SoundCue", "method": "PlayCue" }) or an
// animation event ("function": "PlayCue").
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Game {

class SoundCue : public engine::Behaviour {
    CLOCKRUN_OBJECT(SoundCue, engine::Behaviour)
public:
    engine::Ref<engine::AudioClip> clip;
    float volume = 1;       // 0..1, on top of the source's volume
    float minInterval = 0;  // seconds: cues closer together than this are dropped

    void PlayCue();

    static void Reflect(engine::TypeBuilder<SoundCue>& t);

private:
    double lastPlayed_ = -1e9;
};

}  // namespace Tovrin::Game
