/*
 * Turns a pointer click into onClick, checking at that moment whether the button is interactable.
 */
#include "platform/ui/button.h"

#include "platform/reflect/reflect.h"

namespace engine {

CLOCKRUN_DEFINE_OBJECT(Button)

void Button::Reflect(TypeBuilder<Button>& t) {
    t.Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
