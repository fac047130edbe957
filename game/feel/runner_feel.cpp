/*
 * Answers the run's events with animation, particles, sound and camera shake, and keeps the hit
 * count. Level start clears the count and the finished flag, trigger contacts raise the count
 * while the run is on, and crossing the finish line closes it. Each effect is optional: a missing
 * reference skips that effect alone, and the hit is counted all the same.
 */
#include "game/feel/runner_feel.h"

#include "framework/core/event_bus.h"
#include "game/feel/knocked_obstacle.h"
#include "game/track_object_interfaces.h"
#include "platform/audio/audio_source.h"
#include "platform/camera/camera_brain.h"
#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"

namespace Tovrin::Game {

using Karrow::Common::EventBus;
using Karrow::Common::LevelStartEvent;

CLOCKRUN_DEFINE_OBJECT(RunnerFeel)

void RunnerFeel::Reflect(engine::TypeBuilder<RunnerFeel>& t) {
    t.Field("animator", &RunnerFeel::animator)
        .Field("hitBurst", &RunnerFeel::hitBurst)
        .Field("winBurst", &RunnerFeel::winBurst)
        .Field("hitSound", &RunnerFeel::hitSound)
        .Field("shakeAmplitude", &RunnerFeel::shakeAmplitude)
        .Field("shakeDuration", &RunnerFeel::shakeDuration);
}

void RunnerFeel::OnEnable() {
    EventBus<LevelStartEvent>::AddListener({this, &RunnerFeel::OnLevelStart});
    EventBus<FinishLineCrossedEvent>::AddListener({this, &RunnerFeel::OnFinishLineCrossed});
}

void RunnerFeel::OnDisable() {
    EventBus<LevelStartEvent>::RemoveListener({this, &RunnerFeel::OnLevelStart});
    EventBus<FinishLineCrossedEvent>::RemoveListener({this, &RunnerFeel::OnFinishLineCrossed});
}

void RunnerFeel::Trigger(const char* name) {
    if (animator) animator->SetTrigger(name);
}

void RunnerFeel::OnLevelStart(engine::Object*, const LevelStartEvent&) {
    // Starts the count afresh, so contacts from before the start event do not cost the run
    // anything.
    hitsTaken_ = 0;
    finished_ = false;
    Trigger(kRunTrigger);
}

void RunnerFeel::OnFinishLineCrossed(engine::Object*, const FinishLineCrossedEvent&) {
    finished_ = true;
    Trigger(kWinTrigger);
    if (winBurst) winBurst->Play();
}

void RunnerFeel::OnTriggerEnter(engine::Collider& other) {
    // Contacts after the finish neither count nor stumble, so the cheer is not interrupted and the
    // result stands. Objects without ICollideable, such as pickups that lack it, are ignored.
    if (finished_ || !other.gameObject().GetComponent<ICollideable>()) return;
    ++hitsTaken_;
    // Optional on the obstacle: one without this component still counts as a hit. It is handed the
    // runner's x so it can tell which side the runner is on.
    if (auto* obstacle = other.gameObject().GetComponent<KnockedObstacle>())
        obstacle->OnRunIn(transform().position().x);
    Trigger(kHitTrigger);
    if (hitBurst) hitBurst->Play();
    if (hitSound) {
        // The source is added on the first hit that needs one and found again by later hits.
        auto* source = GetComponent<engine::AudioSource>();
        if (!source) {
            source = &gameObject().AddComponent<engine::AudioSource>();
            source->playOnAwake = false;
        }
        source->PlayOneShot(hitSound.Get());
    }
    if (auto* brain = engine::FindObjectOfType<engine::CameraBrain>())
        brain->Shake(shakeAmplitude, shakeDuration);
}

}  // namespace Tovrin::Game
