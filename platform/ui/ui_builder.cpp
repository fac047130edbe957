/*
 * Creates UI objects and adds their components in code, with the caller's values written to the
 * RectTransform once it exists.
 */
#include "platform/ui/ui_builder.h"

#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace engine::ui {

GameObject& CreateCanvas(std::string name, int sortingOrder) {
    GameObject& object = GameObject::Create(std::move(name));
    object.AddComponent<RectTransform>();
    // The scaler is added before the Canvas, so it is already on the object when the Canvas joins
    // it.
    object.AddComponent<CanvasScaler>();
    object.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
    return object;
}

GameObject& CreateElement(std::string name, Transform& parent, Vector2 anchorMin, Vector2 anchorMax,
                          Vector2 anchoredPosition, Vector2 sizeDelta, Vector2 pivot) {
    GameObject& object = GameObject::Create(std::move(name), &parent);
    RectTransform& rt = object.AddComponent<RectTransform>();
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetPivot(pivot);
    rt.SetSizeDelta(sizeDelta);
    rt.SetAnchoredPosition(anchoredPosition);
    return object;
}

GameObject& CreateStretched(std::string name, Transform& parent) {
    // Corner anchors with zero sizeDelta leave no margin: a 300x200 parent gives a 300x200 child.
    return CreateElement(std::move(name), parent, {0, 0}, {1, 1}, {}, {0, 0});
}

}  // namespace engine::ui
