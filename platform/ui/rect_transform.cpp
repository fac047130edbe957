/*
 * Turns anchors, pivot, offset and size delta into a local rect and a Transform position. Place
 * does this for ordinary elements and DriveAsCanvas for a root canvas. Both remember the position
 * they settled on, which lets anchoredPosition() notice later moves of the Transform.
 */
#include "platform/ui/rect_transform.h"

#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_geometry.h"

namespace engine {

CLOCKRUN_DEFINE_OBJECT(RectTransform)

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("pivot", &RectTransform::pivot_)
        .Field("anchoredPosition", &RectTransform::anchoredPosition_)
        .Field("sizeDelta", &RectTransform::sizeDelta_)
        .Field("anchorToScreen", &RectTransform::anchorToScreen_);
}

// If the Transform's x or y differs from the last placement, the offset is derived from where it
// is now: local x 70 with the anchor reference at 50 gives 20.
Vector2 RectTransform::anchoredPosition() const {
    if (!placed_) return anchoredPosition_;
    const Vector3& p = transform().localPosition();
    if (p.x == lastLocal_.x && p.y == lastLocal_.y) return anchoredPosition_;
    return Vector2(p.x, p.y) - lastAnchorRef_;
}

void RectTransform::SetAnchoredPosition(const Vector2& v) {
    anchoredPosition_ = v;
    if (!placed_) return;
    lastLocal_ = lastAnchorRef_ + v;
    transform().SetLocalPosition({lastLocal_.x, lastLocal_.y, transform().localPosition().z});
}

void RectTransform::Stretch() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    SetAnchoredPosition({0, 0});
}

const Rect& RectTransform::Place(const Rect& parentRect) {
    const Vector2 span = anchorMax_ - anchorMin_;
    const Vector2 size = parentRect.size() * span + sizeDelta_;
    // For a parent rect from (-100, -50) sized 200 by 100, both anchors at (0, 1) give (-100, 50),
    // its top left corner.
    const Vector2 anchorRef = parentRect.min() + parentRect.size() * (anchorMin_ + span * pivot_);
    // Someone moved the Transform since the last placement: the element stays where it was put.
    anchoredPosition_ = anchoredPosition();
    // Replaced only after anchoredPosition() has used the old reference; the other order would
    // misread a moved Transform.
    lastAnchorRef_ = anchorRef;
    lastLocal_ = anchorRef + anchoredPosition_;
    placed_ = true;
    transform().SetLocalPosition({lastLocal_.x, lastLocal_.y, transform().localPosition().z});
    rect_ = Rect(-pivot_ * size, size);
    return rect_;
}

// Zero anchors and a zero reference make the anchored position equal the local position. The
// Transform itself is not written.
void RectTransform::DriveAsCanvas(const Vector2& size, const Vector2& localPosition) {
    anchorMin_ = anchorMax_ = {0, 0};
    pivot_ = {0.5f, 0.5f};
    sizeDelta_ = size;
    anchoredPosition_ = lastLocal_ = localPosition;
    lastAnchorRef_ = {0, 0};
    placed_ = true;
    rect_ = Rect(-pivot_ * size, size);
}

Rect RectTransform::rect() {
    // Called for its effect: it lays out the parents and this element, which refreshes `rect_`.
    FrameOf(gameObject());
    return rect_;
}

Rect RectTransform::worldRect() {
    worldRect_ = FrameOf(gameObject()).screenRect;
    return worldRect_;
}

}  // namespace engine
