#pragma once
// Adds minute hands to the clock face, each a copy of the template hand turned 36 degrees past the
// last one. The minute-hand upgrade brings its hands up to the total it asks for, each with a
// punch; gates add theirs on top. Every added hand turns at `minuteSpeed`, the template's speed
// as it was at the level start (0 before it), until its own MinuteScript takes over: the upgrade
// hands made before the start do at the start; the gates' hands never do, and never fire.
#include "framework/core/common_events.h"
#include "framework/core/game_events.h"
#include "framework/core/upgrade_system_events.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_handle.h"

namespace Tovrin::Game {

class ClockManagerScript : public engine::Behaviour {
    CLOCKRUN_OBJECT(ClockManagerScript, engine::Behaviour)
public:
    static constexpr int kHandsUpgradeId = 3;
    static constexpr float kHandStep = 36;  // degrees between added hands
    static constexpr float kUpgradePunch = 0.3f;

    engine::Ref<engine::Transform> cloneParent;             // the clock face
    engine::Ref<engine::Transform> minuteGameObjectPrefab;  // the template minute hand
    float minuteSpeed = 0;                                  // speed of hands added from gates
    int handCount = 0;                                      // hands the upgrade asked for so far
    engine::TweenHandle pScale;                             // the newest upgrade hand's punch
    float nextMinuteOffset = 0;                             // angle of the last added hand

    // Adds upgrade hands until `addNewMinuteCount` have been asked for; a lower count removes none.
    void AddNewMinute(int addNewMinuteCount);
    // Adds that many hands, without punch, outside handCount.
    void AddNewMinuteGate(int addNewMinuteCount);

    void OnAddNewMinuteEvent(engine::Object* sender, const AddNewMinuteEvent& e);
    void OnLevelStartEvent(engine::Object* sender, const Karrow::Common::LevelStartEvent& e);
    void OnApplyUpgradeEvent(engine::Object* sender,
                             const Karrow::UpgradeSystem::Events::ApplyUpgradeEvent& e);
    void OnGameFinishEvent(engine::Object* sender, const GameFinishEvent& e);

    static void Reflect(engine::TypeBuilder<ClockManagerScript>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // One hand at the next offset, turning at minuteSpeed; null (after an error) without a template.
    engine::GameObject* AddHand();
};

}  // namespace Tovrin::Game
