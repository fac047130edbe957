/*
 * Works out where UI objects land on screen by passing a frame down the hierarchy: a rect in local
 * units, with the origin and scale that turn it into pixels. FrameOf climbs to the root, then
 * builds each level from its parent's frame through ChildFrame, which hands over to CanvasFrame at
 * the outermost canvas. These calls also write: they position canvas objects, apply layout and
 * store each RectTransform's last world rect, so a parent must be done before its children.
 */
#include "platform/ui/ui_geometry.h"

#include "platform/input/screen.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

namespace engine {
namespace {

// Matches the exact type only, which is what makes the static_cast valid.
RectTransform* RectOf(const GameObject& object) {
    for (const auto& c : object.components())
        if (&c->GetType() == &RectTransform::StaticType()) return static_cast<RectTransform*>(c.get());
    return nullptr;
}

Canvas* CanvasOn(const GameObject& object) {
    for (const auto& c : object.components())
        if (&c->GetType() == &Canvas::StaticType()) return static_cast<Canvas*>(c.get());
    return nullptr;
}

UiFrame ScreenFrame() {
    UiFrame f;
    f.rect = Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    f.Finish();
    return f;
}

// The whole screen in the units of a frame, relative to its origin.
Rect ScreenIn(const UiFrame& frame) {
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    const Vector2 scale{frame.scale.x != 0 ? frame.scale.x : 1e-6f, frame.scale.y != 0 ? frame.scale.y : 1e-6f};
    // Inverts pixel = origin + scale * point. With origin (400, 300) and scale 2 on an 800 by 600
    // screen, the result starts at (-200, -150) and measures 400 by 300.
    return Rect(-frame.origin / scale, screen / scale);
}

}  // namespace

void UiFrame::Finish() {
    // A negative scale swaps the corners, so the smaller and larger values are picked for each
    // axis separately.
    const Vector2 a = origin + scale * rect.min();
    const Vector2 b = origin + scale * rect.max();
    screenRect =
        Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

UiFrame CanvasFrame(Canvas& canvas) {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const float s = canvas.scaleFactor();
    const Vector2 size = canvas.size();
    const Vector2 centre{w / 2, h / 2};
    Transform& t = canvas.transform();
    // The canvas object sits at the screen's centre at the canvas scale, so a UI object's world
    // position is its pivot in screen pixels.
    t.SetPosition({centre.x, centre.y, 0});
    t.SetLocalScale({s, s, 1});
    UiFrame f;
    f.rect = Rect(-size * 0.5f, size);
    f.origin = centre;
    f.scale = {s, s};
    f.inCanvas = true;
    f.Finish();
    if (RectTransform* rt = RectOf(canvas.gameObject())) {
        // Has to follow SetPosition above, since it passes on the local position which that call
        // sets.
        rt->DriveAsCanvas(size, Vector2(t.localPosition().x, t.localPosition().y));
        rt->SetLastWorldRect(f.screenRect);
    }
    return f;
}

UiFrame ChildFrame(const UiFrame& parent, GameObject& child) {
    // Only the outermost canvas starts a new frame; one nested inside another is placed like any
    // other child.
    if (!parent.inCanvas)
        if (Canvas* canvas = CanvasOn(child)) return CanvasFrame(*canvas);
    Transform& t = child.transform();
    RectTransform* rt = RectOf(child);
    UiFrame f;
    f.inCanvas = parent.inCanvas;
    // Self layout comes before Place, and the local position is read after both, so whatever they
    // change counts in this frame.
    if (rt) ApplySelfLayout(child, *rt);
    Rect placed = rt ? rt->Place(rt->anchorToScreen() ? ScreenIn(parent) : parent.rect) : Rect();
    const Vector3& p = t.localPosition();
    const Vector3& s = t.localScale();
    const Vector2 local{p.x, p.y};
    // The tiny substitute only guards the division below; f.scale keeps a true zero, so such an
    // object collapses to a point on screen.
    const Vector2 scale{s.x != 0 ? s.x : 1e-6f, s.y != 0 ? s.y : 1e-6f};
    // With the parent's origin at 400 and scale 2, a local x of 50 lands at pixel 500.
    f.origin = parent.origin + parent.scale * local;
    f.scale = parent.scale * Vector2(s.x, s.y);
    // Without a RectTransform the parent's rect carries on, seen from this object's origin.
    f.rect = rt ? placed : Rect((parent.rect.min() - local) / scale, parent.rect.size() / scale);
    f.Finish();
    if (rt) {
        rt->SetLastWorldRect(f.screenRect);
        // Needs this object's finished rect, and has to run before the children's own frames are
        // computed.
        ApplyChildLayout(child, f.rect);
    }
    return f;
}

UiFrame FrameOf(GameObject& object) {
    Transform* parent = object.transform().parent();
    if (!parent) {
        if (Canvas* canvas = CanvasOn(object)) return CanvasFrame(*canvas);
        return ChildFrame(ScreenFrame(), object);
    }
    // The parent's frame is computed afresh on each call, so the cost grows with depth, but the
    // ancestors' layout is applied before this object is placed.
    return ChildFrame(FrameOf(parent->gameObject()), object);
}

}  // namespace engine
