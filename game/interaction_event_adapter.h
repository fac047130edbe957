#pragma once
// Turns the runner's touch into designer-bound callbacks: an interactable (see
// track_object_interfaces.h) that only the runner's trigger reaches, so bullets and the gun's own
// colliders flying through set nothing off, as they would through a trigger adapter.
#include "game/track_object_interfaces.h"
#include "platform/events/callback_list.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Game {

class InteractionEventAdapter : public engine::Behaviour, public IInteractable {
    CLOCKRUN_OBJECT(InteractionEventAdapter, engine::Behaviour)
public:
    engine::CallbackList<> onInteract;

    void Interact() override { onInteract.Invoke(); }

    static void Reflect(engine::TypeBuilder<InteractionEventAdapter>& t);
};

}  // namespace Tovrin::Game
