/*
 * Turns announced upgrades into changes of the Player that Awake looks up: the event bus delivers
 * an ApplyUpgradeEvent, and its upgradeID picks the setter that gets the first value.
 */
#include "upgrades/demo/player_upgrades.h"

#include "framework/core/event_bus.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"

namespace Tovrin::Karrow::UpgradeSystem::Demo {

using Common::EventBus;
using Events::ApplyUpgradeEvent;

CLOCKRUN_DEFINE_OBJECT(PlayerUpgrades)

void PlayerUpgrades::Awake() {
    playerCar = GetComponent<Player>();
}

void PlayerUpgrades::OnEnable() {
    EventBus<ApplyUpgradeEvent>::AddListener({this, &PlayerUpgrades::OnApplyUpgrade});
}

// Passes the same object and method pair as OnEnable, so that very subscription is removed and
// upgrades announced while this is disabled are not applied.
void PlayerUpgrades::OnDisable() {
    EventBus<ApplyUpgradeEvent>::RemoveListener({this, &PlayerUpgrades::OnApplyUpgrade});
}

void PlayerUpgrades::OnApplyUpgrade(engine::Object*, const ApplyUpgradeEvent& e) {
    // front() on an empty list is undefined, so such an event is dropped before its value is read.
    if (!playerCar || e.values.empty()) return;
    const float value = e.values.front();
    switch (e.upgradeID) {
        case CAR_SPEED_UPG_ID:
            playerCar->SetSpeed(value);
            break;
        case CAR_SIZE_UPG_ID:
            playerCar->SetSize(value);
            break;
        case CAR_ANG_SPEED_UPG_ID:
            playerCar->SetAngularSpeed(value);
            break;
        default:
            break;
    }
}

}  // namespace Tovrin::Karrow::UpgradeSystem::Demo
