#pragma once
// Feeds input into the engine: the presenter turns window events into these calls, and headless
// runs, tests, bots and scripts call them directly. Every call queues an event that the next frame's
// input step applies, in call order. Positions are screen pixels with the origin at the bottom left
// (a presenter with a top-left window origin passes height - y). The mouse is pointer kMousePointerId.
#include <string_view>

#include "platform/input/input_event.h"

namespace engine {

class InputInjector {
public:
    static void PointerDown(int pointerId, Vector2 screenPosition);
    static void PointerMove(int pointerId, Vector2 screenPosition);
    static void PointerUp(int pointerId, Vector2 screenPosition);
    // Up at the pointer's last known position.
    static void PointerUp(int pointerId);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    // Typed characters (UTF-8), as a text-input event delivers them.
    static void Text(std::string_view utf8);
    static void SetScreen(int width, int height, float dpi);

    // Queues any event, `framesLater` frames after the next one.
    static void Inject(InputEvent event, int framesLater = 0);
};

}  // namespace engine
