/*
 * Maps value and size to the handle's anchors, and pointer positions back to a value. Setting
 * either one clamps it and moves the handle at once, and pointer input goes through SetValue, so
 * listeners hear of it. A drag is measured from the value stored at the press, so OnPointerDown
 * has to come before OnDrag.
 */
#include "platform/ui/scrollbar.h"

#include <algorithm>

#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"

namespace engine {

CLOCKRUN_DEFINE_OBJECT(Scrollbar)

void Scrollbar::Reflect(TypeBuilder<Scrollbar>& t) {
    t.Field("handleRect", &Scrollbar::handleRect)
        .Field("direction", &Scrollbar::direction)
        .Field("value", &Scrollbar::value_)
        .Field("size", &Scrollbar::size_)
        .Field("onValueChanged", &Scrollbar::onValueChanged)
        .Method("SetValue", &Scrollbar::SetValue);
}

void Scrollbar::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compared after clamping, so asking for 1.3 when the value is already 1 invokes nothing.
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    UpdateHandle();
}

void Scrollbar::SetSize(float size) {
    size_ = std::clamp(size, 0.0f, 1.0f);
    UpdateHandle();
}

void Scrollbar::UpdateHandle() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    const int a = axis();
    const float position = reversed() ? 1 - value_ : value_;
    // The start travels over only the part of the track the handle leaves free: value 0.5 with
    // size 0.2 gives anchors 0.4 to 0.6, and value 1 ends exactly at 1.
    const float start = position * (1 - size_);
    Vector2 min{0, 0}, max{1, 1};
    (a == 0 ? min.x : min.y) = start;
    (a == 0 ? max.x : max.y) = start + size_;
    handle->SetAnchors(min, max);
    handle->SetSizeDelta({0, 0});
    handle->SetAnchoredPosition({0, 0});
}

float Scrollbar::ValueAt(Vector2 screenPoint) {
    RectTransform* handle = handleRect.Get();
    Transform* parent = handle ? handle->transform().parent() : nullptr;
    auto* track = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    if (!track) return value_;
    const Rect r = track->worldRect();
    const int a = axis();
    const float length = (a == 0 ? r.width : r.height) * (1 - size_);
    // A handle as long as its track has no travel; keeping the value also avoids dividing by zero.
    if (length <= 0) return value_;
    const float handleHalf = (a == 0 ? r.width : r.height) * size_ * 0.5f;
    // On a 200 pixel track with size 0.2, a point 100 pixels in gives (100 - 20) / 160 = 0.5.
    // Points near the ends fall outside 0..1 and are left for SetValue to clamp.
    const float along = (a == 0 ? screenPoint.x - r.x : screenPoint.y - r.y) - handleHalf;
    const float t = along / length;
    return reversed() ? 1 - t : t;
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    RectTransform* handle = handleRect.Get();
    // Pressed on the track beside the handle: the handle jumps there; on the handle it stays.
    if (handle && !handle->worldRect().Contains(eventData.position)) SetValue(ValueAt(eventData.position));
    // Read after the possible jump, so a following drag continues from the new value.
    pressValue_ = value_;
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    // The half-handle offset cancels in the difference, so the handle keeps its grip point under
    // the pointer instead of centring on it.
    const float now = ValueAt(eventData.position), then = ValueAt(eventData.pressPosition);
    SetValue(pressValue_ + (now - then));
}

}  // namespace engine
