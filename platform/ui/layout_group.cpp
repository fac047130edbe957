/*
 * Sizes and places the children of a layout group by writing to their RectTransforms.
 * ApplySelfLayout runs before an object is placed and ApplyChildLayout once its rect is known;
 * each does nothing when the object lacks the matching enabled component. Sizes are gathered from
 * the bottom up: PreferredSize tries a LayoutElement, then a nested group, whose
 * PreferredContentSize calls PreferredSize on its own children. Arrange works downwards, dividing
 * a known rect among the children. No sizes are kept between calls, so each call reads the tree as
 * it stands.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>
#include <vector>

#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

namespace engine {

CLOCKRUN_DEFINE_OBJECT(LayoutElement)
CLOCKRUN_DEFINE_OBJECT(LayoutGroup)
CLOCKRUN_DEFINE_OBJECT(HorizontalLayoutGroup)
CLOCKRUN_DEFINE_OBJECT(VerticalLayoutGroup)
CLOCKRUN_DEFINE_OBJECT(ContentSizeFitter)

void RectOffset::Reflect(TypeBuilder<RectOffset>& t) {
    t.Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
}

void LayoutElement::Reflect(TypeBuilder<LayoutElement>& t) {
    t.Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

void LayoutGroup::Reflect(TypeBuilder<LayoutGroup>& t) {
    t.Field("padding", &LayoutGroup::padding)
        .Field("spacing", &LayoutGroup::spacing)
        .Field("childAlignment", &LayoutGroup::childAlignment)
        .Field("childControlWidth", &LayoutGroup::childControlWidth)
        .Field("childControlHeight", &LayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &LayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &LayoutGroup::childForceExpandHeight);
}

void ContentSizeFitter::Reflect(TypeBuilder<ContentSizeFitter>& t) {
    t.Field("horizontalFit", &ContentSizeFitter::horizontalFit).Field("verticalFit", &ContentSizeFitter::verticalFit);
}

// Relies on TextAnchor being numbered row by row from the upper left, three to a row: value 5
// gives column 2 and row 1, so (1, 0.5), the right edge at middle height.
Vector2 AlignmentFraction(TextAnchor anchor) {
    const int i = static_cast<int>(anchor);
    return {(i % 3) * 0.5f, (i / 3) * 0.5f};
}

namespace {

// Returns the first enabled component of the type, so a disabled LayoutElement or LayoutGroup
// counts as absent.
template <typename T>
T* Find(const GameObject& object) {
    for (const auto& c : object.components())
        if (c->enabled() && c->GetType().IsA(T::StaticType())) return static_cast<T*>(c.get());
    return nullptr;
}

float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// `element` may be null; `rect` never is, because LaidOutChildren skips children without one.
struct Child {
    RectTransform* rect;
    LayoutElement* element;
};

// Keeps the order of the Transform's children, which becomes the order along the line. Measuring
// and arranging both use this list, so they agree on which children count.
std::vector<Child> LaidOutChildren(const GameObject& parent) {
    std::vector<Child> out;
    for (Transform* t : parent.transform().children()) {
        GameObject& child = t->gameObject();
        if (!child.activeSelf()) continue;
        auto* rect = Find<RectTransform>(child);
        auto* element = Find<LayoutElement>(child);
        if (!rect || (element && element->ignoreLayout)) continue;
        out.push_back({rect, element});
    }
    return out;
}

// The child's size as it stands: what its anchors span of `parentSize` plus its size delta.
float OwnSize(const RectTransform& rect, const Vector2& parentSize, int axis) {
    return Axis(rect.anchorMax() - rect.anchorMin(), axis) * Axis(parentSize, axis) + Axis(rect.sizeDelta(), axis);
}

// Force expand raises the weight to at least 1, so children without a LayoutElement share the free
// space too, while a larger weight keeps its advantage.
float Flexible(const Child& c, int axis, bool forceExpand) {
    float flexible = c.element ? (axis == 0 ? c.element->flexibleWidth : c.element->flexibleHeight) : 0;
    return forceExpand ? std::max(flexible, 1.0f) : flexible;
}

}  // namespace

float PreferredSize(GameObject& object, int axis, bool sizeControlled) {
    if (auto* element = Find<LayoutElement>(object)) {
        const float preferred = axis == 0 ? element->preferredWidth : element->preferredHeight;
        // Zero is a valid preferred size; a negative one falls through to the group or the
        // object's own size.
        if (preferred >= 0) return preferred;
    }
    if (auto* group = Find<LayoutGroup>(object)) return group->PreferredContentSize(axis);
    if (sizeControlled) return 0;
    auto* rect = Find<RectTransform>(object);
    return rect ? Axis(rect->sizeDelta(), axis) : 0;
}

// Along the line the sizes add up; across it the largest child decides. Three children 50 wide, 10
// apart, with 5 of padding on either side need 150 + 20 + 10 = 180.
float LayoutGroup::PreferredContentSize(int axis) {
    const std::vector<Child> children = LaidOutChildren(gameObject());
    const bool controlled = axis == 0 ? childControlWidth : childControlHeight;
    float size = 0;
    for (const Child& c : children) {
        const float s = PreferredSize(c.rect->gameObject(), axis, controlled);
        size = axis == lineAxis() ? size + s : std::max(size, s);
    }
    if (axis == lineAxis() && children.size() > 1) size += spacing * static_cast<float>(children.size() - 1);
    return size + (axis == 0 ? padding.horizontal() : padding.vertical());
}

// Works in two stages: every size and offset is computed first, then written to the children. An
// empty group returns early, which also keeps `n - 1` below from wrapping round.
void LayoutGroup::Arrange(const Rect& rect) {
    const std::vector<Child> children = LaidOutChildren(gameObject());
    if (children.empty()) return;
    const size_t n = children.size();
    const int line = lineAxis(), cross = 1 - line;
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    // Offsets from the top left corner, growing right and down.
    const float padStart[2] = {padding.left, padding.top};
    const float inner[2] = {rect.width - padding.horizontal(), rect.height - padding.vertical()};
    const Vector2 align = AlignmentFraction(childAlignment);
    const float alignment[2] = {align.x, align.y};

    std::vector<float> size[2], offset[2];
    for (int axis = 0; axis < 2; ++axis) {
        size[axis].resize(n);
        offset[axis].resize(n);
        for (size_t i = 0; i < n; ++i) {
            const Child& c = children[i];
            // A child that keeps its size is measured against the full rect, padding included,
            // because its anchors may still span part of the parent. Once arranged, its anchors
            // are a single point and its size delta alone is its size.
            size[axis][i] = control[axis] ? PreferredSize(c.rect->gameObject(), axis, true)
                                          : OwnSize(*c.rect, rect.size(), axis);
        }
    }

    // Along the line: the space left goes to flexible children, or to the slots when the group
    // expands children it does not size; what is still free places the block by its alignment.
    float content = spacing * static_cast<float>(n - 1);
    for (float s : size[line]) content += s;
    // Negative when the children do not fit. They are not shrunk: the alignment below then spreads
    // the overflow, so -40 with centre alignment starts the block 20 before the padding edge.
    float free = inner[line] - content;
    std::vector<float> slotExtra(n, 0.0f);
    if (free > 0) {
        float totalFlexible = 0;
        for (const Child& c : children) totalFlexible += Flexible(c, line, expand[line]);
        if (control[line] && totalFlexible > 0) {
            // Shares by weight on top of the preferred size: 100 free with weights 1 and 3 adds 25
            // and 75. Using up the free space leaves the alignment nothing to shift.
            for (size_t i = 0; i < n; ++i) size[line][i] += free * Flexible(children[i], line, expand[line]) / totalFlexible;
            free = 0;
        } else if (!control[line] && expand[line]) {
            // The children keep their sizes here and their slots grow equally: 90 free among three
            // children gives each slot 30 more.
            for (size_t i = 0; i < n; ++i) slotExtra[i] = free / static_cast<float>(n);
            free = 0;
        }
    }
    float at = padStart[line] + free * alignment[line];
    for (size_t i = 0; i < n; ++i) {
        // Inside a widened slot the child sits by the group's alignment, so 30 extra with centre
        // alignment puts it 15 in.
        offset[line][i] = at + slotExtra[i] * alignment[line];
        at += size[line][i] + slotExtra[i] + spacing;
    }

    // Across the line each child on its own.
    for (size_t i = 0; i < n; ++i) {
        // Replaces the preferred size, so every child fills the inner rect across the line and the
        // offset below comes to the padding alone.
        if (control[cross] && expand[cross]) size[cross][i] = inner[cross];
        offset[cross][i] = padStart[cross] + (inner[cross] - size[cross][i]) * alignment[cross];
    }

    for (size_t i = 0; i < n; ++i) {
        RectTransform& r = *children[i].rect;
        const Vector2 s{size[0][i], size[1][i]};
        const Vector2 p = r.pivot();
        // Point anchors at the parent's top left corner make the size delta the whole size and let
        // the offsets be used directly.
        r.SetAnchors({0, 1}, {0, 1});
        r.SetSizeDelta(s);
        // Turns a top left offset into a pivot position, with y negated because UI y grows
        // upwards. For offset 10, size 40 and pivot 0.5 on both axes, the result is (30, -30).
        r.SetAnchoredPosition({offset[0][i] + s.x * p.x, -(offset[1][i] + s.y * (1 - p.y))});
    }
}

// An axis left unconstrained keeps its size delta. So does a fitted axis with neither a preferred
// size nor a group, since PreferredSize then returns that same delta.
void ContentSizeFitter::Fit(RectTransform& rect) {
    Vector2 size = rect.sizeDelta();
    if (horizontalFit == FitMode::PreferredSize) size.x = PreferredSize(gameObject(), 0, false);
    if (verticalFit == FitMode::PreferredSize) size.y = PreferredSize(gameObject(), 1, false);
    rect.SetSizeDelta(size);
}

// Has to come before placement, because RectTransform::Place computes the rect from the size delta
// changed here.
void ApplySelfLayout(GameObject& object, RectTransform& rect) {
    if (auto* fitter = Find<ContentSizeFitter>(object)) fitter->Fit(rect);
}

void ApplyChildLayout(GameObject& object, const Rect& rect) {
    if (auto* group = Find<LayoutGroup>(object)) group->Arrange(rect);
}

}  // namespace engine
