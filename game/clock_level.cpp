#include "game/clock_level.h"

#include <algorithm>

#include "platform/settings/settings_store.h"

namespace Tovrin::Game::ClockLevel {

int Read() { return std::max(0, engine::Settings::Store().GetInt(kKey, 0)); }

void Write(int level) { engine::Settings::Store().SetInt(kKey, std::max(0, level)); }

}  // namespace Tovrin::Game::ClockLevel
