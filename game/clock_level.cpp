#include "game/clock_level.h"

#include <algorithm>
#include <string>

#include "platform/core/log.h"
#include "platform/settings/settings_store.h"

namespace Tovrin::Game::ClockLevel {

int Read() {
    const int stored = engine::Settings::Store().GetInt(kKey, 0);
    if (stored > kMax) {
        static bool said = false;
        if (!said) {
            said = true;
            engine::Log::Warning(std::string("Stored \"") + kKey + "\" " + std::to_string(stored) +
                                 " is beyond " + std::to_string(kMax) + "; reading " + std::to_string(kMax));
        }
    }
    return std::clamp(stored, 0, kMax);
}

void Write(int level) { engine::Settings::Store().SetInt(kKey, std::clamp(level, 0, kMax)); }

}  // namespace Tovrin::Game::ClockLevel
