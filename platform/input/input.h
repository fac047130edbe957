#pragma once
// Polled input for game code, in the usual engine's shape: the primary pointer (the mouse, or the
// first finger down) as mouse button 0 with its position, keys, touches and the text typed this frame.
// "Down"/"Up" answers last exactly one frame: the frame whose input step applied the event.
#include <string>

#include "platform/input/key_code.h"
#include "platform/math/vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen pixels, origin bottom left
    Vector2 deltaPosition;  // moved since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Only button 0 exists: the primary pointer.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // Screen pixels, origin at the bottom left.
    static Vector2 mousePosition();

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();
    // UTF-8 text typed this frame.
    static const std::string& inputString();

    // Fingers on the screen this frame (those lifted this frame too, with phase Ended).
    static int touchCount();
    static Touch GetTouch(int index);
};

}  // namespace engine
