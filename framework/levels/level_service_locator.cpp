/*
 * Fills the locator's three slots through one shared template, so each kind of service follows the
 * same rules. Registering a loader also gives LevelStartEvent a function that reads the current
 * indices from the active loader.
 */
#include "framework/levels/level_service_locator.h"

#include "framework/core/common_events.h"
#include "framework/core/type_name.h"
#include "framework/levels/level_database.h"
#include "framework/levels/level_loader_interface.h"
#include "framework/levels/progression_manager.h"
#include "platform/core/log.h"

namespace Tovrin::Karrow::Common::LevelManagement {

CLOCKRUN_DEFINE_OBJECT(LevelServiceLocator)

namespace {

// The three registrations differ only in the kind's name and the slot they fill.
template <typename Service>
void Register(engine::Ref<Service>& active, Service& service, const std::string& kind) {
    // Tested before the occupied check; in the reverse order a repeated registration would throw
    // instead of warn.
    if (active.Get() == &service) {
        engine::Log::Warning("LevelServiceLocator: The same " + kind +
                             " is trying to register itself again. Ignoring.");
        return;
    }
    if (active)
        throw KarrowCommonException("LevelServiceLocator: Multiple " + kind +
                                    "s detected! Check the module registry and make sure there is only one " +
                                    kind + " registered.");
    engine::Log::Info("LevelServiceLocator: Registering " + kind + " (" +
                      Extensions::GetFormattedName(typeid(service)) + ")");
    // The slot refers to the service without a copy being made, so later calls reach the
    // registered object itself.
    active = &service;
}

// Looks the loader up on each call rather than keeping it, and throws if none is registered.
LevelStartEvent CurrentLevelOfActiveLoader() {
    const ILevelLoader& loader =
        RequireService(LevelServiceLocator::Instance().ActiveLoader(), "level loader");
    return {loader.CurrentLevelIndex(), loader.VirtualCurrentLevelIndex()};
}

}  // namespace

void LevelServiceLocator::RegisterActiveLoader(ILevelLoader& levelLoader) {
    Register(activeLoader_, levelLoader, "level loader");
    // Reached after Register returns, so a rejected second loader does not get this far; a
    // repeated registration sets the same function again.
    LevelStartEvent::SetCurrentLevelSource(&CurrentLevelOfActiveLoader);
}

void LevelServiceLocator::RegisterActiveDatabase(ILevelDatabase& levelDatabase) {
    Register(activeDatabase_, levelDatabase, "level database");
}

void LevelServiceLocator::RegisterActiveProgressionManager(ProgressionManager& progressionManager) {
    Register(activeProgressionManager_, progressionManager, "progression manager");
}

}  // namespace Tovrin::Karrow::Common::LevelManagement
