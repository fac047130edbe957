/*
 * Turns the frame's input events into calls on UI handlers. Input takes the events in order and
 * hands pointer events to Press, Move or Release, which share one PointerEventData per pointer id:
 * Press records what was hit, and Drag and Release read it back. Raycasts here go through HitAt,
 * which rebuilds the layout only while layoutStale_ is set. Handlers may move or hide anything, so
 * code that runs them must set that flag again before the next raycast.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/input/input_system.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/execute_events.h"
#include "platform/ui/graphic.h"

namespace engine {

using ui::Execute;
using ui::ExecuteHierarchy;
using ui::FindHandler;

namespace {
// In unscaled seconds, from one click's release to the next.
constexpr float kDoubleClickTime = 0.3f;
}

// Looks for an existing system first, so repeated calls return the same instance; a new one is
// handed over to the engine, which owns it.
EventSystem& EventSystem::Install(Engine& engine) {
    if (EventSystem* existing = engine.GetSystem<EventSystem>()) return *existing;
    return engine.AddSystem(std::make_unique<EventSystem>());
}

EventSystem& EventSystem::Get() {
    return Install(Engine::Get());
}

EventSystem* EventSystem::current() {
    Engine* engine = Engine::TryGet();
    return engine ? engine->GetSystem<EventSystem>() : nullptr;
}

// Uses a temporary probe, so the query leaves the followed pointers untouched. The layout is
// marked stale first because the caller may have moved objects since the last rebuild.
GameObject* EventSystem::RaycastTopmost(Vector2 screenPoint) {
    layoutStale_ = true;
    PointerEventData probe(this);
    probe.position = screenPoint;
    return HitAt(probe);
}

// Answers from the pointer's last raycast without making a new one; an unknown pointer, such as a
// lifted finger, gives false.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* p = GetPointerEventData(pointerId);
    return p && p->pointerCurrentRaycast;
}

const PointerEventData* EventSystem::GetPointerEventData(int pointerId) const {
    for (const auto& p : pointers_)
        if (p->pointerId == pointerId) return p.get();
    return nullptr;
}

// Adds the pointer on first use. Entries are held by unique_ptr, so a returned reference survives
// the vector growing, though not ForgetPointer on the same id.
PointerEventData& EventSystem::Pointer(int pointerId) {
    for (auto& p : pointers_)
        if (p->pointerId == pointerId) return *p;
    pointers_.push_back(std::make_unique<PointerEventData>(this));
    pointers_.back()->pointerId = pointerId;
    return *pointers_.back();
}

void EventSystem::ForgetPointer(int pointerId) {
    std::erase_if(pointers_, [&](const auto& p) { return p->pointerId == pointerId; });
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    // A handler that changes the selection while being told about one is ignored, as it would loop.
    if (selecting_ || object == selected_.Get()) return;
    selecting_ = true;
    GameObject* previous = selected_.Get();
    // Stored before either handler runs, so both already see the new object as the current
    // selection. Execute ignores null, so clearing the selection needs no special case.
    selected_ = object;
    Execute<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselect(); });
    Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
    selecting_ = false;
    layoutStale_ = true;
}

void EventSystem::Input() {
    // Anything may have moved since the last frame's raycasts.
    layoutStale_ = true;
    const InputSystem* input = InputSystem::Current();
    if (!input) return;
    for (const InputEvent& e : input->frameEvents()) {
        switch (e.kind) {
            case InputEvent::Kind::PointerDown:
                Press(Pointer(e.pointerId), e.position);
                break;
            case InputEvent::Kind::PointerMove: {
                // A finger is only followed while it touches; the mouse also hovers.
                if (e.pointerId == kMousePointerId || GetPointerEventData(e.pointerId))
                    Move(Pointer(e.pointerId), e.position);
                break;
            }
            case InputEvent::Kind::PointerUp:
                Release(Pointer(e.pointerId), e.position);
                break;
            case InputEvent::Kind::KeyDown: {
                KeyCode key = e.key;
                // The selection is read again for each event, so a key that moves the focus sends
                // the next key of the same frame to the new object.
                Execute<ITextInputHandler>(selected_.Get(),
                                           [key](ITextInputHandler& h) { h.OnKeyDown(key); });
                layoutStale_ = true;
                break;
            }
            case InputEvent::Kind::Text: {
                const std::string& text = e.text;
                Execute<ITextInputHandler>(selected_.Get(),
                                           [&text](ITextInputHandler& h) { h.OnTextInput(text); });
                layoutStale_ = true;
                break;
            }
            case InputEvent::Kind::Screen:
                // Input marked the layout stale at its start, but a raycast for an earlier event
                // of this frame may have cleared the flag.
                layoutStale_ = true;
                break;
            case InputEvent::Kind::KeyUp:
                break;
        }
    }
}

GameObject* EventSystem::HitAt(PointerEventData& pointer) {
    if (layoutStale_) {
        layout_.Rebuild();
        layoutStale_ = false;
    }
    const UiElement* hit = layout_.Raycast(pointer.position);
    GameObject* object = hit ? &hit->graphic->gameObject() : nullptr;
    pointer.pointerCurrentRaycast = object;
    return object;
}

// Exits run from the old object upwards, then enters from the new one upwards, both stopping below
// the common ancestor. Going from Menu/A/Icon to Menu/B, Icon and A hear exit, B hears enter and
// Menu hears nothing. With either side null there is no common ancestor, so the whole chain is
// told.
void EventSystem::Hover(PointerEventData& pointer, GameObject* entered) {
    GameObject* left = pointer.pointerEnter.Get();
    if (left == entered) return;
    // Objects above both keep the pointer: only the branches below the common ancestor change.
    Transform* common = nullptr;
    if (left && entered)
        for (Transform* t = &left->transform(); t && !common; t = t->parent())
            if (&entered->transform() == t || entered->transform().IsChildOf(*t)) common = t;
    for (Transform* t = left ? &left->transform() : nullptr; t && t != common; t = t->parent())
        Execute<IPointerExitHandler>(&t->gameObject(),
                                     [&](IPointerExitHandler& h) { h.OnPointerExit(pointer); });
    // Changed between the two loops: exit handlers still find the old object in pointerEnter,
    // enter handlers the new one.
    pointer.pointerEnter = entered;
    for (Transform* t = entered ? &entered->transform() : nullptr; t && t != common; t = t->parent())
        Execute<IPointerEnterHandler>(&t->gameObject(),
                                      [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer); });
    layoutStale_ = true;
}

void EventSystem::Press(PointerEventData& pointer, Vector2 position) {
    pointer.delta = {};
    pointer.position = position;
    pointer.pressPosition = position;
    pointer.eligibleForClick = true;
    pointer.dragging = false;
    // Set again on each press, so a handler that clears it changes the current gesture only.
    pointer.useDragThreshold = true;
    GameObject* hit = HitAt(pointer);
    pointer.pointerPressRaycast = hit;
    Hover(pointer, hit);

    // Pressing anything that cannot be selected clears the selection (an input field loses focus).
    if (FindHandler<ISelectHandler>(hit) != selected_.Get()) SetSelectedGameObject(nullptr);

    // Runs after the selection was cleared, so a field losing focus ends its edit before the
    // pressed object reacts. Without a down handler the nearest click handler counts as pressed,
    // which keeps click-only objects clickable.
    GameObject* pressed =
        ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer); });
    if (!pressed) pressed = FindHandler<IPointerClickHandler>(hit);
    pointer.pointerPress = pressed;
    pointer.rawPointerPress = hit;
    // Looked up apart from the press, so it may be a different ancestor, such as a scrolling area
    // around a button.
    pointer.pointerDrag = FindHandler<IDragHandler>(hit);
    layoutStale_ = true;
}

void EventSystem::Move(PointerEventData& pointer, Vector2 position) {
    pointer.delta = position - pointer.position;
    pointer.position = position;
    Hover(pointer, HitAt(pointer));
    Drag(pointer);
}

void EventSystem::Drag(PointerEventData& pointer) {
    GameObject* dragged = pointer.pointerDrag.Get();
    if (!dragged || !pointer.IsPointerMoving()) return;
    if (!pointer.dragging) {
        const float threshold = pointer.useDragThreshold ? pixelDragThreshold_ : 0.0f;
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 7) gives 85 <
        // 100 and waits, while (6, 8) gives 100 and starts the drag.
        if ((pointer.position - pointer.pressPosition).SqrMagnitude() < threshold * threshold) return;
        Execute<IBeginDragHandler>(dragged, [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer); });
        // Once set, later moves skip the threshold, even back at the press point. OnBeginDrag
        // still sees it false.
        pointer.dragging = true;
    }
    // A drag that belongs to another object than the press cancels the press (no click).
    if (GameObject* pressed = pointer.pointerPress.Get(); pressed && pressed != dragged) {
        Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
        pointer.eligibleForClick = false;
        // Cleared so that Release does not send a second pointer up to the same object.
        pointer.pointerPress = nullptr;
        pointer.rawPointerPress = nullptr;
    }
    // Read from the pointer again, as the handlers above may have destroyed or replaced the drag
    // target.
    Execute<IDragHandler>(pointer.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(pointer); });
    layoutStale_ = true;
}

void EventSystem::Release(PointerEventData& pointer, Vector2 position) {
    // A release at a new position counts as a move first, so hover and drag catch up before the
    // click is decided.
    if (position != pointer.position) Move(pointer, position);
    pointer.delta = {};
    GameObject* hit = HitAt(pointer);
    GameObject* pressed = pointer.pointerPress.Get();
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
    // Compares handlers rather than hit objects: pressing a button's label and releasing on its
    // icon still clicks the button.
    if (pressed && pointer.eligibleForClick && pressed == FindHandler<IPointerClickHandler>(hit)) {
        const float now = Time::unscaledTime();
        // After a pause, clicks at 5.0, 5.2 and 5.6 seconds count 1, 2 and 1.
        pointer.clickCount = now - pointer.clickTime < kDoubleClickTime ? pointer.clickCount + 1 : 1;
        pointer.clickTime = now;
        Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(pointer); });
    }
    if (pointer.dragging)
        Execute<IEndDragHandler>(pointer.pointerDrag.Get(),
                                 [&](IEndDragHandler& h) { h.OnEndDrag(pointer); });
    // The press and drag state is cleared only now because the handlers above receive this pointer
    // and may read it.
    pointer.eligibleForClick = false;
    pointer.pointerPress = nullptr;
    pointer.rawPointerPress = nullptr;
    pointer.pointerDrag = nullptr;
    pointer.dragging = false;
    layoutStale_ = true;
    // A lifted finger leaves whatever it was over; the mouse stays where it is.
    if (pointer.pointerId != kMousePointerId) {
        Hover(pointer, nullptr);
        // Must come last: it destroys the data that `pointer` refers to, which the exit handlers
        // in Hover still needed.
        ForgetPointer(pointer.pointerId);
    }
}

}  // namespace engine
