/*
 * Asks LevelServiceLocator for the active loader when the action runs, not when the component is
 * created, so a loader registered in between is still used.
 */
#include "framework/levels/load_first_level_on_init.h"

#include "framework/levels/level_loader_interface.h"
#include "framework/levels/level_service_locator.h"
#include "platform/reflect/reflect.h"

namespace Tovrin::Karrow::Common::LevelManagement {

CLOCKRUN_DEFINE_OBJECT(LoadFirstLevelOnInit)

void LoadFirstLevelOnInit::PerformAction() {
    RequireService(LevelServiceLocator::Instance().ActiveLoader(), "level loader").LoadFirstLevel();
}

}  // namespace Tovrin::Karrow::Common::LevelManagement
