#pragma once
// Turns the trigger contacts of its object into designer-bound callbacks, each given the other
// collider of the contact.
#include "platform/events/callback_list.h"
#include "platform/physics/collider.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Karrow::Common {

class TriggerEventAdapter : public engine::Behaviour {
    CLOCKRUN_OBJECT(TriggerEventAdapter, engine::Behaviour)
public:
    engine::CallbackList<engine::Collider*> onTriggerEnter;
    engine::CallbackList<engine::Collider*> onTriggerStay;  // once per physics step
    engine::CallbackList<engine::Collider*> onTriggerExit;

    static void Reflect(engine::TypeBuilder<TriggerEventAdapter>& t);

protected:
    void OnTriggerEnter(engine::Collider& other) override { onTriggerEnter.Invoke(&other); }
    void OnTriggerStay(engine::Collider& other) override { onTriggerStay.Invoke(&other); }
    void OnTriggerExit(engine::Collider& other) override { onTriggerExit.Invoke(&other); }
};

}  // namespace Tovrin::Karrow::Common
