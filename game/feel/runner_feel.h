#pragma once
// The runner's body language, on the runner's root beside its trigger: the animator runs from the
// start button, stumbles (with a flash, in its clip) when the figure runs into an obstacle, and
// cheers once it crosses the finish line, under a burst of confetti. A run-in also bursts particles, plays
// the hit sound and shakes the camera. It only watches: the knock-back itself is PlayerCollisionHandler's.
#include "framework/core/common_events.h"
#include "framework/core/game_events.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/graphics/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Game {

class RunnerFeel : public engine::Behaviour {
    CLOCKRUN_OBJECT(RunnerFeel, engine::Behaviour)
public:
    static constexpr const char* kRunTrigger = "Run";
    static constexpr const char* kHitTrigger = "Hit";
    static constexpr const char* kWinTrigger = "Win";

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ParticleSystem> hitBurst;
    engine::Ref<engine::ParticleSystem> winBurst;  // confetti as it crosses the finish line
    engine::Ref<engine::AudioClip> hitSound;
    float shakeAmplitude = 0.35f;  // units
    float shakeDuration = 0.35f;   // seconds

    // Run-ins so far in this level: the ending's stars count them.
    int hitsTaken() const { return hitsTaken_; }

    void OnLevelStart(engine::Object*, const Karrow::Common::LevelStartEvent&);
    void OnFinishLineCrossed(engine::Object*, const FinishLineCrossedEvent&);

    static void Reflect(engine::TypeBuilder<RunnerFeel>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Trigger(const char* name);

    int hitsTaken_ = 0;
    bool finished_ = false;
};

}  // namespace Tovrin::Game
