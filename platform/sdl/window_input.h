#pragma once
// Hands the presenter's window events to the engine: the mouse's left button and every finger go
// to the InputInjector as pointers (y flipped to the engine's bottom-left origin), keys and typed
// text as keys and text. What concerns the app rather than the game (closing, resizing, focus)
// comes back as WindowSignals. No SDL here, so tests drive it without a window.
#include <optional>
#include <vector>

#include "platform/input/key_code.h"
#include "platform/sdl/presenter_events.h"

namespace engine::sdl {

// KeyCode::None for keys the engine has no name for.
KeyCode ToKeyCode(Key key);

struct WindowSignals {
    bool quit = false;
    // The latest drawable size, when the window changed size.
    std::optional<Vector2> resized;
    // The latest focus change: false lost, true regained.
    std::optional<bool> focused;
};

// `drawableHeight` is the height the positions are measured in; a resize inside the batch changes
// it for the events after it. The right and middle mouse buttons and the wheel have no meaning in
// a touch game and are dropped: a right click must not press the primary pointer.
WindowSignals InjectWindowEvents(const std::vector<PresenterEvent>& events, float drawableHeight);

}  // namespace engine::sdl
