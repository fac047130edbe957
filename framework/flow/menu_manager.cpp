/*
 * Keeps track of the registered manager and of the one open menu. Awake registers the manager and
 * then prepares the listed menus, and both the initial menu and later OpenMenu calls go through
 * Open. Open and CloseMenu share CloseActive, so a menu is hidden and told about it in the same
 * order on both paths.
 */
#include "framework/flow/menu_manager.h"

#include "platform/core/static_reset.h"
#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"

namespace Tovrin::Karrow::Common {
namespace {

engine::Ref<MenuManager>& Registered() {
    static engine::Ref<MenuManager> instance;
    static engine::StaticResetRegistration reset{[] { instance = nullptr; }};
    return instance;
}

}  // namespace

CLOCKRUN_DEFINE_OBJECT(Menu<>)
CLOCKRUN_DEFINE_OBJECT(MenuManager)

void MenuManager::Reflect(engine::TypeBuilder<MenuManager>& t) {
    t.Field("menus", &MenuManager::menus)
        .Field("hasInitialMenu", &MenuManager::hasInitialMenu)
        .Field("initialMenuIndex", &MenuManager::initialMenuIndex);
}

MenuManager* MenuManager::Instance() {
    engine::Ref<MenuManager>& registered = Registered();
    if (!registered) registered = engine::FindObjectOfType<MenuManager>(true);
    return registered.Get();
}

void MenuManager::Awake() {
    engine::Ref<MenuManager>& registered = Registered();
    // Instance() may have registered this manager before its Awake ran; that is no duplicate, and
    // it still has to initialize.
    if (registered && registered.Get() != this) {
        engine::Destroy(this);
        return;
    }
    registered = this;
    Initialize();
}

void MenuManager::Initialize() {
    for (size_t i = 0; i < menus.size(); ++i) {
        Menu<>* menu = menus[i].Get();
        if (!menu) continue;
        menu->gameObject().SetActive(true);
        menu->gameObject().SetActive(false);
        // An index outside the list, or one whose entry is empty, opens nothing.
        if (hasInitialMenu && static_cast<int>(i) == initialMenuIndex) Open(*menu);
    }
}

void MenuManager::OpenMenu(Menu<>& menu) {
    if (_activeMenu.Get() == &menu) return;
    Open(menu);
}

void MenuManager::CloseMenu(Menu<>*) {
    CloseActive();
}

void MenuManager::Open(Menu<>& menu) {
    // The old menu's OnClose finishes before the new menu is activated.
    if (_activeMenu) CloseActive();
    _activeMenu = &menu;
    menu.gameObject().SetActive(true);
    menu.OnOpen();
}

void MenuManager::CloseActive() {
    Menu<>* active = _activeMenu.Get();
    if (!active) return;
    active->gameObject().SetActive(false);
    // ActiveMenu() still returns the closing menu during this call.
    active->OnClose();
    _activeMenu = nullptr;
}

}  // namespace Tovrin::Karrow::Common
