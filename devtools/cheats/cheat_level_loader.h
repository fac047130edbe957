#pragma once
// The cheat menu's level controls: a dropdown of the active database's levels and buttons that load
// the chosen level (as that level number), reload the current one or finish it and load the next.
// Each first invokes LevelLoadRequestedAction, on which the menu closes, so the game runs again
// before the load starts.
#include <string>

#include "platform/events/callback_list.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/text.h"

namespace Tovrin::Common::Cheat::LevelLoader {

class CheatLevelLoader : public engine::Behaviour {
    CLOCKRUN_OBJECT(CheatLevelLoader, engine::Behaviour)
public:
    engine::Ref<engine::Dropdown> levelsDropdown;
    engine::Ref<engine::Text> levelLoadInfoText;
    std::string levelLoadInfoTextFormat = "{0}";
    engine::Ref<engine::Button> reloadCurrentLevelButton;
    engine::Ref<engine::Button> loadNextLevelButton;
    engine::Ref<engine::Button> loadSelectedLevelButton;
    engine::CallbackList<> LevelLoadRequestedAction;

    void Init();
    // Undoes Init's subscriptions (when the menu is destroyed).
    void Release();
    void LoadNextLevel();
    void LoadSelectedLevel();
    void ReloadCurrentLevel();
    void OnDropdownValueChanged(int value);

    static void Reflect(engine::TypeBuilder<CheatLevelLoader>& t);

private:
    void ShowOption(int index);
};

}  // namespace Tovrin::Common::Cheat::LevelLoader
