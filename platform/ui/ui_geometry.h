#pragma once
// Where a UI object sits on the screen: its rect in its own units plus the screen position and scale
// of its origin, computed down from its root canvas. Objects without a RectTransform inside a canvas
// pass their parent's rect through (offset by their own Transform).
#include "platform/math/math.h"

namespace engine {

class Canvas;
class GameObject;

struct UiFrame {
    Rect rect;       // in the object's own units, relative to its origin
    Vector2 origin;  // screen pixels
    Vector2 scale{1, 1};
    bool inCanvas = false;
    Rect screenRect;  // the rect in screen pixels, origin bottom left

    // Computes screenRect from the others.
    void Finish();
};

// The frame of a root canvas: the whole screen in canvas units (the screen divided by its scale).
UiFrame CanvasFrame(Canvas& canvas);
// Places `child` under its parent's frame.
UiFrame ChildFrame(const UiFrame& parent, GameObject& child);
// Lays out the chain from the root canvas down to `object`. Outside any canvas the parent is the
// screen at scale 1.
UiFrame FrameOf(GameObject& object);

}  // namespace engine
