/*
 * Keeps a hand turning and makes shots of the pins it touches. The level start sets levelStart,
 * which both Update and OnTriggerEnter test. Upgrades and the finish change just starthourSpeed,
 * and the next Update picks that up by replacing the tween in drive_. Shots go to the ShootManager
 * found in Start, which decides for itself whether firing is open.
 */
#include "game/gun/hour_script.h"

#include "framework/core/event_bus.h"
#include "game/gun/hand_motion.h"
#include "game/gun/pin_script.h"
#include "game/gun/shoot_manager.h"
#include "game/gun/upgrade_value.h"
#include "platform/core/log.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"

namespace Tovrin::Game {

using Karrow::Common::EventBus;
using Karrow::Common::LevelStartEvent;
using Karrow::UpgradeSystem::Events::ApplyUpgradeEvent;

CLOCKRUN_DEFINE_OBJECT(HourScript)

void HourScript::Reflect(engine::TypeBuilder<HourScript>& t) {
    t.Field("starthourSpeed", &HourScript::starthourSpeed);
}

void HourScript::OnEnable() {
    EventBus<LevelStartEvent>::AddListener({this, &HourScript::OnLevelStartEvent});
    EventBus<ApplyUpgradeEvent>::AddListener({this, &HourScript::OnApplyUpgradeEvent});
    EventBus<GameFinishEvent>::AddListener({this, &HourScript::OnGameFinishEvent});
}

void HourScript::OnDisable() {
    EventBus<LevelStartEvent>::RemoveListener({this, &HourScript::OnLevelStartEvent});
    EventBus<ApplyUpgradeEvent>::RemoveListener({this, &HourScript::OnApplyUpgradeEvent});
    EventBus<GameFinishEvent>::RemoveListener({this, &HourScript::OnGameFinishEvent});
}

void HourScript::Start() {
    _shootManager = GetComponentInParent<ShootManager>();
    _gunAnimator = GetComponentInParent<engine::Animator>();
}

void HourScript::OnLevelStartEvent(engine::Object*, const LevelStartEvent&) {
    // Nothing here sets this back, so after the finish the hand is still re-driven each frame, at
    // the speed of 0 set there.
    levelStart = true;
}

void HourScript::OnApplyUpgradeEvent(engine::Object*, const ApplyUpgradeEvent& e) {
    if (e.upgradeID != kSpeedUpgradeId) return;
    auto value = FirstUpgradeValue(*this, e);
    if (!value) return;
    // Every announcement adds: at start-up and after each purchase.
    starthourSpeed += *value;
    // The punch has its own handle, apart from drive_, so ending an old punch leaves the turn
    // running.
    HandMotion::RestartPunch(pScale, transform(), kPunch);
}

void HourScript::OnGameFinishEvent(engine::Object*, const GameFinishEvent&) {
    starthourSpeed = 0;
}

void HourScript::Update() {
    if (!levelStart) return;
    // The old turn must end first, or each frame would leave one more endless tween on the same
    // transform.
    drive_.Kill();
    drive_ = HandMotion::Turn(transform(), starthourSpeed);
}

void HourScript::OnTriggerEnter(engine::Collider& other) {
    if (!levelStart) return;
    PinScript* pin = PinScript::Touched(*this, other);
    if (!pin) return;
    if (_shootManager)
        _shootManager->ShootFiveBullet(pin->pinPower);
    else
        engine::Log::Error("HourScript: \"" + gameObject().name() +
                           "\" has no ShootManager in its parents, no shot");
    // This does not depend on the shot: the trigger is set even when the manager is missing or not
    // shooting.
    if (_gunAnimator) _gunAnimator->SetTrigger(Shoot);
}

}  // namespace Tovrin::Game
