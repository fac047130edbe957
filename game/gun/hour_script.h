#pragma once
// The hour hand: from the level start it turns at `starthourSpeed` degrees per second, re-driven
// each frame, and each pin it sweeps fires a fan of five bullets with the pin's power. The hour
// speed upgrade adds to the speed with a small punch.
#include "framework/core/common_events.h"
#include "framework/core/game_events.h"
#include "framework/core/upgrade_system_events.h"
#include "platform/anim/animator.h"
#include "platform/scene/behaviour.h"
#include "platform/tween/tween_handle.h"

namespace Tovrin::Game {

class ShootManager;

class HourScript : public engine::Behaviour {
    CLOCKRUN_OBJECT(HourScript, engine::Behaviour)
public:
    static constexpr int kSpeedUpgradeId = 0;
    static constexpr float kPunch = 0.03f;
    static constexpr int Shoot = engine::Animator::StringToHash("Shoot");

    engine::Ref<ShootManager> _shootManager;     // found in the parents on the first frame
    float starthourSpeed = 0;                    // degrees per second
    engine::Ref<engine::Animator> _gunAnimator;  // found in the parents on the first frame
    bool levelStart = false;
    engine::TweenHandle pScale;

    void OnLevelStartEvent(engine::Object* sender, const Karrow::Common::LevelStartEvent& e);
    void OnApplyUpgradeEvent(engine::Object* sender,
                             const Karrow::UpgradeSystem::Events::ApplyUpgradeEvent& e);
    void OnGameFinishEvent(engine::Object* sender, const GameFinishEvent& e);

    static void Reflect(engine::TypeBuilder<HourScript>& t);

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
