#pragma once
// Building UI from code, for widgets that make their own parts (a dropdown's list), tools and tests:
// objects that carry a RectTransform, and a root canvas scaled for the reference phone screen.
#include <string>

#include "platform/math/math.h"

namespace engine {

class GameObject;
class RectTransform;
class Transform;

namespace ui {

// A root object with a Canvas (at `sortingOrder`), a CanvasScaler and a RectTransform.
GameObject& CreateCanvas(std::string name, int sortingOrder = 0);
// A child object with a RectTransform placed by anchors, pivot, anchored position and size.
GameObject& CreateElement(std::string name, Transform& parent, Vector2 anchorMin = {0.5f, 0.5f},
                          Vector2 anchorMax = {0.5f, 0.5f}, Vector2 anchoredPosition = {},
                          Vector2 sizeDelta = {100, 100}, Vector2 pivot = {0.5f, 0.5f});
// A child that fills its parent.
GameObject& CreateStretched(std::string name, Transform& parent);

}  // namespace ui
}  // namespace engine
