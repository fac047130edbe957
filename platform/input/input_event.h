#pragma once
// One raw input event as a presenter, a test or a bot feeds it in. Positions are screen pixels with
// the origin at the bottom left. The mouse is pointer -1; touches use their finger ids (0 and up).
#include <string>

#include "platform/input/key_code.h"
#include "platform/math/vector2.h"

namespace engine {

inline constexpr int kMousePointerId = -1;

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text, Screen };

    Kind kind = Kind::PointerMove;
    int pointerId = kMousePointerId;
    Vector2 position;
    KeyCode key = KeyCode::None;
    std::string text;           // Text: UTF-8 typed characters
    int width = 0, height = 0;  // Screen
    float dpi = 0;

    static InputEvent Pointer(Kind kind, int pointerId, Vector2 position) {
        InputEvent e;
        e.kind = kind;
        e.pointerId = pointerId;
        e.position = position;
        return e;
    }
    static InputEvent Key(Kind kind, KeyCode key) {
        InputEvent e;
        e.kind = kind;
        e.key = key;
        return e;
    }
    static InputEvent Typed(std::string utf8) {
        InputEvent e;
        e.kind = Kind::Text;
        e.text = std::move(utf8);
        return e;
    }
    static InputEvent ScreenChange(int width, int height, float dpi) {
        InputEvent e;
        e.kind = Kind::Screen;
        e.width = width;
        e.height = height;
        e.dpi = dpi;
        return e;
    }
};

}  // namespace engine
