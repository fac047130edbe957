#pragma once
// What the presenter reports from the window each frame, as plain values the engine's input and
// UI event system can take without touching SDL. Positions are in drawable pixels, origin top left.
#include <string>
#include <variant>

#include "platform/math/vector2.h"

namespace engine::sdl {

enum class Key {
    Other,
    Space,
    Escape,
    Enter,
    Backspace,
    Delete,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
};

// The mouse's buttons are pointers -1 (left), -2 (right) and -3 (middle); touch fingers take the
// smallest free id from 0 up while they stay down. Hovering reports moves of the left-button id.
inline constexpr int kMousePointerId = -1;

struct QuitRequested {};
// The new drawable size in pixels.
struct WindowResized {
    int width = 0;
    int height = 0;
};
struct FocusLost {};
struct FocusGained {};
struct PointerDown {
    int pointerId = kMousePointerId;
    Vector2 position;
};
struct PointerMove {
    int pointerId = kMousePointerId;
    Vector2 position;
};
struct PointerUp {
    int pointerId = kMousePointerId;
    Vector2 position;
};
// Positive y scrolls away from the user (up), positive x to the right.
struct MouseWheel {
    Vector2 delta;
};
struct KeyDown {
    Key key = Key::Other;
    bool repeat = false;
};
struct KeyUp {
    Key key = Key::Other;
};
struct TextInput {
    std::string utf8;
};

using PresenterEvent = std::variant<QuitRequested, WindowResized, FocusLost, FocusGained, PointerDown,
                                    PointerMove, PointerUp, MouseWheel, KeyDown, KeyUp, TextInput>;

}  // namespace engine::sdl
