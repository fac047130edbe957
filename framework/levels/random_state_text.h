#pragma once
// The process-wide generator's state as the text the level loader persists between sessions:
// a JSON object with the four state words as members "s0" to "s3".
#include <optional>
#include <string>

#include "platform/core/random.h"

namespace Tovrin::Karrow::Common::LevelManagement {

std::string RandomStateToJson(const engine::RandomState& state);
// Empty when the text is not such an object or a word does not fit 32 bits. The all-zero state
// reads back as it is: callers refuse it (the generator never leaves it).
std::optional<engine::RandomState> RandomStateFromJson(const std::string& text);

}  // namespace Tovrin::Karrow::Common::LevelManagement
