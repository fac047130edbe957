#pragma once
// The layout rectangle of a UI object, a component next to its Transform: anchors in the parent's
// rect, a pivot, the pivot's offset from the anchors and the size beyond what the anchors span.
// Layout writes the result into the Transform, so moving or scaling the Transform (tweens) moves
// the element; the anchored position follows such moves. Rects ignore rotation (an Image draws
// turned by its z rotation about the pivot, but its rect and raycasts stay upright).
#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace engine {

class RectTransform final : public Component {
    CLOCKRUN_OBJECT(RectTransform, Component)
public:
    const Vector2& anchorMin() const { return anchorMin_; }
    const Vector2& anchorMax() const { return anchorMax_; }
    const Vector2& pivot() const { return pivot_; }
    const Vector2& sizeDelta() const { return sizeDelta_; }
    // The pivot's offset from the anchors' reference point, in the parent's units.
    Vector2 anchoredPosition() const;
    void SetAnchorMin(const Vector2& v) { anchorMin_ = v; }
    void SetAnchorMax(const Vector2& v) { anchorMax_ = v; }
    void SetAnchors(const Vector2& min, const Vector2& max) { anchorMin_ = min, anchorMax_ = max; }
    void SetPivot(const Vector2& v) { pivot_ = v; }
    void SetSizeDelta(const Vector2& v) { sizeDelta_ = v; }
    // Anchors on the whole screen instead of the parent's rect: a dim, a veil or a touch surface
    // that must cover the screen beside a canvas laid out as a column.
    bool anchorToScreen() const { return anchorToScreen_; }
    void SetAnchorToScreen(bool value) { anchorToScreen_ = value; }
    void SetAnchoredPosition(const Vector2& v);
    // Fills the parent: anchors at its corners, no offset, no extra size.
    void Stretch();

    // The rect in its own units relative to the pivot, and on the screen in pixels (origin bottom
    // left). Both lay out the chain of parents first, so they are right at any moment.
    Rect rect();
    Rect worldRect();
    // The screen rect from the last layout pass (what the event system raycast against).
    const Rect& lastWorldRect() const { return worldRect_; }

    // Layout plumbing: places the element in its parent's rect (parent units, relative to the
    // parent's pivot), writes its Transform's local position and returns its own rect.
    const Rect& Place(const Rect& parentRect);
    // A root canvas's rect is the screen's, set directly.
    void DriveAsCanvas(const Vector2& size, const Vector2& localPosition);
    void SetLastWorldRect(const Rect& r) { worldRect_ = r; }

    static void Reflect(TypeBuilder<RectTransform>& t);

private:
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};
    bool anchorToScreen_ = false;

    Rect rect_;
    Rect worldRect_;
    Vector2 lastAnchorRef_;  // the anchors' reference point at the last placement
    Vector2 lastLocal_;      // the local position that placement wrote
    bool placed_ = false;
};

}  // namespace engine
