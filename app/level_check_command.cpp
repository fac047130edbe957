/*
 * Turns the level checker's results into console output and an exit code: the line of each level
 * goes to stdout, while failures are gathered into one string that ends up on stderr.
 */
#include "app/level_check_command.h"

#include <cstdio>
#include <string>

#include "platform/data/data_root.h"
#include "platform/runtime/engine.h"

#include "tools/levelcheck/level_checker.h"

namespace app {

int CheckLevelsCommand() {
    engine::Engine engine;  // prefab templates are built in its staging scene; nothing is played
    std::vector<tools::levelcheck::LevelCheck> checks;
    try {
        checks = tools::levelcheck::CheckLevelDatabase();
    } catch (const engine::DataError& e) {
        std::fprintf(stderr, "clockrun: --check-levels: %s\n", e.what());
        return 1;
    }
    // Each entry brings its own leading newline, so the list can follow the heading directly;
    // index 4 is listed as level 5.
    std::string failing;
    for (const auto& check : checks) {
        std::printf("%s\n", check.Line().c_str());
        if (!check.ok())
            failing += "\n  level " + std::to_string(check.index + 1) + " " + check.name + ": " + check.FailedChecks();
    }
    // Piped stdout is buffered: flushing puts the level lines out before the stderr summary.
    std::fflush(stdout);
    if (failing.empty()) {
        std::printf("clockrun: all %zu levels pass\n", checks.size());
        return 0;
    }
    std::fprintf(stderr, "clockrun: --check-levels failed:%s\n", failing.c_str());
    return 1;
}

}  // namespace app
