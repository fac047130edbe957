/*
 * Creates the developer tools prefab if it is needed and then asks for the debug menu's trigger.
 */
#include "devtools/install.h"

#include "devtools/debug/debug_menu_secret_trigger.h"
#include "devtools/parameters/game_parameter_table.h"
#include "platform/data/assets.h"
#include "platform/reflect/load_context.h"
#include "platform/runtime/engine.h"

namespace Tovrin::DevTools {

void InstallDevTools() {
    // A table that already exists stands for the whole prefab, so a repeated call does not add a
    // second one.
    if (!engine::FindObjectOfType<Karrow::Common::GameParameterTable>(true)) {
        engine::GameObject* prefab = engine::Assets::LoadPrefab(kDevToolsPrefab);
        if (!prefab) throw engine::DataError(kDevToolsPrefab, "", "expected the developer tools prefab");
        engine::Instantiate(*prefab);  // the table keeps it across scene loads
    }
    Karrow::Common::DebugMenuSecretTrigger::OnRuntimeMethodLoad();
}

}  // namespace Tovrin::DevTools
