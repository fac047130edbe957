/*
 * Passes the flow types to the type registry, one Register call each. A new flow type is covered
 * by this function only once it has its own call; for menus just the common base Menu<> is named.
 */
#include "framework/flow/register_types.h"

#include "framework/flow/menu_manager.h"
#include "framework/flow/splash_screen_controller.h"
#include "framework/flow/state_machine.h"
#include "platform/reflect/type_registry.h"

namespace Tovrin::Karrow::Common {

void RegisterFlowTypes() {
    engine::TypeRegistry::Register<State>();
    engine::TypeRegistry::Register<StateMachine>();
    engine::TypeRegistry::Register<Menu<>>();
    engine::TypeRegistry::Register<MenuManager>();
    engine::TypeRegistry::Register<SplashScreen::SplashScreenConfigModule>();
    engine::TypeRegistry::Register<SplashScreen::SplashScreenController>();
}

}  // namespace Tovrin::Karrow::Common
