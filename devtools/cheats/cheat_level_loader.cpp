/*
 * Fills a dropdown with level names, mirrors the chosen one in a label and turns three buttons
 * into load requests. Init must run before the controls respond, and Release takes the listeners
 * off again. A load method first invokes LevelLoadRequestedAction, to which CheatMenu attaches
 * CloseMenu, and then calls on the level code.
 */
#include "devtools/cheats/cheat_level_loader.h"

#include "devtools/level_access.h"
#include "platform/core/log.h"
#include "platform/reflect/reflect.h"
#include "platform/text/format.h"

namespace Tovrin::Common::Cheat::LevelLoader {

CLOCKRUN_DEFINE_OBJECT(CheatLevelLoader)

void CheatLevelLoader::Reflect(engine::TypeBuilder<CheatLevelLoader>& t) {
    t.Field("levelsDropdown", &CheatLevelLoader::levelsDropdown)
        .Field("levelLoadInfoText", &CheatLevelLoader::levelLoadInfoText)
        .Field("levelLoadInfoTextFormat", &CheatLevelLoader::levelLoadInfoTextFormat)
        .Field("reloadCurrentLevelButton", &CheatLevelLoader::reloadCurrentLevelButton)
        .Field("loadNextLevelButton", &CheatLevelLoader::loadNextLevelButton)
        .Field("loadSelectedLevelButton", &CheatLevelLoader::loadSelectedLevelButton)
        .Method("LoadNextLevel", &CheatLevelLoader::LoadNextLevel)
        .Method("LoadSelectedLevel", &CheatLevelLoader::LoadSelectedLevel)
        .Method("ReloadCurrentLevel", &CheatLevelLoader::ReloadCurrentLevel);
}

void CheatLevelLoader::Init() {
    if (levelsDropdown) {
        levelsDropdown->onValueChanged.AddListener(this, &CheatLevelLoader::OnDropdownValueChanged);
        levelsDropdown->ClearOptions();
        levelsDropdown->AddOptions(DevTools::LevelNames());
        // Fills the label for the option already selected, so it does not have to wait for a
        // change of the dropdown.
        ShowOption(levelsDropdown->value());
    }
    if (reloadCurrentLevelButton)
        reloadCurrentLevelButton->onClick.AddListener(this, &CheatLevelLoader::ReloadCurrentLevel);
    if (loadNextLevelButton) loadNextLevelButton->onClick.AddListener(this, &CheatLevelLoader::LoadNextLevel);
    if (loadSelectedLevelButton)
        loadSelectedLevelButton->onClick.AddListener(this, &CheatLevelLoader::LoadSelectedLevel);
}

void CheatLevelLoader::Release() {
    if (levelsDropdown)
        levelsDropdown->onValueChanged.RemoveListener(this, &CheatLevelLoader::OnDropdownValueChanged);
    for (engine::Button* button :
         {reloadCurrentLevelButton.Get(), loadNextLevelButton.Get(), loadSelectedLevelButton.Get()})
        if (button) button->onClick.RemoveAllListeners();
}

// Indexes outside the list are ignored and the old text stays. With three options 0 to 2 are shown
// and 3 is not; with an empty list nothing is.
void CheatLevelLoader::ShowOption(int index) {
    if (!levelsDropdown || !levelLoadInfoText) return;
    const auto& options = levelsDropdown->options();
    if (index < 0 || index >= static_cast<int>(options.size())) return;
    levelLoadInfoText->SetText(engine::Format(levelLoadInfoTextFormat, options[index].text));
}

void CheatLevelLoader::OnDropdownValueChanged(int value) {
    ShowOption(value);
}

// The action comes first because CloseMenu gives back the menu's pause; in the other order the
// load would begin with that pause still held.
void CheatLevelLoader::LoadNextLevel() {
    LevelLoadRequestedAction.Invoke();
    DevTools::CompleteAndLoadNextLevel("CheatLevelLoader");
}

void CheatLevelLoader::LoadSelectedLevel() {
    // Checked before the action is invoked, so with no level to choose the menu stays open.
    if (!levelsDropdown || levelsDropdown->options().empty()) return;
    LevelLoadRequestedAction.Invoke();
    // The dropdown position is passed on as the level index, so the options must keep the order of
    // DevTools::LevelNames. The loader is looked up after the menu has been asked to close, so a
    // missing one is reported in the log with the menu already hidden.
    if (auto* loader = DevTools::ActiveLoader())
        loader->LoadLevelWithIndex(levelsDropdown->value(), std::nullopt, true);
    else
        engine::Log::Error("CheatLevelLoader: there is no level loader");
}

void CheatLevelLoader::ReloadCurrentLevel() {
    LevelLoadRequestedAction.Invoke();
    if (auto* loader = DevTools::ActiveLoader())
        loader->ReloadCurrentLevel();
    else
        engine::Log::Error("CheatLevelLoader: there is no level loader");
}

}  // namespace Tovrin::Common::Cheat::LevelLoader
