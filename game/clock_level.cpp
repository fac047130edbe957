/*
 * Reads and writes the clock level in the settings store, clamping both ways.
 */
#include "game/clock_level.h"

#include <algorithm>
#include <string>

#include "platform/core/log.h"
#include "platform/settings/settings_store.h"
#include "platform/text/format.h"

namespace Tovrin::Game::ClockLevel {

int Read() {
    const int stored = engine::Settings::Store().GetInt(kKey, 0);
    if (stored > kMax) {
        // Static, so the warning appears once per run however often the level is read. Negative
        // values become 0 without a message here.
        static bool said = false;
        if (!said) {
            said = true;
            engine::Log::Warning(engine::Format("Stored \"{0}\" {1} is beyond {2}; reading {2}", kKey, stored, kMax));
        }
    }
    return std::clamp(stored, 0, kMax);
}

void Write(int level) { engine::Settings::Store().SetInt(kKey, std::clamp(level, 0, kMax)); }

}  // namespace Tovrin::Game::ClockLevel
