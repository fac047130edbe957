/*
 * Turns pointer events into clicks and drops presses that begin within pressDelay of the button
 * being enabled. OnPointerDown makes that decision and OnPointerClick obeys it, so the moment of
 * release does not matter. With a delay of 0.3 and enabling at 10.0, a press at 10.2 released at
 * 10.5 is ignored.
 */
#include "platform/ui/button.h"

#include <memory>
#include <utility>

#include "platform/core/static_reset.h"
#include "platform/core/time.h"
#include "platform/reflect/reflect.h"

namespace engine {

CLOCKRUN_DEFINE_OBJECT(Button)

void Button::Reflect(TypeBuilder<Button>& t) {
    t.Field("onClick", &Button::onClick).Field("pressDelay", &Button::pressDelay);
}

void Button::OnEnable() {
    Selectable::OnEnable();
    appearedAt_ = Time::State().unscaledTime;
    // Forgets an early press left over from before the button was disabled.
    pressTooEarly_ = false;
}

bool Button::PastPressDelay() const {
    return Time::State().unscaledTime - appearedAt_ >= pressDelay;
}

bool Button::AcceptsPresses() const {
    return IsInteractable() && PastPressDelay();
}

void Button::OnPointerDown(PointerEventData& eventData) {
    pressTooEarly_ = !PastPressDelay();
    if (!pressTooEarly_) Selectable::OnPointerDown(eventData);
}

CallbackList<Button&>& Button::AnyClick() {
    static std::unique_ptr<CallbackList<Button&>> listeners;
    static StaticResetRegistration reset{[] { listeners.reset(); }};
    // A reset destroys the list and the next call builds an empty one, so don't keep the returned
    // reference across a reset.
    if (!listeners) listeners = std::make_unique<CallbackList<Button&>>();
    return *listeners;
}

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable() || std::exchange(pressTooEarly_, false)) return;
    Ref<Button> self(this);
    onClick.Invoke();
    // A click may destroy its own button (a menu that closes itself).
    if (self) AnyClick().Invoke(*this);
}

}  // namespace engine
