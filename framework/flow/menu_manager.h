#pragma once
// Keeps at most one menu of the scene open: opening a menu closes the open one. Menus are shown by
// activating their object and hidden by deactivating it. One manager per scene, reached through
// MenuManager::Instance(); a second one removes itself.
#include <vector>

#include "framework/flow/menu_base.h"

namespace Tovrin::Karrow::Common {

class MenuManager : public engine::Behaviour {
    CLOCKRUN_OBJECT(MenuManager, engine::Behaviour)
public:
    std::vector<engine::Ref<Menu<>>> menus;
    bool hasInitialMenu = false;
    int initialMenuIndex = 0;

    // The registered manager; when it is empty or destroyed, the first one found in the loaded
    // scenes (inactive objects included) is registered. Null when there is none.
    static MenuManager* Instance();

    // Closes the open menu and opens this one; nothing happens when it is already the open one.
    void OpenMenu(Menu<>& menu);
    // Closes the open menu, whichever it is (the argument is not compared with it).
    void CloseMenu(Menu<>* menu);
    Menu<>* ActiveMenu() const { return _activeMenu.Get(); }

    static void Reflect(engine::TypeBuilder<MenuManager>& t);

protected:
    void Awake() override;

private:
    void Open(Menu<>& menu);
    void CloseActive();
    // Shows and hides every listed menu once, so each runs its creation hook and registers itself.
    void Initialize();

    engine::Ref<Menu<>> _activeMenu;
};

}  // namespace Tovrin::Karrow::Common
