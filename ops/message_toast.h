#pragma once
// A short message over the game, such as "Ad Not Ready" when a rewarded ad is asked for and none can
// be shown: each ShowMessageEvent shows its text on the panel and hides it after its seconds (a
// newer message restarts the wait).
#include "framework/core/ad_events.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/game_object.h"
#include "platform/ui/text.h"

namespace Tovrin::Ops {

class MessageToast : public engine::Behaviour {
    CLOCKRUN_OBJECT(MessageToast, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> panel;  // shown with the message; not this component's object
    engine::Ref<engine::Text> messageText;

    void OnShowMessage(engine::Object* sender, const ShowMessageEvent& e);

    static void Reflect(engine::TypeBuilder<MessageToast>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine HideAfter(float seconds);
    engine::RoutineId hiding_;
};

}  // namespace Tovrin::Ops
