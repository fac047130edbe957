#pragma once
// Keyboard keys, numbered like the usual engine's key codes (letters and digits are their ASCII
// codes), with names for scripts and presenters ("Escape", "A", "Alpha1", "LeftArrow").
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/enum_names.h"

namespace engine {

// clang-format off
enum class KeyCode : int {
    None = 0,
    Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    KeypadEnter = 271,
    UpArrow = 273, DownArrow, RightArrow, LeftArrow, Insert, Home, End, PageUp, PageDown,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    RightShift = 303, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt,
};
// clang-format on

// Every key code is below this, so key state fits a bitset.
inline constexpr int kKeyCodeCount = 512;

// "None" for a value without a name; KeyCode::None for an unknown name.
std::string_view KeyCodeName(KeyCode key);
KeyCode KeyCodeFromName(std::string_view name);

}  // namespace engine

// Key names for game data, generated in key_code.cpp.
template <>
struct engine::EnumNames<engine::KeyCode> {
    static const std::vector<std::pair<int, std::string>>& Get();
};
