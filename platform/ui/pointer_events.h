#pragma once
// What the UI event system tells components: the pointer event data and the handler interfaces a
// component implements to hear pointer enter/exit, down, up, click and drags, selection and keys.
// Handlers are found on the object under the pointer or its nearest ancestor that has one.
#include <string_view>

#include "platform/core/object.h"
#include "platform/input/input_event.h"
#include "platform/input/key_code.h"
#include "platform/math/vector2.h"

namespace engine {

class EventSystem;
class GameObject;

class PointerEventData {
public:
    explicit PointerEventData(EventSystem* eventSystem = nullptr) : eventSystem_(eventSystem) {}
    EventSystem* eventSystem() const { return eventSystem_; }

    int pointerId = 0;
    Vector2 position;                       // screen pixels, origin bottom left
    Vector2 pressPosition;                  // where the pointer went down
    Vector2 delta;                          // moved since the previous event of this pointer
    Ref<GameObject> pointerEnter;           // the object under the pointer that took the enter
    Ref<GameObject> pointerPress;           // the object that took the down (or would take the click)
    Ref<GameObject> rawPointerPress;        // the object hit when the pointer went down
    Ref<GameObject> pointerDrag;            // the object that takes the drag
    Ref<GameObject> pointerCurrentRaycast;  // the topmost raycast target under the pointer now
    Ref<GameObject> pointerPressRaycast;    // the topmost raycast target when it went down
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;  // unscaled time of the last click

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }

private:
    EventSystem* eventSystem_;
};

class IPointerEnterHandler {
public:
    static constexpr const char* kEventName = "OnPointerEnter";
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
public:
    static constexpr const char* kEventName = "OnPointerExit";
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler {
public:
    static constexpr const char* kEventName = "OnPointerDown";
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
public:
    static constexpr const char* kEventName = "OnPointerUp";
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
public:
    static constexpr const char* kEventName = "OnPointerClick";
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
public:
    static constexpr const char* kEventName = "OnBeginDrag";
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
public:
    static constexpr const char* kEventName = "OnDrag";
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
public:
    static constexpr const char* kEventName = "OnEndDrag";
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
class ISelectHandler {
public:
    static constexpr const char* kEventName = "OnSelect";
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
public:
    static constexpr const char* kEventName = "OnDeselect";
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};
// Keys and typed text go to the selected object, in the order they happened.
class ITextInputHandler {
public:
    static constexpr const char* kEventName = "text input";
    virtual ~ITextInputHandler() = default;
    virtual void OnKeyDown(KeyCode key) = 0;
    virtual void OnTextInput(std::string_view utf8) = 0;
};

}  // namespace engine
