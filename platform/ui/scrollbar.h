#pragma once
// A scrollbar: a handle that covers `size` of its track (the handle's parent rect) at `value`
// (0..1 along `direction`). Dragging the handle, or pressing the track, changes the value; a
// scroll view sets both to show how much of its content is in view and where.
#include "platform/core/enum_names.h"
#include "platform/events/callback_list.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"

namespace engine {

class Scrollbar final : public Behaviour, public IPointerDownHandler, public IDragHandler {
    CLOCKRUN_OBJECT(Scrollbar, Behaviour)
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> handleRect;
    Direction direction = Direction::BottomToTop;
    CallbackList<float> onValueChanged;

    float value() const { return value_; }
    float size() const { return size_; }
    // Clamped to 0..1; invokes onValueChanged when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    void SetSize(float size);
    int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

    static void Reflect(TypeBuilder<Scrollbar>& t);

protected:
    void Awake() override { UpdateHandle(); }

private:
    bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    // The value that puts the handle's centre at a screen point.
    float ValueAt(Vector2 screenPoint);
    void UpdateHandle();

    float value_ = 0;
    float size_ = 0.2f;
    float pressValue_ = 0;
};

}  // namespace engine

CLOCKRUN_ENUM_NAMES(engine::Scrollbar::Direction, {0, "LeftToRight"}, {1, "RightToLeft"}, {2, "BottomToTop"},
                    {3, "TopToBottom"})
