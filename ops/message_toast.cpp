/*
 * Turns each message event into text on a panel plus one delayed hide, whose routine id is kept so
 * that the next message can cancel it.
 */
#include "ops/message_toast.h"

#include "framework/core/event_bus.h"
#include "platform/reflect/reflect.h"

namespace Tovrin::Ops {

CLOCKRUN_DEFINE_OBJECT(MessageToast)

using Karrow::Common::EventBus;

void MessageToast::Reflect(engine::TypeBuilder<MessageToast>& t) {
    t.Field("panel", &MessageToast::panel).Field("messageText", &MessageToast::messageText);
}

void MessageToast::OnEnable() {
    EventBus<ShowMessageEvent>::AddListener({this, &MessageToast::OnShowMessage});
}

void MessageToast::OnDisable() {
    EventBus<ShowMessageEvent>::RemoveListener({this, &MessageToast::OnShowMessage});
}

void MessageToast::OnShowMessage(engine::Object*, const ShowMessageEvent& e) {
    if (messageText) messageText->SetText(e.message);
    if (panel) panel->SetActive(true);
    // Without this the older wait would hide the newer message early: with two 3-second messages 2
    // seconds apart, the second would vanish after 1 second.
    if (hiding_) StopRoutine(hiding_);
    hiding_ = StartRoutine(HideAfter(e.disappearAfter));
}

engine::Routine MessageToast::HideAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    hiding_ = {};
    if (panel) panel->SetActive(false);
}

}  // namespace Tovrin::Ops
