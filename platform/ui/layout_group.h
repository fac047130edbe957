#pragma once
// Automatic layout of a UI object's children: a horizontal or vertical layout group lines up its
// active children (those with a RectTransform and not ignoring layout) inside its rect less the
// padding, `spacing` apart, and places the block by `childAlignment`. With child size control on
// an axis the group sets the children's sizes on it (their preferred size; the whole inner rect
// across the line when force-expanded; the space left along the line shared by flexible weight);
// without it the children keep their own sizes. A LayoutElement beside a child overrides what the
// group reads of it. Layout runs whenever the UI is laid out, before the children are placed.
//
// Arithmetic along the line (a horizontal group; a vertical one is the same on y, from the top):
//   inner   = width - padding.left - padding.right
//   content = sum(child widths) + spacing * (children - 1)
//   start   = padding.left + (inner - content) * alignment.x   (0 left, 0.5 centre, 1 right)
// and across it each child sits at padding.top + (innerHeight - childHeight) * alignment.y.
#include "platform/math/math.h"
#include "platform/graphics/render_enum_names.h"
#include "platform/core/enum_names.h"
#include "platform/render/render_frame.h"
#include "platform/scene/behaviour.h"

namespace engine {

class GameObject;
class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
    static void Reflect(TypeBuilder<RectOffset>& t);
};

// (0, 0) for upper left, (1, 1) for lower right: how far into the free space a block goes.
Vector2 AlignmentFraction(TextAnchor anchor);

// What a layout group reads of a child instead of its current size: a negative preferred size
// means none; `flexibleWidth/Height` share the space left along the line.
class LayoutElement final : public Behaviour {
    CLOCKRUN_OBJECT(LayoutElement, Behaviour)
public:
    bool ignoreLayout = false;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = 0;
    float flexibleHeight = 0;
    static void Reflect(TypeBuilder<LayoutElement>& t);
};

// The size a layout asks for an object on an axis (0 is x, 1 is y): its LayoutElement's preferred
// size, else its layout group's content; else 0 when the layout sets its size on that axis (give
// it a LayoutElement), or its own size when it does not.
float PreferredSize(GameObject& object, int axis, bool sizeControlled);

class LayoutGroup : public Behaviour {
    CLOCKRUN_OBJECT(LayoutGroup, Behaviour)
public:
    RectOffset padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    // Places the children inside `rect` (this object's rect, relative to its pivot).
    void Arrange(const Rect& rect);
    // The size the children need, padding included.
    float PreferredContentSize(int axis);
    // 0 for a horizontal group (children along x), 1 for a vertical one.
    virtual int lineAxis() const = 0;

    static void Reflect(TypeBuilder<LayoutGroup>& t);
};

class HorizontalLayoutGroup final : public LayoutGroup {
    CLOCKRUN_OBJECT(HorizontalLayoutGroup, LayoutGroup)
public:
    int lineAxis() const override { return 0; }
};

class VerticalLayoutGroup final : public LayoutGroup {
    CLOCKRUN_OBJECT(VerticalLayoutGroup, LayoutGroup)
public:
    int lineAxis() const override { return 1; }
};

// Sizes its own RectTransform to its preferred size on the chosen axes (point anchors on them).
class ContentSizeFitter final : public Behaviour {
    CLOCKRUN_OBJECT(ContentSizeFitter, Behaviour)
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit(RectTransform& rect);
    static void Reflect(TypeBuilder<ContentSizeFitter>& t);
};

// Layout plumbing for the UI geometry: before `object` is placed, and once its rect is known.
void ApplySelfLayout(GameObject& object, RectTransform& rect);
void ApplyChildLayout(GameObject& object, const Rect& rect);

}  // namespace engine

CLOCKRUN_ENUM_NAMES(engine::ContentSizeFitter::FitMode, {0, "Unconstrained"}, {1, "PreferredSize"})
