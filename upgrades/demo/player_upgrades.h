#pragma once
// The demo vehicle's side of the upgrade system: each announced upgrade sets one of its properties
// to element 0 of the announced values (absolute values, so announcing again changes nothing).
#include "framework/core/upgrade_system_events.h"
#include "platform/scene/behaviour.h"
#include "upgrades/demo/player.h"

namespace Tovrin::Karrow::UpgradeSystem::Demo {

class PlayerUpgrades : public engine::Behaviour {
    CLOCKRUN_OBJECT(PlayerUpgrades, engine::Behaviour)
public:
    static constexpr int CAR_ANG_SPEED_UPG_ID = 0;
    static constexpr int CAR_SIZE_UPG_ID = 1;
    static constexpr int CAR_SPEED_UPG_ID = 2;

    void OnApplyUpgrade(engine::Object* sender, const Events::ApplyUpgradeEvent& e);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<Player> playerCar;
};

}  // namespace Tovrin::Karrow::UpgradeSystem::Demo
