/*
 * Turns one hand and asks for a single shot for each pin it enters. Two event routes, one by
 * upgrade name and one by upgrade id, add to minuteSpeed; once levelStart is set, Update rebuilds
 * the tween from that field each frame, so neither route has to touch the tween. Before that, the
 * hand turns only by a drive given to it through TakeDrive. ClockManagerScript reads the same
 * field on its template hand.
 */
#include "game/gun/minute_script.h"

#include "framework/core/event_bus.h"
#include "game/gun/hand_motion.h"
#include "game/gun/pin_script.h"
#include "game/gun/shoot_manager.h"
#include "game/gun/upgrade_value.h"
#include "platform/core/log.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tweens.h"

namespace Tovrin::Game {

using Karrow::Common::EventBus;
using Karrow::Common::LevelStartEvent;
using Karrow::UpgradeSystem::Events::ApplyUpgradeEvent;

CLOCKRUN_DEFINE_OBJECT(MinuteScript)

void MinuteScript::Reflect(engine::TypeBuilder<MinuteScript>& t) {
    t.Field("minuteSpeed", &MinuteScript::minuteSpeed).Field("PscaleVal", &MinuteScript::PscaleVal);
}

void MinuteScript::OnEnable() {
    EventBus<LevelStartEvent>::AddListener({this, &MinuteScript::OnLevelStartEvent});
    EventBus<UpgradeCommandEvent>::AddListener({this, &MinuteScript::OnUpgradeCommandEvent});
    EventBus<ApplyUpgradeEvent>::AddListener({this, &MinuteScript::OnApplyUpgradeEvent});
    EventBus<GameFinishEvent>::AddListener({this, &MinuteScript::OnGameFinisEvent});
}

void MinuteScript::OnDisable() {
    EventBus<LevelStartEvent>::RemoveListener({this, &MinuteScript::OnLevelStartEvent});
    EventBus<UpgradeCommandEvent>::RemoveListener({this, &MinuteScript::OnUpgradeCommandEvent});
    EventBus<ApplyUpgradeEvent>::RemoveListener({this, &MinuteScript::OnApplyUpgradeEvent});
    EventBus<GameFinishEvent>::RemoveListener({this, &MinuteScript::OnGameFinisEvent});
}

void MinuteScript::Start() {
    _shootManager = GetComponentInParent<ShootManager>();
    _animator = GetComponentInParent<engine::Animator>();
}

void MinuteScript::OnLevelStartEvent(engine::Object*, const LevelStartEvent&) {
    levelStart = true;
}

void MinuteScript::OnUpgradeCommandEvent(engine::Object*, const UpgradeCommandEvent& e) {
    // This route changes the speed alone; the route by id also punches the scale.
    if (e.upgradeName == kSpeedUpgrade) minuteSpeed += e.value;
}

void MinuteScript::OnApplyUpgradeEvent(engine::Object*, const ApplyUpgradeEvent& e) {
    if (e.upgradeID != kSpeedUpgradeId) return;
    auto value = FirstUpgradeValue(*this, e);
    // Without a value the event changes neither the speed nor the scale.
    if (!value) return;
    // Every announcement adds: at start-up and after each purchase.
    minuteSpeed += *value;
    HandMotion::RestartPunch(pScale, transform(), PscaleVal);
}

void MinuteScript::OnGameFinisEvent(engine::Object*, const GameFinishEvent&) {
    minuteSpeed = 0;
    // This works by target, not by handle, so it also reaches tweens on this transform that drive_
    // does not hold. Update then goes on driving the hand at speed 0.
    engine::Tweens::Kill(transform());
}

void MinuteScript::TakeDrive(engine::TweenHandle drive) {
    // The old drive is ended before its handle is overwritten, since afterwards drive_ could no
    // longer stop that endless turn.
    drive_.Kill();
    drive_ = std::move(drive);
}

void MinuteScript::Update() {
    // The first pass after the level start also ends the drive the clock manager handed over.
    if (levelStart) TakeDrive(HandMotion::Turn(transform(), minuteSpeed));
}

void MinuteScript::OnTriggerEnter(engine::Collider& other) {
    if (!levelStart) return;
    PinScript* pin = PinScript::Touched(*this, other);
    // Null means either that the object is no pin or that a tagged pin lacks its script; Touched
    // has already logged the second case.
    if (!pin) return;
    if (_shootManager)
        _shootManager->Shoot(pin->pinPower);
    else
        engine::Log::Error("MinuteScript: \"" + gameObject().name() +
                           "\" has no ShootManager in its parents, no shot");
    if (_animator) _animator->SetTrigger(Shoot);
}

}  // namespace Tovrin::Game
