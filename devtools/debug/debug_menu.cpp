/*
 * Carries out the debug menu's buttons by passing them to the active level services, the save wipe
 * and the scene's canvases. The menu's lifetime drives the rest: Awake takes the pause and
 * announces the opening, Start fills the level list, and OnDestroy releases the pause and
 * announces the closing. The level services are looked up anew for each operation, so the menu
 * keeps no pointer to them.
 */
#include "devtools/debug/debug_menu.h"

#include "devtools/level_access.h"
#include "devtools/parameters/game_parameter.h"
#include "devtools/save_wipe.h"
#include "framework/core/event_bus.h"
#include "platform/core/log.h"
#include "platform/core/static_reset.h"
#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/pause.h"

namespace Tovrin::Karrow::Common {

CLOCKRUN_DEFINE_OBJECT(DebugMenu)

void DebugMenu::Reflect(engine::TypeBuilder<DebugMenu>& t) {
    t.Field("levelDropdown", &DebugMenu::levelDropdown)
        .Field("pauseGame", &DebugMenu::pauseGame)
        .Method("LoadNextLevel", &DebugMenu::LoadNextLevel)
        .Method("ReloadCurrentLevel", &DebugMenu::ReloadCurrentLevel)
        .Method("LoadLevelWithIndex", &DebugMenu::LoadLevelWithIndex)
        .Method("ToggleUI", &DebugMenu::ToggleUI)
        .Method("DeleteSaves", &DebugMenu::DeleteSaves)
        .Method("CloseDebugMenu", &DebugMenu::CloseDebugMenu);
}

bool& DebugMenu::uiEnabled() {
    static bool enabled = true;
    // Registered once, on the first call; its callback puts the shared flag back to true when
    // statics are reset.
    static engine::StaticResetRegistration reset{[] { enabled = true; }};
    return enabled;
}

void DebugMenu::Awake() {
    canvas = gameObject().GetComponentInChildren<engine::Canvas>(true);
    // OnDestroy tests the same flag before releasing, so pauseGame must not change while the menu
    // exists, or take and release would no longer pair up.
    if (pauseGame) engine::Pause::Take(*this);
    EventBus<DebugMenuOpenedEvent>::Emit(this, {this});
}

void DebugMenu::Start() {
    if (!levelDropdown) return;
    std::vector<std::string> numbers;
    // Options are level numbers counted from 1. Without a database the list stays empty, and
    // LoadLevelWithIndex then does nothing.
    if (auto* database = DevTools::ActiveDatabase())
        for (int i = 1; i <= database->LevelCount(); ++i) numbers.push_back(std::to_string(i));
    levelDropdown->ClearOptions();
    levelDropdown->AddOptions(numbers);
}

void DebugMenu::OnDestroy() {
    if (pauseGame) engine::Pause::Release(*this);
    EventBus<DebugMenuClosedEvent>::Emit(this, {this});
}

void DebugMenu::LoadNextLevel() {
    DevTools::CompleteAndLoadNextLevel("DebugMenu");
}

void DebugMenu::ReloadCurrentLevel() {
    if (auto* loader = DevTools::ActiveLoader()) loader->ReloadCurrentLevel();
}

void DebugMenu::LoadLevelWithIndex() {
    if (!levelDropdown || levelDropdown->options().empty()) return;
    const std::string& text = levelDropdown->options()[levelDropdown->value()].text;
    const std::optional<int> number = ParseInt(text);
    auto* loader = DevTools::ActiveLoader();
    if (!number || !loader) {
        engine::Log::Error("DebugMenu: cannot load level \"" + text + "\"");
        return;
    }
    // The list counts from 1 and the loader from 0, so option "7" loads index 6.
    loader->LoadLevelWithIndex(*number - 1, std::nullopt, false);
}

void DebugMenu::ToggleUI() {
    uiEnabled() = !uiEnabled();
    // The menu's own canvas is skipped, or hiding the UI would also hide the button that brings it
    // back. Canvases on inactive objects keep the state they had.
    for (engine::Canvas* other : engine::FindObjectsOfType<engine::Canvas>(true))
        if (other != canvas.Get() && other->gameObject().activeInHierarchy()) other->SetEnabled(uiEnabled());
}

void DebugMenu::DeleteSaves() {
    DevTools::WipeSavesAndRestart("DebugMenu");
}

void DebugMenu::CloseDebugMenu() {
    // Destroying the object leads to OnDestroy, which releases the pause and emits the closed
    // event.
    engine::Destroy(gameObject());
}

}  // namespace Tovrin::Karrow::Common
