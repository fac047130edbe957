/*
 * Reduces an applied upgrade to its first value, or logs an error naming the reader and the
 * upgrade id and returns an empty optional, which the caller must test before use.
 */
#include "game/gun/upgrade_value.h"

#include <string>

#include "platform/core/log.h"
#include "platform/reflect/type_info.h"
#include "platform/scene/game_object.h"

namespace Tovrin::Game {

std::optional<float> FirstUpgradeValue(const engine::Component& reader,
                                       const Karrow::UpgradeSystem::Events::ApplyUpgradeEvent& e) {
    // Values {3, 7} give 3; later entries are not looked at.
    if (!e.values.empty()) return e.values.front();
    engine::Log::Error(reader.GetType().name + ": \"" + reader.gameObject().name() + "\" got upgrade " +
                       std::to_string(e.upgradeID) + " without a value, ignored");
    return std::nullopt;
}

}  // namespace Tovrin::Game
