#pragma once
// The one value the gun's parts read from an applied upgrade: its first. An upgrade announced
// without values is a data error, logged with the reader's type and object, and then ignored.
#include <optional>

#include "framework/core/upgrade_system_events.h"
#include "platform/scene/component.h"

namespace Tovrin::Game {

std::optional<float> FirstUpgradeValue(const engine::Component& reader,
                                       const Karrow::UpgradeSystem::Events::ApplyUpgradeEvent& e);

}  // namespace Tovrin::Game
