/*
 * Hands the upgrade system's classes to the type registry, one Register call per class, so that a
 * single function call covers the assets, the upgrade screen and the demo.
 */
#include "upgrades/register_types.h"

#include "platform/reflect/type_registry.h"
#include "upgrades/demo/player.h"
#include "upgrades/demo/player_controller.h"
#include "upgrades/demo/player_upgrades.h"
#include "upgrades/scriptable_upgrade.h"
#include "upgrades/ui/resource_ui.h"
#include "upgrades/ui/update_upgrade_button_visuals_always.h"
#include "upgrades/ui/upgrade_button.h"
#include "upgrades/upgrade_manager.h"
#include "upgrades/upgrade_resource.h"

namespace Tovrin::Karrow::UpgradeSystem {

// A further class of this system needs its own Register line here, since nothing in this function
// finds classes by itself.
void RegisterUpgradeTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<ScriptableUpgrade>();
    TypeRegistry::Register<UpgradeResource>();
    TypeRegistry::Register<UpgradeManager>();
    // The upgrade screen.
    TypeRegistry::Register<UI::UpgradeButton>();
    TypeRegistry::Register<UI::ResourceUI>();
    TypeRegistry::Register<UI::UpdateUpgradeButtonVisualsAlways>();
    // The demo.
    TypeRegistry::Register<Demo::Player>();
    TypeRegistry::Register<Demo::PlayerController>();
    TypeRegistry::Register<Demo::PlayerUpgrades>();
}

}  // namespace Tovrin::Karrow::UpgradeSystem
