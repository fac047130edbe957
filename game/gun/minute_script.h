#pragma once
// A minute hand: from the level start it turns at `minuteSpeed` degrees per second, re-driven each
// frame so a change of speed shows on the next one, and each pin it sweeps fires one bullet with
// the pin's power. Speed upgrades add to the speed with a punch. Copies the clock manager adds get
// its designer fields only: they start without the level start and so never fire.
#include "framework/core/common_events.h"
#include "framework/core/game_events.h"
#include "framework/core/upgrade_system_events.h"
#include "platform/anim/animator.h"
#include "platform/scene/behaviour.h"
#include "platform/tween/tween_handle.h"

namespace Tovrin::Game {

class ShootManager;

class MinuteScript : public engine::Behaviour {
    CLOCKRUN_OBJECT(MinuteScript, engine::Behaviour)
public:
    static constexpr const char* kSpeedUpgrade = "Speed";
    static constexpr int kSpeedUpgradeId = 1;
    static constexpr int Shoot = engine::Animator::StringToHash("Shoot");

    float minuteSpeed = 0;                    // degrees per second
    engine::Ref<ShootManager> _shootManager;  // found in the parents on the first frame
    engine::Ref<engine::Animator> _animator;  // the gun's, found in the parents on the first frame
    bool levelStart = false;
    engine::TweenHandle pScale;
    float PscaleVal = 0.3f;  // size of the punch on a speed upgrade

    // Makes `drive` the hand's one turning drive, ending the one before.
    void TakeDrive(engine::TweenHandle drive);

    void OnLevelStartEvent(engine::Object* sender, const Karrow::Common::LevelStartEvent& e);
    void OnUpgradeCommandEvent(engine::Object* sender, const UpgradeCommandEvent& e);
    void OnApplyUpgradeEvent(engine::Object* sender,
                             const Karrow::UpgradeSystem::Events::ApplyUpgradeEvent& e);
    void OnGameFinisEvent(engine::Object* sender, const GameFinishEvent& e);

    static void Reflect(engine::TypeBuilder<MinuteScript>& t);

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::TweenHandle drive_;
};

}  // namespace Tovrin::Game
