/*
 * Translates between key codes and names by linear search through one table, which is built on the
 * first lookup and shared by both directions.
 */
#include "platform/input/key_code.h"

namespace engine {

// The view points into the static table, so it stays valid after the call.
std::string_view KeyCodeName(KeyCode key) {
    for (const auto& [value, name] : EnumNames<KeyCode>::Get())
        if (value == static_cast<int>(key)) return name;
    return "None";
}

KeyCode KeyCodeFromName(std::string_view name) {
    // The match is exact and case-sensitive: "escape" gives None.
    for (const auto& [value, n] : EnumNames<KeyCode>::Get())
        if (n == name) return static_cast<KeyCode>(value);
    return KeyCode::None;
}

}  // namespace engine

// The named keys plus the generated runs Alpha0..9, A..Z and F1..F12.
const std::vector<std::pair<int, std::string>>& engine::EnumNames<engine::KeyCode>::Get() {
    // The rows repeat the enum's numbers by hand, so a key added there without a row here is named
    // "None".
    static const std::vector<std::pair<int, std::string>> names = [] {
        std::vector<std::pair<int, std::string>> out = {
            {0, "None"},          {8, "Backspace"},    {9, "Tab"},          {13, "Return"},
            {27, "Escape"},       {32, "Space"},       {127, "Delete"},     {271, "KeypadEnter"},
            {273, "UpArrow"},     {274, "DownArrow"},  {275, "RightArrow"}, {276, "LeftArrow"},
            {277, "Insert"},      {278, "Home"},       {279, "End"},        {280, "PageUp"},
            {281, "PageDown"},    {303, "RightShift"}, {304, "LeftShift"},  {305, "RightControl"},
            {306, "LeftControl"}, {307, "RightAlt"},   {308, "LeftAlt"},
        };
        for (int i = 0; i <= 9; ++i) out.emplace_back(48 + i, "Alpha" + std::to_string(i));
        // Codes are lower-case ASCII but names are upper-case: i = 2 gives 99, "C".
        for (int i = 0; i < 26; ++i) out.emplace_back(97 + i, std::string(1, static_cast<char>('A' + i)));
        // Starts at 1, so F1 is 282 and F12 is 293.
        for (int i = 1; i <= 12; ++i) out.emplace_back(281 + i, "F" + std::to_string(i));
        return out;
    }();
    return names;
}
