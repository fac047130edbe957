#pragma once
// The UI as the screen shows it: lays out every enabled canvas for the current screen and lists its
// graphics in draw order — canvases by sortingOrder (higher later, so on top), then the order they
// were enabled; within a canvas, hierarchy order (later siblings on top). Raycasts and drawing both
// read this list, so what is hit is what is seen: an element cut by a RectMask is hit only inside
// the mask, and one wholly outside it is left out.
#include <optional>
#include <vector>

#include "platform/core/object.h"
#include "platform/math/math.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_geometry.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

struct UiElement {
    Graphic* graphic = nullptr;  // valid until the next change to the scene
    Rect rect;                   // screen pixels, origin bottom left
    float scale = 1;             // canvas units to pixels
    float alpha = 1;             // canvas groups' alpha
    bool blocksRaycasts = true;  // raycastTarget and every canvas group above allow it
    std::optional<Rect> clip;    // the rect masks above cut it to this (screen pixels)
};

class UiLayout {
public:
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

    // Recomputes the layout and the element list.
    void Rebuild();
    const std::vector<UiElement>& elements() const { return elements_; }
    // The topmost element under a screen point that takes raycasts, from the last Rebuild.
    const UiElement* Raycast(Vector2 screenPoint) const;

private:
    struct Layer {
        int sortingOrder = 0;
        int sequence = 0;
        std::vector<UiElement> elements;
    };
    void Visit(GameObject& object, const UiFrame& frame, CanvasGroup::State groups, size_t layer,
               std::optional<Rect> clip);
    size_t NewLayer(int sortingOrder);

    std::vector<Ref<Canvas>> canvases_;
    std::vector<Layer> layers_;  // reused between rebuilds
    size_t layerCount_ = 0;
    std::vector<size_t> order_;
    std::vector<UiElement> elements_;
};

}  // namespace engine
