#pragma once
// The developer's "delete every save": every key of the settings store goes, then the game restarts
// at its first scene, so nothing still held in memory (coins, stages, level numbers, parameters)
// is written back over the empty store.
#include <string>

namespace Tovrin::DevTools {

void WipeSavesAndRestart(const std::string& who);

}  // namespace Tovrin::DevTools
