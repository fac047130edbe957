#pragma once
// A concrete menu type with exactly one instance, reachable statically through its type, so game
// code opens a screen without a reference to it:
//   class EndingMenu : public Menu<EndingMenu> { ... };   EndingMenu::Open();
// OpenEvent and CloseEvent are designer-set callback lists that receive the menu. A subclass that
// overrides Awake or OnDestroy calls this class's version.
#include <string>

#include "framework/core/type_name.h"
#include "framework/flow/menu_manager.h"
#include "platform/core/log.h"
#include "platform/core/static_reset.h"
#include "platform/events/callback_list.h"
#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"

namespace Tovrin::Karrow::Common {

template <typename T>
class Menu : public Menu<> {
    CLOCKRUN_OBJECT_INLINE(Menu, Menu<>)
public:
    engine::CallbackList<T*> OpenEvent;
    engine::CallbackList<T*> CloseEvent;

    // The registered instance; when it is empty or destroyed, the first T found in the loaded
    // scenes (inactive objects included) is registered. Null when there is none.
    static T* Instance() {
        engine::Ref<T>& registered = Registered();
        if (!registered) registered = engine::FindObjectOfType<T>(true);
        return registered.Get();
    }
    static void Open() {
        MenuManager* manager = MenuManager::Instance();
        T* menu = Instance();
        if (manager && menu) return manager->OpenMenu(*menu);
        engine::Log::Warning(Utils::GetFormattedName<T>() + ": no " + (manager ? "instance" : "MenuManager") +
                             " in the loaded scenes, nothing to open");
    }
    static void Close() {
        if (MenuManager* manager = MenuManager::Instance()) manager->CloseMenu(Instance());
    }

    void OnOpen() override { OpenEvent.Invoke(static_cast<T*>(this)); }
    void OnClose() override { CloseEvent.Invoke(static_cast<T*>(this)); }

    static void Reflect(engine::TypeBuilder<Menu>& t) {
        t.Field("OpenEvent", &Menu::OpenEvent).Field("CloseEvent", &Menu::CloseEvent);
    }

protected:
    void Awake() override {
        engine::Ref<T>& registered = Registered();
        if (registered && registered.Get() != this) {
            engine::Destroy(this);
            return;
        }
        registered = static_cast<T*>(this);
    }
    // Runtime listeners go; the designer's calls belong to the data.
    void OnDestroy() override {
        OpenEvent.RemoveAllListeners();
        CloseEvent.RemoveAllListeners();
    }

private:
    static engine::Ref<T>& Registered() {
        static engine::Ref<T> instance;
        static engine::StaticResetRegistration reset{[] { instance = nullptr; }};
        return instance;
    }
};

}  // namespace Tovrin::Karrow::Common
