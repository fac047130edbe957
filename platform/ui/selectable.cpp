/*
 * Keeps hover, press and selection flags, reduces them to one state and tints the target graphic
 * to match. Pointer handlers change a flag and refresh the tint. Selection takes a longer path: a
 * press asks the event system to select this object, and selected_ becomes true only when OnSelect
 * comes back. LateUpdate refreshes again, since interactability also depends on things that send
 * no notice here.
 */
#include "platform/ui/selectable.h"

#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"

namespace engine {

CLOCKRUN_DEFINE_OBJECT(Selectable)

void ColorBlock::Reflect(TypeBuilder<ColorBlock>& t) {
    t.Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("selectedColor", &ColorBlock::selectedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier);
}

void Selectable::Reflect(TypeBuilder<Selectable>& t) {
    t.Field("interactable", &Selectable::interactable_)
        .Field("colors", &Selectable::colors_)
        .Field("targetGraphic", &Selectable::targetGraphic_);
}

void Selectable::Awake() {
    // Like the usual engine, a widget without a target graphic tints the graphic on its own object.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

// The switch is stored before the selection is dropped, so a tint refresh triggered by the
// deselect already sees the widget as disabled. The selection is cleared only if the event system
// still holds this object, which leaves another widget's selection alone.
void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    if (!value && selected_)
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == &gameObject())
            es->SetSelectedGameObject(nullptr);
    RefreshTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::EffectiveAt(gameObject()).interactable;
}

// The order of the tests is the precedence. A selected widget held down is Pressed; dragging the
// pointer off it clears hovered_, so it shows Selected, and moving back while still holding shows
// Pressed again.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (IsPressed()) return SelectionState::Pressed;
    if (selected_) return SelectionState::Selected;
    if (hovered_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::RefreshTint() {
    Graphic* graphic = targetGraphic_.Get();
    if (!graphic) return;
    Color c = colors_.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Normal:
            c = colors_.normalColor;
            break;
        case SelectionState::Highlighted:
            c = colors_.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors_.pressedColor;
            break;
        case SelectionState::Selected:
            c = colors_.selectedColor;
            break;
        case SelectionState::Disabled:
            c = colors_.disabledColor;
            break;
    }
    graphic->SetTint(c * colors_.colorMultiplier);
}

void Selectable::OnDisable() {
    hovered_ = pressed_ = false;
    if (selected_)
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == &gameObject())
            es->SetSelectedGameObject(nullptr);
    // Cleared here too, because without a current event system no OnDeselect would do it.
    selected_ = false;
    RefreshTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    RefreshTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    RefreshTint();
}

// A press on a widget that is not interactable changes nothing, so the current selection stays
// where it is.
void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (!IsInteractable()) return;
    pressed_ = true;
    // IsPressed() needs both flags, so a press that had no enter before it would otherwise not
    // show.
    hovered_ = true;
    if (EventSystem* es = eventData.eventSystem()) es->SetSelectedGameObject(&gameObject());
    // Shows the press even when selecting brings no callback, for instance when there is no event
    // system.
    RefreshTint();
}

// Runs without an interactable check, so a widget disabled during a press still lets go of it.
void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    RefreshTint();
}

void Selectable::OnSelect() {
    selected_ = true;
    RefreshTint();
}

void Selectable::OnDeselect() {
    selected_ = false;
    RefreshTint();
}

}  // namespace engine
