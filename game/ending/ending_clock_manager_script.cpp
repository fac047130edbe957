/*
 * Drives the ending clock from the finish line to the end of the game. Crossing the line starts a
 * countdown and a repeating pop-up of random targets, and FixedUpdate emits the finish event when
 * time runs out. The hand has two angles: RotateHand and a slow fall move the goal, newZAngle,
 * while FixedUpdate eases zAngle after it and writes that to the transform. When the hand's script
 * reports the top mark, ClockDone raises the stored level, refreshes what depends on it and resets
 * the hand and marks.
 */
#include "game/ending/ending_clock_manager_script.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/core/event_bus.h"
#include "game/clock_level.h"
#include "game/ending/ending_clock_hand_script.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"
#include "platform/settings/settings_store.h"
#include "platform/tween/tweens.h"

namespace Tovrin::Game {

using Karrow::Common::EventBus;

namespace {

constexpr const char* kLogPrefix = "EndingClockManagerScript: ";
// Fixed steps of 0.02 s do not add up to whole seconds in floats: 10 - 500 x 0.02 leaves a few
// ten-thousandths. Time within this of zero counts as zero, so a 10 s countdown ends in its 500th
// step and its label never shows a second that is only a rounding error.
constexpr float kTimeTolerance = 1e-3f;

}  // namespace

CLOCKRUN_DEFINE_OBJECT(EndingClockManagerScript)

void EndingClockManagerScript::Reflect(engine::TypeBuilder<EndingClockManagerScript>& t) {
    t.Field("_targetList", &EndingClockManagerScript::_targetList)
        .Field("handTransform", &EndingClockManagerScript::handTransform)
        .Field("zAngle", &EndingClockManagerScript::zAngle)
        .Field("newZAngle", &EndingClockManagerScript::newZAngle)
        .Field("randomIndex", &EndingClockManagerScript::randomIndex)
        .Field("timerText", &EndingClockManagerScript::timerText)
        .Field("time", &EndingClockManagerScript::time)
        .Field("countdownTimer", &EndingClockManagerScript::countdownTimer)
        .Field("countingDown", &EndingClockManagerScript::countingDown)
        .Field("TxtColliders", &EndingClockManagerScript::TxtColliders)
        .Field("MultTxts", &EndingClockManagerScript::MultTxts)
        .Field("FullClock", &EndingClockManagerScript::FullClock)
        .Field("ClockVisuals", &EndingClockManagerScript::ClockVisuals)
        .Field("ResetClock_Level", &EndingClockManagerScript::ResetClock_Level)
        .Method("SelectRandomAnimatorAndTrigger", &EndingClockManagerScript::SelectRandomAnimatorAndTrigger)
        .Method("TargetClose", &EndingClockManagerScript::TargetClose)
        .Method("TargetCloseFunc", &EndingClockManagerScript::TargetCloseFunc)
        .Method("ClockDone", &EndingClockManagerScript::ClockDone)
        .Method("ResetClockLVL", &EndingClockManagerScript::ResetClockLVL);
}

void EndingClockManagerScript::OnEnable() {
    EventBus<FinishLineCrossedEvent>::AddListener(
        {this, &EndingClockManagerScript::OnFinishLineCrossedEvent});
}

void EndingClockManagerScript::OnDisable() {
    EventBus<FinishLineCrossedEvent>::RemoveListener(
        {this, &EndingClockManagerScript::OnFinishLineCrossedEvent});
}

void EndingClockManagerScript::Start() {
    // Reads the store directly because ClockLevel::Read clamps, which would hide a negative value
    // from this check.
    const int stored = engine::Settings::Store().GetInt(ClockLevel::kKey, 0);
    if (stored < 0)
        engine::Log::Warning(kLogPrefix + std::string("the stored ") + ClockLevel::kKey + " " +
                             std::to_string(stored) + " is below 0; it counts as 0");
    ClockTxtCheck();
    CheckClockVisual();
    StartRoutine(HandReverseRotator31());
}

void EndingClockManagerScript::OnFinishLineCrossedEvent(engine::Object*, const FinishLineCrossedEvent&) {
    // The finish line fires on every touch; the ending runs once.
    if (countdownStarted_) return;
    countdownStarted_ = true;
    countingDown = true;
    InvokeRepeating("SelectRandomAnimatorAndTrigger", kPopUpInterval, kPopUpInterval);
}

void EndingClockManagerScript::FixedUpdate() {
    if (ResetClock_Level) {
        // Cleared first, so one tick of the switch resets the level once rather than on every
        // step.
        ResetClock_Level = false;
        ResetClockLVL();
    }
    if (countingDown) {
        countdownTimer -= engine::Time::fixedDeltaTime();
        // A small positive remainder such as 0.0004 becomes exactly 0, which lets the test below
        // end the countdown in this step instead of the next.
        if (countdownTimer <= kTimeTolerance) countdownTimer = std::min(countdownTimer, 0.0f);
        UpdateTimerText();
        if (countdownTimer <= 0) {
            // Cleared before the event goes out, so the finish is emitted once and listeners
            // already see the countdown stopped.
            countingDown = false;
            EventBus<GameFinishEvent>::Emit(this, {});
        }
    }
    // Each step closes a fraction of the remaining gap: at 0.02 s, a gap of 50 degrees shrinks by
    // 1. The cap at 1 keeps a long step from overshooting the goal.
    zAngle += (newZAngle - zAngle) * std::min(engine::Time::fixedDeltaTime(), 1.0f);
    if (handTransform) handTransform->SetLocalEulerAngles({0, 0, zAngle});
}

void EndingClockManagerScript::UpdateTimerText() {
    if (!timerText) return;
    // Rounds up, so 2.5 s left shows 3. Taking off the tolerance first makes 3.0004 show 3 rather
    // than 4.
    timerText->text = std::to_string(static_cast<int>(std::ceil(countdownTimer - kTimeTolerance)));
}

void EndingClockManagerScript::RotateHand(float damage) {
    // Higher levels make the hand heavier: damage 10 turns the goal by 10 degrees at level 0 but
    // by 2 at level 4. The + 1 also keeps the divisor from being zero.
    newZAngle = std::min(newZAngle + damage / static_cast<float>(ClockLevel::Read() + 1), kHandMaxAngle);
}

void EndingClockManagerScript::SelectRandomAnimatorAndTrigger() {
    // Repeats as long as the clock's object is active.
    if (!gameObject().activeInHierarchy() || _targetList.empty()) return;
    // Kept in a field because TargetCloseFunc uses it to find the target to close, reading it when
    // the close runs and not when it was requested.
    randomIndex = engine::Random::Range(0, static_cast<int>(_targetList.size()));
    if (engine::Animator* target = _targetList[randomIndex].Get()) target->SetTrigger(TargetOpen);
}

void EndingClockManagerScript::TargetClose() {
    StartRoutine(TargetCloseAfterDelay());
}

engine::Routine EndingClockManagerScript::TargetCloseAfterDelay() {
    co_await engine::WaitForSeconds{2};
    TargetCloseFunc();
}

void EndingClockManagerScript::TargetCloseFunc() {
    // The index is also a data field and the list may be empty, so it is checked before use.
    if (randomIndex < 0 || randomIndex >= static_cast<int>(_targetList.size())) return;
    if (engine::Animator* target = _targetList[randomIndex].Get()) target->SetTrigger("TargetClose");
}

void EndingClockManagerScript::ClockTxtCheck() {
    const int level = ClockLevel::Read();
    // Entry i must label the mark that pays i + 2, as the label repeats the payout's factor: the
    // first entry reads 2x at level 0 and 4x at level 1.
    for (size_t i = 0; i < MultTxts.size(); ++i)
        if (MultTxts[i]) MultTxts[i]->text = std::to_string((static_cast<int>(i) + 2) * (level + 1)) + "x";
}

void EndingClockManagerScript::CheckClockVisual() {
    if (ClockVisuals.empty()) return;  // a clock with a single look shows or hides nothing
    // The looks repeat in a cycle: with three of them, level 7 shows index 1. Read never returns a
    // negative level, so the remainder is a valid index.
    const int shown = ClockLevel::Read() % static_cast<int>(ClockVisuals.size());
    for (size_t i = 0; i < ClockVisuals.size(); ++i)
        if (ClockVisuals[i]) ClockVisuals[i]->SetActive(static_cast<int>(i) == shown);
}

void EndingClockManagerScript::ResetClockLVL() {
    ClockLevel::Write(0);
}

engine::Collider* EndingClockManagerScript::HandCollider() const {
    return handTransform ? handTransform->gameObject().GetComponent<engine::Collider>() : nullptr;
}

void EndingClockManagerScript::ClockDone() {
    if (FullClock) {
        engine::Tweens::PunchScale(*FullClock, {0.1f, 0.1f, 0.1f}, 0.3f, 10, 1);
        engine::Tweens::LocalRotate(*FullClock, {0, 360, 0}, 0.5f, engine::RotateMode::LocalAxisAdd);
    }
    const int level = ClockLevel::Read() + 1;
    // Must come before ClockTxtCheck and CheckClockVisual, which both read the level back from the
    // store.
    ClockLevel::Write(level);
    engine::Log::Info(kLogPrefix + std::string("the top mark is reached; ") + ClockLevel::kKey + " is now " +
                      std::to_string(level));
    ClockTxtCheck();
    CheckClockVisual();
    // Off until HandWaiter runs, so the hand cannot collect the marks re-armed below while it is
    // being put back.
    if (engine::Collider* hand = HandCollider()) hand->SetEnabled(false);
    if (handTransform) handTransform->SetLocalEulerAngles({0, 0, kHandAngleAfterTopMark});
    // Both angles are set: with the old zAngle the next FixedUpdate would undo the jump, and with
    // the old newZAngle the hand would drift back towards the top mark.
    zAngle = newZAngle = kHandAngleAfterTopMark;
    if (TxtColliders.empty())
        engine::Log::Error(kLogPrefix + std::string("no TxtColliders on ") + gameObject().name() +
                           ": the marks cannot be re-armed");
    for (const auto& mark : TxtColliders)
        if (mark) mark->SetEnabled(true);
    StartRoutine(HandWaiter());
}

engine::Routine EndingClockManagerScript::HandWaiter() {
    co_await engine::WaitForSeconds{kHandReArmDelay};
    if (engine::Collider* hand = HandCollider()) hand->SetEnabled(true);
    // The last entry is expected to be the top mark. The hand's script disables the mark it
    // touched after ClockDone returns, undoing the re-arming there, so it is switched on again
    // here.
    if (!TxtColliders.empty() && TxtColliders.back()) TxtColliders.back()->SetEnabled(true);
}

engine::Routine EndingClockManagerScript::HandReverseRotator31() {
    while (true) {
        co_await engine::WaitForSeconds{kHandFallInterval};
        // The test comes before the subtraction, so a goal exactly at the rest angle still drops
        // by 1 and then stays. Only the goal falls here; FixedUpdate moves the hand.
        if (newZAngle >= kHandRestAngle) newZAngle -= 1;
    }
}

}  // namespace Tovrin::Game
