/*
 * Writes the generator's four state words as compact JSON and reads them back, refusing the whole
 * text when one word is missing or unfit, so callers get a complete state or none.
 */
#include "framework/levels/random_state_text.h"

#include <nlohmann/json.hpp>

#include <cstdint>

namespace Tovrin::Karrow::Common::LevelManagement {

std::string RandomStateToJson(const engine::RandomState& state) {
    return nlohmann::json{{"s0", state.s0}, {"s1", state.s1}, {"s2", state.s2}, {"s3", state.s3}}.dump();
}

std::optional<engine::RandomState> RandomStateFromJson(const std::string& text) {
    // With exceptions off, malformed text parses to a discarded value, which is not an object and
    // so leaves by the same exit as an array.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    engine::RandomState state;
    const std::pair<const char*, uint32_t*> words[] = {
        {"s0", &state.s0}, {"s1", &state.s1}, {"s2", &state.s2}, {"s3", &state.s3}};
    for (const auto& [key, word] : words) {
        auto it = j.find(key);
        // Words are unsigned 32-bit; other writers may have stored them signed. Anything wider is
        // not a state of this generator.
        if (it == j.end() || !it->is_number_integer()) return std::nullopt;
        if (it->is_number_unsigned()) {
            if (it->get<uint64_t>() > UINT32_MAX) return std::nullopt;
            *word = static_cast<uint32_t>(it->get<uint64_t>());
        } else {
            // Negative numbers arrive here: -1 passes the range check and the cast turns it into
            // 4294967295.
            const int64_t value = it->get<int64_t>();
            if (value < INT32_MIN || value > int64_t{UINT32_MAX}) return std::nullopt;
            *word = static_cast<uint32_t>(value);
        }
    }
    return state;
}

}  // namespace Tovrin::Karrow::Common::LevelManagement
