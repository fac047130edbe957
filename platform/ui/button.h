#pragma once
// A push button: a click (down and up on it) while interactable invokes onClick.
#include "platform/reflect/persistent_callbacks.h"
#include "platform/ui/selectable.h"

namespace engine {

class Button final : public Selectable, public IPointerClickHandler {
    CLOCKRUN_OBJECT(Button, Selectable)
public:
    CallbackList<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;

    static void Reflect(TypeBuilder<Button>& t);
};

}  // namespace engine
