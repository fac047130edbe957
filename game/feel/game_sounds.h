#pragma once
// The sounds that answer the run's events, played as one-shots through the AudioSource beside it:
// any button's click, the start, a gate's power-up (a new minute hand, a new or stronger pin), a
// completed clock, the finish line and the ending; and, through PlayShared, the sounds of objects
// that go at once (a bullet's hit). One lives in the game scene; an empty clip
// field stays silent. The sound switch mutes them with everything else (the listener's volume).
#include "framework/core/common_events.h"
#include "framework/core/game_events.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/button.h"

namespace Tovrin::Game {

class GameSounds : public engine::Behaviour {
    CLOCKRUN_OBJECT(GameSounds, engine::Behaviour)
public:
    engine::Ref<engine::AudioClip> click;
    engine::Ref<engine::AudioClip> start;
    engine::Ref<engine::AudioClip> levelUp;
    engine::Ref<engine::AudioClip> clockComplete;
    engine::Ref<engine::AudioClip> finish;
    engine::Ref<engine::AudioClip> ending;

    // Plays a clip over whatever else is playing; nothing for an empty one.
    void Play(engine::AudioClip* clip);
    // Plays a clip through the scene's GameSounds, for objects that go before their sound ends (a
    // bullet that hits); nothing when the scene has none.
    static void PlayShared(engine::AudioClip* clip);

    void OnButtonClicked(engine::Button& button);
    void OnLevelStart(engine::Object*, const Karrow::Common::LevelStartEvent&);
    void OnAddNewMinute(engine::Object*, const AddNewMinuteEvent&);
    void OnAddNewPin(engine::Object*, const AddNewPinEvent&);
    void OnLevelUpPin(engine::Object*, const LevelUpPinEvent&);
    void OnNextClock(engine::Object*, const NextClockEvent&);
    void OnFinishLineCrossed(engine::Object*, const FinishLineCrossedEvent&);
    void OnGameFinish(engine::Object*, const GameFinishEvent&);

    static void Reflect(engine::TypeBuilder<GameSounds>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ListenerToken clickToken_{};
};

}  // namespace Tovrin::Game
