#pragma once
// A push button: a click (down and up on it) while interactable invokes onClick, then tells the
// UI-wide click listeners (Button::AnyClick: a click sound, analytics) which button it was. It may
// ignore presses for a moment after it appears (pressDelay).
#include "platform/events/callback_list.h"
#include "platform/ui/selectable.h"

namespace engine {

class Button final : public Selectable, public IPointerClickHandler {
    CLOCKRUN_OBJECT(Button, Selectable)
public:
    CallbackList<> onClick;
    // Seconds on the unscaled clock, from the moment the button appears (becomes active and
    // enabled), during which a press is ignored, and so is its release. A quick second tap meant
    // for the screen before, landing where this button now stands, does not press it.
    float pressDelay = 0;

    // The press delay has run out since the button appeared.
    bool PastPressDelay() const;
    // Interactable and past its press delay: a press now would count.
    bool AcceptsPresses() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

    // Listeners of every button's click, called after the button's own onClick.
    static CallbackList<Button&>& AnyClick();

    static void Reflect(TypeBuilder<Button>& t);

protected:
    void OnEnable() override;

private:
    double appearedAt_ = 0;     // unscaled time of the last OnEnable
    bool pressTooEarly_ = false;  // the press being held went down within the delay
};

}  // namespace engine
