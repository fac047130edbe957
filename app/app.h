#pragma once
// Boots the game from the command line's options and runs it, headless or in a window.
#include "app/command_line.h"
#include "tools/script/input_script.h"

namespace app {

// Returns the process exit code: 0 success, 1 game data or start-up error. `script` is the parsed
// --script file (null without one). A run that ends because the game asked to start again
// (engine::Restart) leaves in `scriptResumeLine` the script line to go on from (0: none left).
int Run(const Options& options, const tools::script::InputScript* script = nullptr,
        int* scriptResumeLine = nullptr);

// Registers every component and asset type of every library, for data loading.
void RegisterAllTypes();

}  // namespace app
