#pragma once
// Boots the game from the command line's options and runs it, headless or in a window.
#include "app/command_line.h"

namespace app {

// Returns the process exit code: 0 success, 1 game data or start-up error.
int Run(const Options& options);

// Registers every component and asset type of every library, for data loading.
void RegisterAllTypes();

}  // namespace app
