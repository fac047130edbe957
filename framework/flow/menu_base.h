#pragma once
// Menu<> is the common base of every screen the MenuManager shows and hides; concrete menus derive
// from Menu<T> (menu.h), which adds the per-type instance and the designer's callback lists.
#include "platform/reflect/type_info.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Karrow::Common {

template <typename T = void>
class Menu;

template <>
class Menu<void> : public engine::Behaviour {
    CLOCKRUN_OBJECT(Menu, engine::Behaviour)
public:
    // Called by the manager right after the menu's object is activated, and after it is deactivated.
    virtual void OnOpen() = 0;
    virtual void OnClose() = 0;
};

}  // namespace Tovrin::Karrow::Common
