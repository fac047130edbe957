/*
 * Turns a touch of the gate into a fixed sequence: the crossing event, the reward event, then the
 * completion call to the active progression manager.
 */
#include "game/finish_line.h"

#include <optional>

#include "framework/core/event_bus.h"
#include "framework/core/game_events.h"
#include "framework/core/upgrade_system_events.h"
#include "framework/levels/level_service_locator.h"
#include "framework/levels/progression_manager.h"
#include "platform/reflect/reflect.h"

namespace Tovrin::Game {

using Karrow::Common::EventBus;
using namespace Karrow::Common::LevelManagement;

CLOCKRUN_DEFINE_OBJECT(FinishLine)

void FinishLine::Interact() {
    EventBus<FinishLineCrossedEvent>::Emit(this, {});
    EventBus<Karrow::UpgradeSystem::ResourceChangeEvent>::Emit(this, {kRewardResource, kReward});
    // Looked up only after both events have been emitted, so neither of them depends on a manager
    // being active.
    ProgressionManager& progression =
        RequireService(LevelServiceLocator::Instance().ActiveProgressionManager(), "progression manager");
    progression.HandleLevelComplete(true, 0, std::nullopt, std::nullopt, std::nullopt, true, true, true, true,
                                    true);
}

}  // namespace Tovrin::Game
