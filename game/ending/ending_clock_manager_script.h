#pragma once
// The big clock of a level's ending. From the finish line on it counts down in fixed steps while
// its targets pop up at random; hits push its hand up the face towards the multiplier marks, and
// the hand falls back slowly by itself. The top mark raises the persisted clock level (ClockDone).
// At zero it announces GameFinishEvent, once: later finish-line touches are ignored.
#include <vector>

#include "framework/core/game_events.h"
#include "platform/anim/animator.h"
#include "platform/graphics/text_mesh.h"
#include "platform/physics/collider.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Game {

class EndingClockManagerScript : public engine::Behaviour {
    CLOCKRUN_OBJECT(EndingClockManagerScript, engine::Behaviour)
public:
    static constexpr int TargetOpen = engine::Animator::StringToHash("TargetOpen");
    static constexpr float kPopUpInterval = 0.05f;
    static constexpr float kHandFallInterval = 0.1f;
    static constexpr float kHandRestAngle = 180;
    static constexpr float kHandMaxAngle = 360;
    static constexpr float kHandAngleAfterTopMark = 160;
    static constexpr float kHandReArmDelay = 0.5f;

    std::vector<engine::Ref<engine::Animator>> _targetList;  // the targets that pop up
    engine::Ref<engine::Transform> handTransform;  // carries a collider and the EndingClockHandScript
    float zAngle = kHandRestAngle;                 // the hand's shown angle about its local z axis, degrees
    float newZAngle = kHandRestAngle;              // the angle the hand moves towards
    int randomIndex = 0;                           // the target popped last
    engine::Ref<engine::TextMesh> timerText;       // the countdown label
    int time = 0;                                  // unused; kept for the data
    float countdownTimer = 10;                     // seconds left
    bool countingDown = false;
    std::vector<engine::Ref<engine::Collider>> TxtColliders;    // the marks' colliders, the top mark last
    std::vector<engine::Ref<engine::TextMesh>> MultTxts;        // the marks' labels, lowest first
    engine::Ref<engine::Transform> FullClock;                   // the whole clock, for its celebration
    std::vector<engine::Ref<engine::GameObject>> ClockVisuals;  // one look per clock level, cycling
    bool ResetClock_Level = false;  // a switch: the next fixed step sets the clock level to 0

    void OnFinishLineCrossedEvent(engine::Object* sender, const FinishLineCrossedEvent& e);

    // Pushes the hand's target up by damage / (L + 1), never past 360 degrees.
    void RotateHand(float damage);
    // The top mark was reached: celebrate, raise the clock level, reset the hand, re-arm the marks.
    void ClockDone();
    void SelectRandomAnimatorAndTrigger();
    // For the targets' animations: close the target popped last, in 2 s or at once.
    void TargetClose();
    void TargetCloseFunc();
    void ClockTxtCheck();
    void CheckClockVisual();
    void ResetClockLVL();
    void UpdateTimerText();

    // True once the countdown has started, so a later finish-line touch changes nothing.
    bool countdownStarted() const { return countdownStarted_; }

    static void Reflect(engine::TypeBuilder<EndingClockManagerScript>& t);

protected:
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    engine::Routine TargetCloseAfterDelay();
    engine::Routine HandWaiter();
    engine::Routine HandReverseRotator31();
    engine::Collider* HandCollider() const;

    bool countdownStarted_ = false;
};

}  // namespace Tovrin::Game
