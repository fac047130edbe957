#pragma once
// Routes pointers and keys to the UI. Each frame's input events, in order: a pointer goes to the
// topmost raycast target under it (see UiLayout) and the handlers found on it or its nearest
// ancestor hear enter/exit, down, up, click (down and up on the same object) and drags (after the
// pointer moved pixelDragThreshold from its press). Keys and typed text go to the selected object.
// Several pointers are followed at once; the mouse is one of them. One per engine, added on first
// use after the input system.
#include <memory>
#include <vector>

#include "platform/input/input_event.h"
#include "platform/runtime/engine_system.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/ui_layout.h"

namespace engine {

class EventSystem final : public EngineSystem {
public:
    SystemOrder order() const override { return SystemOrder::UI; }
    // The engine's event system, added (with the input system before it) if it has none yet.
    static EventSystem& Install(Engine& engine);
    // The current engine's event system, added if needed.
    static EventSystem& Get();
    // The current engine's event system, or null.
    static EventSystem* current();

    UiLayout& layout() { return layout_; }
    // The topmost raycast target under a screen point now, or null.
    GameObject* RaycastTopmost(Vector2 screenPoint);
    bool IsPointerOverGameObject(int pointerId = kMousePointerId) const;
    // The pointer's event data while it is known (a touch from down to up; the mouse always).
    const PointerEventData* GetPointerEventData(int pointerId) const;

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Deselects the old object and selects the new one (each told through its handlers).
    void SetSelectedGameObject(GameObject* object);

    float pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(float pixels) { pixelDragThreshold_ = pixels; }

    void Input() override;

private:
    PointerEventData& Pointer(int pointerId);
    void ForgetPointer(int pointerId);
    void Press(PointerEventData& pointer, Vector2 position);
    void Move(PointerEventData& pointer, Vector2 position);
    void Release(PointerEventData& pointer, Vector2 position);
    void Drag(PointerEventData& pointer);
    void Hover(PointerEventData& pointer, GameObject* entered);
    // Raycasts for the pointer, laying the UI out again only if a handler may have changed it.
    GameObject* HitAt(PointerEventData& pointer);

    UiLayout layout_;
    bool layoutStale_ = true;
    std::vector<std::unique_ptr<PointerEventData>> pointers_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
    float pixelDragThreshold_ = 10;
};

}  // namespace engine
