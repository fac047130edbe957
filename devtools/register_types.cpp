/*
 * Lists the developer tools' components by hand, one Register call per class: the parameter table
 * and its check, then the cheat menu, the ad switches, and the debug and developer mode parts.
 * Each class is named as a template argument, with its header included above, so a new component
 * needs both an include and a line here.
 */
#include "devtools/register_types.h"

#include "devtools/adblock/add_blocker.h"
#include "devtools/adblock/generic_ad_blocker_menu.h"
#include "devtools/adblock/toggle_cheat_button.h"
#include "devtools/cheats/cheat_level_loader.h"
#include "devtools/cheats/cheat_menu.h"
#include "devtools/cheats/cheat_menu_creator.h"
#include "devtools/cheats/cheat_widgets.h"
#include "devtools/cheats/timekeeper.h"
#include "devtools/debug/debug_menu.h"
#include "devtools/debug/debug_menu_secret_trigger.h"
#include "devtools/devmode/dev_mode_open_button.h"
#include "devtools/devmode/dev_mode_options.h"
#include "devtools/devmode/dev_mode_param_line_ui.h"
#include "devtools/parameters/game_parameter_table.h"
#include "devtools/parameters/game_parameter_table_test.h"
#include "platform/reflect/type_registry.h"

namespace Tovrin::DevTools {

void RegisterDevToolsTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<Karrow::Common::GameParameterTable>();
    // Registered with no condition, like the rest of the list.
    TypeRegistry::Register<Karrow::Common::GameParameterTableTest>();
    // The cheat menu.
    TypeRegistry::Register<Common::Cheat::CheatMenuCreator>();
    // Cheats here and Cheat on the lines around it are separate namespaces, so the qualifier has
    // to match the class's own header.
    TypeRegistry::Register<Common::Cheats::CheatMenu>();
    TypeRegistry::Register<Common::Cheat::LevelLoader::CheatLevelLoader>();
    TypeRegistry::Register<Karrow::Cheats::Timekeeper>();
    // Names without a qualifier are looked up from Tovrin::DevTools outwards.
    TypeRegistry::Register<CheatCommandSender>();
    TypeRegistry::Register<CheatCurrentLevelInfoHandler>();
    TypeRegistry::Register<EarnCoinCheat>();
    TypeRegistry::Register<FpsCounterMenu>();
    // The ad switches.
    TypeRegistry::Register<ToggleCheatButton>();
    TypeRegistry::Register<GenericAdBlockerMenu>();
    TypeRegistry::Register<Karrow::Cheats::InterstitialAdBlocker>();
    // This one sits in Common::Cheats, while the blockers on either side are in Karrow::Cheats.
    TypeRegistry::Register<Common::Cheats::RewardedAdBlocker>();
    TypeRegistry::Register<Karrow::Cheats::InterstitialAndRewardedAdBlocker>();
    // The debug menu and the developer mode.
    TypeRegistry::Register<Karrow::Common::DebugMenu>();
    TypeRegistry::Register<Karrow::Common::DebugMenuSecretTrigger>();
    TypeRegistry::Register<Karrow::DevModeSystem::DevModeOpenButton>();
    TypeRegistry::Register<Karrow::DevModeSystem::DevModeOptions>();
    TypeRegistry::Register<Karrow::DevModeSystem::DevModeParamLineUI>();
}

}  // namespace Tovrin::DevTools
