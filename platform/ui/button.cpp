#include "platform/ui/button.h"

#include <memory>

#include "platform/core/static_reset.h"
#include "platform/reflect/reflect.h"

namespace engine {

CLOCKRUN_DEFINE_OBJECT(Button)

void Button::Reflect(TypeBuilder<Button>& t) {
    t.Field("onClick", &Button::onClick);
}

CallbackList<Button&>& Button::AnyClick() {
    static std::unique_ptr<CallbackList<Button&>> listeners;
    static StaticResetRegistration reset{[] { listeners.reset(); }};
    if (!listeners) listeners = std::make_unique<CallbackList<Button&>>();
    return *listeners;
}

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    Ref<Button> self(this);
    onClick.Invoke();
    // A click may destroy its own button (a menu that closes itself).
    if (self) AnyClick().Invoke(*this);
}

}  // namespace engine
