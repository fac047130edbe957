#pragma once
// The level services as the developer menus use them: the active loader, database and progression
// manager (null when the game has none, such as a demo scene), the levels' names in database order,
// and the developer's "finish this level and go on".
#include <string>
#include <vector>

#include "framework/levels/level_database.h"
#include "framework/levels/level_loader_interface.h"
#include "framework/levels/progression_manager.h"

namespace Tovrin::DevTools {

Karrow::Common::LevelManagement::ILevelLoader* ActiveLoader();
Karrow::Common::LevelManagement::ILevelDatabase* ActiveDatabase();
std::vector<std::string> LevelNames();
// Reports the current level as completed with success and score 0, then loads the next one; logs
// an error naming what is missing when the level services are not there.
void CompleteAndLoadNextLevel(const std::string& who);

}  // namespace Tovrin::DevTools
