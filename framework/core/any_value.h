#pragma once
// A loosely typed value for events that carry "any value": game parameters (int, float or text)
// and analytics parameters. Empty (std::monostate) stands for "nothing".
#include <string>
#include <variant>

namespace Tovrin::Karrow::Common {

using AnyValue = std::variant<std::monostate, int, float, double, bool, std::string>;

inline bool HasValue(const AnyValue& value) {
    return !std::holds_alternative<std::monostate>(value);
}

}  // namespace Tovrin::Karrow::Common
