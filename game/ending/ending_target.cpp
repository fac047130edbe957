/*
 * Turns a hit into a hit trigger, a resource event, a push on the clock's hand and a close
 * trigger, in that order, skipping the animator or clock steps when that parent was not found.
 */
#include "game/ending/ending_target.h"

#include "framework/core/event_bus.h"
#include "framework/core/upgrade_system_events.h"
#include "game/ending/ending_clock_manager_script.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"

namespace Tovrin::Game {

CLOCKRUN_DEFINE_OBJECT(EndingTarget)

void EndingTarget::Reflect(engine::TypeBuilder<EndingTarget>& t) {
    t.Field("DamageMultiplier", &EndingTarget::DamageMultiplier).Method("OnHit", &EndingTarget::OnHit);
}

void EndingTarget::Start() {
    FindParents();
}

// The flag is set even when a search finds nothing, so later hits do not search again.
void EndingTarget::FindParents() {
    _animator = GetComponentInParent<engine::Animator>();
    _endingClockManagerScript = GetComponentInParent<EndingClockManagerScript>();
    parentsFound_ = true;
}

void EndingTarget::OnHit(int damage) {
    // A hit before the target's first frame finds its parents now.
    if (!parentsFound_) FindParents();
    if (_animator) _animator->SetTrigger(TargetHit);
    Karrow::Common::EventBus<Karrow::UpgradeSystem::ResourceChangeEvent>::Emit(
        this, {kRewardResource, static_cast<float>(damage)});
    // A whole-number product: damage 3 with DamageMultiplier 2 passes 3 * 2 * 5 = 30, while the
    // coins paid above stay at 3.
    if (_endingClockManagerScript)
        _endingClockManagerScript->RotateHand(
            static_cast<float>(damage * DamageMultiplier * kHandPushPerDamage));
    if (_animator) _animator->SetTrigger(TargetClose);
}

}  // namespace Tovrin::Game
