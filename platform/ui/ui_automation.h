#pragma once
// Drives the UI the way a finger would, for bots, scripts and tests: clicks land at the centre of
// an element's screen rect as a press on the next frame and a release on the frame after, so the
// event system decides what they hit, exactly as for real input.
#include <string_view>

#include "platform/input/input_event.h"
#include "platform/math/vector2.h"

namespace engine {

class GameObject;

class UiAutomation {
public:
    // False (with a warning) when the object is inactive or has no on-screen rect.
    static bool Click(GameObject& object, int pointerId = kMousePointerId);
    // By hierarchy path, "Canvas/Menu/StartButton": the first name is a root object of a loaded scene.
    static bool Click(std::string_view path, int pointerId = kMousePointerId);
    // The active object at the path, or null.
    static GameObject* Find(std::string_view path);

    // A press and release at a screen point (down next frame, up the frame after).
    static void Tap(Vector2 screenPosition, int pointerId = kMousePointerId);
    // Down at `from` on the next frame, moving in a straight line over `frames` frames, up at `to`.
    static void Drag(Vector2 from, Vector2 to, int frames, int pointerId = kMousePointerId);
};

}  // namespace engine
