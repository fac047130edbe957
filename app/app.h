#pragma once
// Boots the game from the command line's options and runs it, headless or in a window.
#include "app/command_line.h"
#include "tools/script/input_script.h"

namespace app {

// Returns the process exit code: 0 success, 1 game data or start-up error. `script` is the parsed
// --script file (null without one).
int Run(const Options& options, const tools::script::InputScript* script = nullptr);

// Registers every component and asset type of every library, for data loading.
void RegisterAllTypes();

}  // namespace app
