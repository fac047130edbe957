/*
 * Maps a pointer's horizontal place to a value and shows that value through anchors. A press or
 * drag becomes a fraction of the slider's screen rect, then a value in the range, which is
 * constrained, stored and drawn before listeners are told. Values set from code join the same path
 * at SetValue.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"

namespace engine {

CLOCKRUN_DEFINE_OBJECT(Slider)

void Slider::Reflect(TypeBuilder<Slider>& t) {
    t.Field("minValue", &Slider::minValue_)
        .Field("maxValue", &Slider::maxValue_)
        .Field("wholeNumbers", &Slider::wholeNumbers_)
        .Field("value", &Slider::value_)
        .Field("fillRect", &Slider::fillRect_)
        .Field("handleRect", &Slider::handleRect_)
        .Field("onValueChanged", &Slider::onValueChanged);
}

void Slider::Awake() {
    Selectable::Awake();
    // Stored data may lie outside the range; it is corrected without invoking onValueChanged.
    value_ = Constrained(value_);
    UpdateVisuals();
}

float Slider::Constrained(float value) const {
    // Ordering the ends lets a reversed range work: from 10 down to 0, a value of 12 becomes 10.
    float v = Mathf::Clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    return wholeNumbers_ ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    // A range with equal ends has no fraction to compute, so the fill and handle go to the left
    // end.
    return maxValue_ == minValue_ ? 0.0f : Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetValue(float value) {
    float v = Constrained(value);
    // Compared after constraining, so with whole numbers a drag from 3 to 3.2 rounds back to 3 and
    // stays silent.
    if (v == value_) return;
    SetValueWithoutNotify(v);
    onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Constrained(value);
    UpdateVisuals();
}

void Slider::SetRange(float minValue, float maxValue) {
    minValue_ = minValue;
    maxValue_ = maxValue;
    SetValue(value_);
    // SetValue returns early when the value still fits, yet its fraction may differ: 5 is at 0.5
    // in 0 to 10 but at 0.25 in 0 to 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    SetValue(value_);
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

// Only the x anchors change, so the vertical layout of both rects is kept.
void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect_.Get()) {
        fill->SetAnchorMin({0, fill->anchorMin().y});
        fill->SetAnchorMax({t, fill->anchorMax().y});
    }
    if (RectTransform* handle = handleRect_.Get()) {
        handle->SetAnchorMin({t, handle->anchorMin().y});
        handle->SetAnchorMax({t, handle->anchorMax().y});
    }
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    RectTransform* own = GetComponent<RectTransform>();
    if (!own || !IsInteractable()) return;
    const Rect r = own->worldRect();
    if (r.width <= 0) return;
    // With the left edge at 100 and a width of 200, a pointer at 150 gives 0.25. The width check
    // above keeps this from dividing by zero.
    SetNormalizedValue((eventData.position.x - r.x) / r.width);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    // Sliding starts with the press, without waiting for the drag threshold.
    eventData.useDragThreshold = false;
    SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    SetFromPointer(eventData);
}

}  // namespace engine
