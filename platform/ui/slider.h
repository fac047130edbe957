#pragma once
// A value between minValue and maxValue picked by pressing or dragging along the slider's rect
// (left to right). The fill rect's right anchor and the handle's anchors follow the value.
#include "platform/events/callback_list.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace engine {

class Slider final : public Selectable, public IDragHandler {
    CLOCKRUN_OBJECT(Slider, Selectable)
public:
    CallbackList<float> onValueChanged;

    float value() const { return value_; }
    // Clamped (and rounded with wholeNumbers); invokes onValueChanged when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float normalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(Mathf::Lerp(minValue_, maxValue_, t)); }
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void SetRange(float minValue, float maxValue);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);
    RectTransform* fillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

    static void Reflect(TypeBuilder<Slider>& t);

protected:
    void Awake() override;

private:
    float Constrained(float value) const;
    void SetFromPointer(const PointerEventData& eventData);
    void UpdateVisuals();

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
};

}  // namespace engine
