/*
 * Adapts the level door to a gate listed in a timer gate's childGates. Start begins the drain only
 * if the bar has its material, hits come in through the inherited OnHit, and the level leaves in a
 * single event when UpgradeTimerScript calls Collect.
 */
#include "game/gates/level_gate_script.h"

#include "framework/core/event_bus.h"
#include "framework/core/game_events.h"
#include "game/clock_level.h"
#include "game/gates/upgrade_timer_script.h"
#include "platform/physics/collider.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"

namespace Tovrin::Game {

using Karrow::Common::EventBus;

CLOCKRUN_DEFINE_OBJECT(LevelGateScript)

void LevelGateScript::Reflect(engine::TypeBuilder<LevelGateScript>& t) {
    t.Field("_iconParentGO", &LevelGateScript::_iconParentGO)
        .Field("animator", &LevelGateScript::animator)
        .Field("isLevelGate", &LevelGateScript::isLevelGate)
        .Field("MainGate", &LevelGateScript::MainGate)
        .Field("addPinDoor", &LevelGateScript::addPinDoor)
        .Method("Collect", &LevelGateScript::Collect);
}

void LevelGateScript::Start() {
    if (TakeFillMaterial()) StartDrain();
}

float LevelGateScript::DamageTaken(float damage) const {
    // At clock level 2 a hit of 9 counts as 3. The level is read once per hit, as its routine
    // begins.
    return damage / static_cast<float>(ClockLevel::Read() + 1);
}

void LevelGateScript::OnLevelUp(int oldLevel) {
    // The old level is the child index: going from level 1 to 2 shows child 1.
    if (oldLevel < 0 || oldLevel > kLastIconLevel || !_iconParentGO) return;
    if (engine::Transform* icon = _iconParentGO->transform().GetChild(oldLevel))
        icon->gameObject().SetActive(true);
}

void LevelGateScript::OnTriggerEnter(engine::Collider& other) {
    if (animator && other.CompareTag("Bullet"))
        animator->SetTrigger(isLevelGate ? kLevelHitTrigger : kPinHitTrigger);
}

void LevelGateScript::Collect() {
    if (_collected) return;
    _collected = true;
    // The timer gate stays for a while as it sinks, so the collider goes off here.
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
    if (addPinDoor)
        EventBus<AddNewPinEvent>::Emit(this, {DoorLevel()});
    else
        EventBus<LevelUpPinEvent>::Emit(this, {DoorLevel()});
}

}  // namespace Tovrin::Game
