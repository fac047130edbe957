/*
 * Scrolls a content rect behind a view by dragging, gliding or scrollbars. Each operation measures
 * both rects on the screen, works out a shift in the content's parent units and applies it through
 * the anchored position. Measurements go stale once the content moves, so the code measures again
 * before relying on them. OnDrag places the content while the finger is down; LateUpdate then
 * tracks its speed, and after release uses that speed to glide or springs the content back.
 * LateUpdate also refreshes the scrollbars and reports movement.
 */
#include "platform/ui/scroll_rect.h"

#include <cmath>

#include "platform/core/time.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/ui_geometry.h"

namespace engine {

CLOCKRUN_DEFINE_OBJECT(ScrollRect)

void ScrollRect::Reflect(TypeBuilder<ScrollRect>& t) {
    t.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollRect::verticalScrollbar)
        .Field("onValueChanged", &ScrollRect::onValueChanged)
        .Method("StopMovement", &ScrollRect::StopMovement)
        .Method("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition)
        .Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
}

namespace {
float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Past an end the content follows the finger less and less: never more than the view's length.
float RubberBand(float overshoot, float viewSize) {
    // Also keeps the division below from hitting zero.
    if (viewSize <= 0) return 0;
    // Keeps the sign of the overshoot. With a view of 200, a pull of 100 shows as about 43: (1 - 1
    // / 1.275) * 200.
    return (1 - 1 / (std::abs(overshoot) * 0.55f / viewSize + 1)) * viewSize * (overshoot < 0 ? -1.0f : 1.0f);
}
}  // namespace

// Fills `g` with screen rects and the scale that converts screen pixels to the content's parent
// units. Without a viewport this object's own rect serves as the view. On false, `g` must not be
// used.
bool ScrollRect::Measure(Geometry& g) {
    RectTransform* c = content.Get();
    if (!c) return false;
    RectTransform* view = viewport.Get();
    if (!view) view = GetComponent<RectTransform>();
    if (!view) return false;
    g.view = view->worldRect();
    g.content = c->worldRect();
    Transform* parent = c->transform().parent();
    g.scale = parent ? FrameOf(parent->gameObject()).scale.y : 1.0f;
    // Other methods divide by the scale, so it must not be zero.
    if (g.scale == 0) g.scale = 1;
    return true;
}

// Returns the shift that would bring the content back within its ends, not the distance it has
// strayed: content starting 20 pixels right of the view's left edge at scale 2 gives x = -10. Axes
// with scrolling turned off stay at zero.
Vector2 ScrollRect::Overshoot(const Geometry& g) const {
    Vector2 out;
    const bool enabled[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!enabled[a]) continue;
        const float cMin = Axis(g.content.min(), a), cMax = Axis(g.content.max(), a);
        const float vMin = Axis(g.view.min(), a), vMax = Axis(g.view.max(), a);
        float off = 0;
        if (cMax - cMin <= vMax - vMin) off = a == 0 ? vMin - cMin : vMax - cMax;  // rests at the top left
        else if (a == 0 ? cMin > vMin : cMax < vMax) off = a == 0 ? vMin - cMin : vMax - cMax;
        else if (a == 0 ? cMax < vMax : cMin > vMin) off = a == 0 ? vMax - cMax : vMin - cMin;
        Axis(out, a) = off / g.scale;
    }
    return out;
}

void ScrollRect::MoveContent(Vector2 delta) {
    if (RectTransform* c = content.Get()) c->SetAnchoredPosition(c->anchoredPosition() + delta);
}

Vector2 ScrollRect::normalizedPosition() {
    Geometry g;
    return Measure(g) ? NormalizedPosition(g) : Vector2{0, 1};
}

// 0 is left or bottom and 1 is right or top. Content that fits the view reports (0, 1), its
// resting place at the top left. Values leave the 0 to 1 range while the content is pulled past an
// end.
Vector2 ScrollRect::NormalizedPosition(const Geometry& g) {
    Vector2 out{0, 1};
    for (int a = 0; a < 2; ++a) {
        const float cSize = Axis(g.content.size(), a), vSize = Axis(g.view.size(), a);
        if (cSize > vSize) Axis(out, a) = (Axis(g.view.min(), a) - Axis(g.content.min(), a)) / (cSize - vSize);
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedAxis(0, position.x);
    SetNormalizedAxis(1, position.y);
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
    Geometry g;
    if (!Measure(g)) return;
    const float cSize = Axis(g.content.size(), axis), vSize = Axis(g.view.size(), axis);
    if (cSize <= vSize) return;
    // With content of 500 and a view of 200 there are 300 to scroll, so 0.5 puts the content's
    // start 150 before the view's. The value is not clamped.
    const float wantedMin = Axis(g.view.min(), axis) - value * (cSize - vSize);
    Vector2 delta;
    Axis(delta, axis) = (wantedMin - Axis(g.content.min(), axis)) / g.scale;
    MoveContent(delta);
    // Measured again because the content has just moved. The flag stops this from re-entering
    // UpdateScrollbars while the bars are being set.
    if (!updatingBars_ && Measure(g)) UpdateScrollbars(g);
}

void ScrollRect::UpdateScrollbars(const Geometry& g) {
    updatingBars_ = true;
    const Ref<Scrollbar> bars[2] = {horizontalScrollbar, verticalScrollbar};
    const Vector2 position = NormalizedPosition(g);  // g was measured just now
    for (int a = 0; a < 2; ++a) {
        Scrollbar* bar = bars[a].Get();
        if (!bar) continue;
        const float cSize = Axis(g.content.size(), a), vSize = Axis(g.view.size(), a);
        // The handle shows the visible share: a view of 200 over content of 500 gives 0.4. Shorter
        // content gives a full bar.
        bar->SetSize(cSize > 0 ? std::min(1.0f, vSize / cSize) : 1.0f);
        // Setting the value without notifying keeps the bar from scrolling the content in
        // response.
        bar->SetValueWithoutNotify(Axis(position, a));
    }
    updatingBars_ = false;
}

// Listens to the bars assigned at this moment, so they need to be set before the component is
// enabled.
void ScrollRect::OnEnable() {
    if (Scrollbar* bar = horizontalScrollbar.Get()) bar->onValueChanged.AddListener(this, &ScrollRect::OnHorizontalScrollbar);
    if (Scrollbar* bar = verticalScrollbar.Get()) bar->onValueChanged.AddListener(this, &ScrollRect::OnVerticalScrollbar);
}

void ScrollRect::OnDisable() {
    if (Scrollbar* bar = horizontalScrollbar.Get()) bar->onValueChanged.RemoveListener(this, &ScrollRect::OnHorizontalScrollbar);
    if (Scrollbar* bar = verticalScrollbar.Get()) bar->onValueChanged.RemoveListener(this, &ScrollRect::OnVerticalScrollbar);
    // Ends the drag and the glide, so neither resumes when the component is enabled again.
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* c = content.Get();
    if (!c) return;
    dragging_ = true;
    // Catching gliding content stops it at once.
    velocity_ = {};
    // From the press: the content stays under the finger, the drag threshold included.
    pointerStart_ = eventData.pressPosition;
    contentStart_ = c->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* c = content.Get();
    Geometry g;
    if (!dragging_ || !c || !Measure(g)) return;
    // Computed from the start of the drag rather than from the last position, so the rubber band's
    // corrections do not pile up from event to event. At scale 2 a finger moved by 60 pixels moves
    // the content by 30.
    Vector2 target = contentStart_;
    const Vector2 moved = (eventData.position - pointerStart_) / g.scale;
    if (horizontal) target.x += moved.x;
    if (vertical) target.y += moved.y;
    c->SetAnchoredPosition(target);
    if (movementType == MovementType::Unrestricted || !Measure(g)) return;
    const Vector2 over = Overshoot(g);
    if (movementType == MovementType::Clamped) return MoveContent(over);
    // Elastic: back within the ends, then out again by the rubber band's share of the pull.
    const Vector2 viewSize = g.view.size() / g.scale;
    // `over` points back inside, so subtracting its rubber-banded part leaves that much sticking
    // out: a correction of 100 in a view of 200 moves back about 57 and leaves 43.
    MoveContent(over - Vector2(RubberBand(over.x, viewSize.x), RubberBand(over.y, viewSize.y)));
}

// The velocity is kept, for LateUpdate to glide on.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    Geometry g;
    if (!c || !Measure(g)) return;
    const float dt = Time::unscaledDeltaTime();
    if (!dragging_ && dt > 0) {
        const Vector2 over = Overshoot(g);
        Vector2 move;
        for (int a = 0; a < 2; ++a) {
            const float o = Axis(over, a);
            if (o != 0 && movementType == MovementType::Elastic) {
                // Springs back: most of the way in `elasticity` seconds, exactly at the end.
                const float step = std::abs(o) < 0.5f ? o : o * (1 - std::exp(-dt * 4 / std::max(elasticity, 1e-3f)));
                // An offset under half a unit is closed in one step, since the exponential alone
                // would only approach the end. Over `elasticity` seconds the spring removes 1 -
                // e^-4, about 98% of the offset.
                Axis(move, a) = step;
                Axis(velocity_, a) = 0;
            } else if (o != 0 && movementType == MovementType::Clamped) {
                Axis(move, a) = o;
                Axis(velocity_, a) = 0;
            } else if (inertia) {
                float& v = Axis(velocity_, a);
                // Raising the rate to `dt` makes the slowdown independent of the frame rate: at a
                // rate of 0.1, a speed of 1000 falls to 100 after one second. Speeds below 1 are
                // cut to zero so that the glide ends.
                v *= std::pow(decelerationRate, dt);
                if (std::abs(v) < 1) v = 0;
                Axis(move, a) = v * dt;
            } else {
                Axis(velocity_, a) = 0;
            }
        }
        MoveContent(move);
        // Gliding into an end: a clamped view stops there at once.
        if (movementType == MovementType::Clamped && Measure(g)) {
            const Vector2 over2 = Overshoot(g);
            if (over2.x != 0) velocity_.x = 0;
            if (over2.y != 0) velocity_.y = 0;
            MoveContent(over2);
        }
    }
    const Vector2 after = c->anchoredPosition();
    // Compares with the previous frame, so moves made by drags, scrollbars or other code count
    // too. The first update always counts as a move.
    const bool moved = !hasPrevious_ || after != previousPosition_;
    if (dragging_ && inertia && dt > 0 && hasPrevious_) {
        const Vector2 measured = (after - previousPosition_) / dt;
        // Blends in the measured speed gradually, so one uneven frame does not decide the glide: a
        // frame of 0.02 seconds contributes 20%.
        velocity_ = Vector2::Lerp(velocity_, measured, std::min(1.0f, dt * 10));
    }
    previousPosition_ = after;
    hasPrevious_ = true;
    // The bars are brought up to date before listeners hear of the move.
    if (Measure(g)) UpdateScrollbars(g);
    if (moved) onValueChanged.Invoke(normalizedPosition());
}

}  // namespace engine
