#pragma once
// --check-levels: checks every level of the level database headless, prints one line per level and
// returns the exit code (0 when all pass, 1 naming each failing level and its checks on stderr).
namespace app {

int CheckLevelsCommand();

}  // namespace app
