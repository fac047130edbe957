#pragma once
// A push button: a click (down and up on it) while interactable invokes onClick, then tells the
// UI-wide click listeners (Button::AnyClick: a click sound, analytics) which button it was.
#include "platform/events/callback_list.h"
#include "platform/ui/selectable.h"

namespace engine {

class Button final : public Selectable, public IPointerClickHandler {
    CLOCKRUN_OBJECT(Button, Selectable)
public:
    CallbackList<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;

    // Listeners of every button's click, called after the button's own onClick.
    static CallbackList<Button&>& AnyClick();

    static void Reflect(TypeBuilder<Button>& t);
};

}  // namespace engine
