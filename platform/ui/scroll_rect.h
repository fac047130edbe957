#pragma once
// A scroll view: its content (a RectTransform inside the viewport, usually under a RectMask) moves
// with a drag, glides on after release with inertia (its speed falls to decelerationRate of itself
// each second), and stays within its ends: clamped hard, or elastic (it may be pulled past an end
// while dragged and springs back in about `elasticity` seconds). Content smaller than the view
// rests at the view's top left. Scrollbars show how much is in view and where, and scroll it when
// dragged. It runs on unscaled time, so it scrolls in paused menus.
//
// normalizedPosition: x 0 at the content's left end, 1 at its right; y 0 at the bottom, 1 at the
// top (a list scrolled to its start has y = 1).
#include "platform/core/enum_names.h"
#include "platform/events/callback_list.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"

namespace engine {

class Scrollbar;

class ScrollRect final : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    CLOCKRUN_OBJECT(ScrollRect, Behaviour)
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // empty: this object's own rect
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    CallbackList<Vector2> onValueChanged;

    Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedAxis(0, x); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedAxis(1, y); }
    // Content units per second.
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    static void Reflect(TypeBuilder<ScrollRect>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Geometry {
        Rect view, content;  // screen pixels
        float scale = 1;     // screen pixels per unit of the content's parent
    };
    bool Measure(Geometry& g);
    static Vector2 NormalizedPosition(const Geometry& g);
    // How far (content units) the content must move to be back within its ends.
    Vector2 Overshoot(const Geometry& g) const;
    void MoveContent(Vector2 delta);
    void SetNormalizedAxis(int axis, float value);
    void UpdateScrollbars(const Geometry& g);
    void OnHorizontalScrollbar(float value) { SetNormalizedAxis(0, value); }
    void OnVerticalScrollbar(float value) { SetNormalizedAxis(1, value); }

    bool dragging_ = false;
    Vector2 velocity_;
    Vector2 pointerStart_;  // screen pixels
    Vector2 contentStart_;  // the content's anchored position at the drag's start
    Vector2 previousPosition_;
    bool hasPrevious_ = false;
    bool updatingBars_ = false;
};

}  // namespace engine

CLOCKRUN_ENUM_NAMES(engine::ScrollRect::MovementType, {0, "Unrestricted"}, {1, "Elastic"}, {2, "Clamped"})
