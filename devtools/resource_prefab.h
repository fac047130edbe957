#pragma once
// Templates loaded by resource name: "DebugMenu" is data/resources/DebugMenu.prefab.json.
#include <string>

#include "platform/scene/game_object.h"

namespace Tovrin::DevTools {

// Null when there is no such resource; malformed data throws engine::DataError.
engine::GameObject* LoadResourcePrefab(const std::string& name);

}  // namespace Tovrin::DevTools
