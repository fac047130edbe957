/*
 * Flattens the canvas trees into one draw-ordered list of elements for painting and hit tests.
 * Rebuild starts a layer for each live root canvas, and Visit walks its objects parent first,
 * passing group state and clip down and adding graphics to the current layer. A nested canvas that
 * overrides sorting opens a layer of its own. The layers are then sorted and joined into
 * elements_, which Raycast reads from the back, so it answers for the last Rebuild and not for
 * later scene changes.
 */
#include "platform/ui/ui_layout.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask.h"

namespace engine {

// A canvas already listed keeps its place, since position in canvases_ breaks ties between equal
// sorting orders.
void UiLayout::AddCanvas(Canvas& canvas) {
    for (const auto& c : canvases_)
        if (c.Get() == &canvas) return;
    canvases_.push_back(Ref<Canvas>(canvas));
}

void UiLayout::RemoveCanvas(Canvas& canvas) {
    // Empty refs go in the same pass, so dead entries don't pile up.
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.Get() == &canvas; });
}

// Hands out an index, not a reference: a nested Visit can grow layers_ and move its contents.
// Clearing a reused layer keeps its vector's capacity.
size_t UiLayout::NewLayer(int sortingOrder) {
    if (layerCount_ == layers_.size()) layers_.emplace_back();
    Layer& layer = layers_[layerCount_];
    layer.sortingOrder = sortingOrder;
    layer.sequence = static_cast<int>(layerCount_);
    layer.elements.clear();
    return layerCount_++;
}

void UiLayout::Rebuild() {
    layerCount_ = 0;
    for (const auto& ref : canvases_) {
        Canvas* canvas = ref.Get();
        // Nested canvases are skipped here because Visit reaches them through their root; listing
        // them too would draw them twice.
        if (!canvas || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        GameObject& object = canvas->gameObject();
        const UiFrame frame = CanvasFrame(*canvas);
        // Visit applies groups from the canvas object downwards, so those above it have to be
        // gathered first.
        CanvasGroup::State groups;
        if (Transform* parent = object.transform().parent())
            groups = CanvasGroup::EffectiveAt(parent->gameObject());
        Visit(object, frame, groups, NewLayer(canvas->sortingOrder()), std::nullopt);
    }
    order_.resize(layerCount_);
    for (size_t i = 0; i < layerCount_; ++i) order_[i] = i;
    // Stable, so equal orders keep creation order: layers made with orders 0, 5, 0 come out as 0,
    // 2, 1. A nested layer is made after its parent's and so lands on top at equal order.
    std::stable_sort(order_.begin(), order_.end(),
                     [&](size_t a, size_t b) { return layers_[a].sortingOrder < layers_[b].sortingOrder; });
    elements_.clear();
    for (size_t i : order_)
        elements_.insert(elements_.end(), layers_[i].elements.begin(), layers_[i].elements.end());
}

// `groups` and `clip` are passed by value, so what one object changes reaches its descendants but
// not its siblings.
void UiLayout::Visit(GameObject& object, const UiFrame& frame, CanvasGroup::State groups, size_t layer,
                     std::optional<Rect> clip) {
    const auto& components = object.components();
    for (const auto& c : components)
        if (&c->GetType() == &CanvasGroup::StaticType() && c->enabled())
            groups.Apply(static_cast<CanvasGroup&>(*c));
    // Wholly outside its masks: nothing of it shows or takes a pointer.
    const bool visible = !clip || Intersection(*clip, frame.screenRect).width > 0;
    for (const auto& c : components) {
        if (!visible || !c->enabled() || !c->GetType().IsA(Graphic::StaticType())) continue;
        auto& graphic = static_cast<Graphic&>(*c);
        layers_[layer].elements.push_back({&graphic, frame.screenRect, frame.scale.y, groups.alpha,
                                           groups.blocksRaycasts && graphic.raycastTarget(), clip});
    }
    // Runs after the graphics are added, so a mask cuts its children but not graphics on its own
    // object. Nested masks narrow the clip to their overlap.
    for (const auto& c : components)
        if (&c->GetType() == &RectMask::StaticType() && c->enabled())
            clip = clip ? Intersection(*clip, frame.screenRect) : frame.screenRect;
    // Children are visited even when this object lies outside the clip, as their own rects may
    // reach back into it.
    for (Transform* childTransform : object.transform().children()) {
        GameObject& child = childTransform->gameObject();
        if (!child.activeSelf()) continue;
        size_t childLayer = layer;
        bool hidden = false;
        for (const auto& c : child.components()) {
            if (&c->GetType() != &Canvas::StaticType()) continue;
            auto& canvas = static_cast<Canvas&>(*c);
            // A disabled nested canvas hides its whole subtree, not just its own graphics.
            hidden = !canvas.enabled();
            if (!hidden && canvas.overrideSorting()) childLayer = NewLayer(canvas.sortingOrder());
        }
        if (!hidden) Visit(child, ChildFrame(frame, child), groups, childLayer, clip);
    }
}

// An element that doesn't block lets the search go on to those beneath it. The result points into
// elements_, so the next Rebuild invalidates it.
const UiElement* UiLayout::Raycast(Vector2 screenPoint) const {
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it)
        if (it->blocksRaycasts && it->rect.Contains(screenPoint) && (!it->clip || it->clip->Contains(screenPoint)))
            return &*it;
    return nullptr;
}

}  // namespace engine
