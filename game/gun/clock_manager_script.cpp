/*
 * Turns gate and upgrade events into new clock hands while the component is enabled. Both routes
 * end in AddHand, which copies the template, moves the shared nextMinuteOffset on and starts the
 * turn; the upgrade route alone keeps a total in handCount. A hand starts with the minuteSpeed
 * held at that moment, which the level start copies from the template and the finish sets to 0.
 */
#include "game/gun/clock_manager_script.h"

#include "framework/core/event_bus.h"
#include "game/gun/hand_motion.h"
#include "game/gun/minute_script.h"
#include "game/gun/upgrade_value.h"
#include "platform/core/log.h"
#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"
#include "platform/tween/tweens.h"

namespace Tovrin::Game {

using Karrow::Common::EventBus;
using Karrow::Common::LevelStartEvent;
using Karrow::UpgradeSystem::Events::ApplyUpgradeEvent;

CLOCKRUN_DEFINE_OBJECT(ClockManagerScript)

void ClockManagerScript::Reflect(engine::TypeBuilder<ClockManagerScript>& t) {
    t.Field("cloneParent", &ClockManagerScript::cloneParent)
        .Field("minuteGameObjectPrefab", &ClockManagerScript::minuteGameObjectPrefab)
        .Field("minuteSpeed", &ClockManagerScript::minuteSpeed)
        .Field("handCount", &ClockManagerScript::handCount)
        .Field("nextMinuteOffset", &ClockManagerScript::nextMinuteOffset);
}

// OnDisable must remove the same pairs of object and method, or the bus would go on calling a
// disabled object.
void ClockManagerScript::OnEnable() {
    EventBus<AddNewMinuteEvent>::AddListener({this, &ClockManagerScript::OnAddNewMinuteEvent});
    EventBus<LevelStartEvent>::AddListener({this, &ClockManagerScript::OnLevelStartEvent});
    EventBus<ApplyUpgradeEvent>::AddListener({this, &ClockManagerScript::OnApplyUpgradeEvent});
    EventBus<GameFinishEvent>::AddListener({this, &ClockManagerScript::OnGameFinishEvent});
}

void ClockManagerScript::OnDisable() {
    EventBus<AddNewMinuteEvent>::RemoveListener({this, &ClockManagerScript::OnAddNewMinuteEvent});
    EventBus<LevelStartEvent>::RemoveListener({this, &ClockManagerScript::OnLevelStartEvent});
    EventBus<ApplyUpgradeEvent>::RemoveListener({this, &ClockManagerScript::OnApplyUpgradeEvent});
    EventBus<GameFinishEvent>::RemoveListener({this, &ClockManagerScript::OnGameFinishEvent});
}

void ClockManagerScript::OnAddNewMinuteEvent(engine::Object*, const AddNewMinuteEvent& e) {
    AddNewMinuteGate(e.newMinuteCount);
}

void ClockManagerScript::OnLevelStartEvent(engine::Object*, const LevelStartEvent&) {
    if (!minuteGameObjectPrefab) return;
    if (auto* minute = minuteGameObjectPrefab->GetComponent<MinuteScript>())
        minuteSpeed = minute->minuteSpeed;
}

void ClockManagerScript::OnApplyUpgradeEvent(engine::Object*, const ApplyUpgradeEvent& e) {
    if (e.upgradeID != kHandsUpgradeId) return;
    if (auto value = FirstUpgradeValue(*this, e)) AddNewMinute(static_cast<int>(*value));
}

void ClockManagerScript::OnGameFinishEvent(engine::Object*, const GameFinishEvent&) {
    // This reaches only hands added later: a running turn took its speed by value when it was
    // made.
    minuteSpeed = 0;
}

void ClockManagerScript::AddNewMinute(int addNewMinuteCount) {
    // The argument is a total, not an addition: with handCount at 2, a count of 5 adds three
    // hands, and asking for 5 again adds none.
    for (int i = 0; i < addNewMinuteCount - handCount; ++i) {
        engine::GameObject* hand = AddHand();
        // The cause, a missing template or parent, would stop the remaining hands as well, so one
        // error is enough.
        if (!hand) break;
        // The hand's own script punches with PscaleVal on later speed upgrades, so those match the
        // size of this one.
        if (auto* minute = hand->GetComponent<MinuteScript>()) minute->PscaleVal = kUpgradePunch;
        // The upgrade hands share one pScale, so when a call adds several, each new punch
        // completes the one before and the last hand's plays out.
        HandMotion::RestartPunch(pScale, hand->transform(), kUpgradePunch);
    }
    handCount = addNewMinuteCount;
}

void ClockManagerScript::AddNewMinuteGate(int addNewMinuteCount) {
    for (int i = 0; i < addNewMinuteCount; ++i)
        if (!AddHand()) break;
}

engine::GameObject* ClockManagerScript::AddHand() {
    if (!minuteGameObjectPrefab || !cloneParent) {
        engine::Log::Error("ClockManagerScript: \"" + gameObject().name() +
                           "\" needs minuteGameObjectPrefab and cloneParent to add a minute hand");
        return nullptr;
    }
    // Moved on before use and after the check: from 0 the hands stand at 36, 72 and 108 degrees,
    // and a failed call uses up no angle.
    nextMinuteOffset += kHandStep;
    const engine::Transform& source = *minuteGameObjectPrefab;
    engine::GameObject& hand = engine::Instantiate(source.gameObject(), source.position(), source.rotation());
    engine::Transform& t = hand.transform();
    // A zero-length tween lands at the next tween update, after the re-parenting below, so the
    // angle is taken on the face.
    engine::Tweens::LocalRotate(t, {0, nextMinuteOffset, 0}, 0);
    t.SetParent(cloneParent.Get(), true);
    engine::TweenHandle drive = HandMotion::Turn(t, minuteSpeed);
    // The hand's script has to hold this handle so that its first re-drive ends it; otherwise two
    // turns would run on one transform.
    if (auto* minute = hand.GetComponent<MinuteScript>()) minute->TakeDrive(drive);
    return &hand;
}

}  // namespace Tovrin::Game
