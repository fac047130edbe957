/*
 * Maps bus events and button clicks to clips: each handler passes its clip field to Play, which
 * sends it to the AudioSource on the same object. OnEnable makes the instance the shared one and
 * subscribes it, and OnDisable undoes both, so events are answered only while the component is
 * enabled. PlayShared reaches the shared instance from code that holds no reference to it.
 */
#include "game/feel/game_sounds.h"

#include "framework/core/event_bus.h"
#include "platform/core/log.h"
#include "platform/core/static_reset.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"

namespace Tovrin::Game {

using Karrow::Common::EventBus;
using Karrow::Common::LevelStartEvent;

CLOCKRUN_DEFINE_OBJECT(GameSounds)

namespace {

// Both statics are made on the first call, so the reference is ready whenever it is first used;
// the registered callback empties it on a static reset.
engine::Ref<GameSounds>& Shared() {
    static engine::Ref<GameSounds> shared;
    static engine::StaticResetRegistration reset{[] { Shared() = nullptr; }};
    return shared;
}

}  // namespace

void GameSounds::PlayShared(engine::AudioClip* clip) {
    if (GameSounds* sounds = Shared().Get(); sounds && clip) sounds->Play(clip);
}

void GameSounds::Reflect(engine::TypeBuilder<GameSounds>& t) {
    t.Field("click", &GameSounds::click)
        .Field("start", &GameSounds::start)
        .Field("levelUp", &GameSounds::levelUp)
        .Field("clockComplete", &GameSounds::clockComplete)
        .Field("finish", &GameSounds::finish)
        .Field("ending", &GameSounds::ending);
}

void GameSounds::OnEnable() {
    // The last instance enabled becomes the shared one; an earlier one keeps its own subscriptions
    // and still answers events.
    Shared() = this;
    clickToken_ = engine::Button::AnyClick().AddListener(this, &GameSounds::OnButtonClicked);
    EventBus<LevelStartEvent>::AddListener({this, &GameSounds::OnLevelStart});
    EventBus<AddNewMinuteEvent>::AddListener({this, &GameSounds::OnAddNewMinute});
    EventBus<AddNewPinEvent>::AddListener({this, &GameSounds::OnAddNewPin});
    EventBus<LevelUpPinEvent>::AddListener({this, &GameSounds::OnLevelUpPin});
    EventBus<NextClockEvent>::AddListener({this, &GameSounds::OnNextClock});
    EventBus<FinishLineCrossedEvent>::AddListener({this, &GameSounds::OnFinishLineCrossed});
    EventBus<GameFinishEvent>::AddListener({this, &GameSounds::OnGameFinish});
}

void GameSounds::OnDisable() {
    // Cleared only by its current holder: if A and then B were enabled, disabling A leaves B as
    // the shared instance.
    if (Shared().Get() == this) Shared() = nullptr;
    // The click listener is removed by the token AddListener returned, the bus listeners by naming
    // the same object and method, so a listener added in OnEnable needs its counterpart here.
    engine::Button::AnyClick().RemoveListener(clickToken_);
    EventBus<LevelStartEvent>::RemoveListener({this, &GameSounds::OnLevelStart});
    EventBus<AddNewMinuteEvent>::RemoveListener({this, &GameSounds::OnAddNewMinute});
    EventBus<AddNewPinEvent>::RemoveListener({this, &GameSounds::OnAddNewPin});
    EventBus<LevelUpPinEvent>::RemoveListener({this, &GameSounds::OnLevelUpPin});
    EventBus<NextClockEvent>::RemoveListener({this, &GameSounds::OnNextClock});
    EventBus<FinishLineCrossedEvent>::RemoveListener({this, &GameSounds::OnFinishLineCrossed});
    EventBus<GameFinishEvent>::RemoveListener({this, &GameSounds::OnGameFinish});
}

void GameSounds::Play(engine::AudioClip* clip) {
    // Checked before the source is looked up, so an empty clip field gives no warning even without
    // an AudioSource.
    if (!clip) return;
    if (auto* source = GetComponent<engine::AudioSource>()) {
        source->PlayOneShot(clip);
    } else {
        engine::Log::Warning("GameSounds on \"" + gameObject().name() +
                             "\" has no AudioSource to play through");
    }
}

void GameSounds::OnButtonClicked(engine::Button&) {
    Play(click.Get());
}
void GameSounds::OnLevelStart(engine::Object*, const LevelStartEvent&) {
    Play(start.Get());
}
void GameSounds::OnAddNewMinute(engine::Object*, const AddNewMinuteEvent&) {
    Play(levelUp.Get());
}
void GameSounds::OnAddNewPin(engine::Object*, const AddNewPinEvent&) {
    Play(levelUp.Get());
}
void GameSounds::OnLevelUpPin(engine::Object*, const LevelUpPinEvent&) {
    Play(levelUp.Get());
}
void GameSounds::OnNextClock(engine::Object*, const NextClockEvent&) {
    Play(clockComplete.Get());
}
void GameSounds::OnFinishLineCrossed(engine::Object*, const FinishLineCrossedEvent&) {
    Play(finish.Get());
}
void GameSounds::OnGameFinish(engine::Object*, const GameFinishEvent&) {
    Play(ending.Get());
}

}  // namespace Tovrin::Game
