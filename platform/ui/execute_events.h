#pragma once
// Sends a UI event to the handler components of an object: Execute calls every active and enabled
// component of the object that implements the handler interface; ExecuteHierarchy does it on the
// nearest object, from `object` up through its parents, that has one. Each call is guarded.
#include "platform/core/fault_guard.h"
#include "platform/scene/game_object.h"

namespace engine::ui {

template <typename Handler>
bool HasHandler(const GameObject& object) {
    for (const auto& c : object.components())
        if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return true;
    return false;
}

// The nearest of `object` and its parents with an enabled Handler, or null.
template <typename Handler>
GameObject* FindHandler(GameObject* object) {
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        if (HasHandler<Handler>(t->gameObject())) return &t->gameObject();
    return nullptr;
}

// Calls `call(handler)` on each enabled Handler of the object; false when it has none.
template <typename Handler, typename Call>
bool Execute(GameObject* object, Call&& call) {
    if (!object) return false;
    Ref<GameObject> alive(object);
    bool any = false;
    // By index: a handler may add components to its object.
    for (size_t i = 0; alive && i < object->components().size(); ++i) {
        Component* c = object->components()[i].get();
        auto* handler = dynamic_cast<Handler*>(c);
        if (!handler || !c->isActiveAndEnabled()) continue;
        any = true;
        Guard(c, Handler::kEventName, [&] { call(*handler); });
    }
    return any;
}

template <typename Handler, typename Call>
GameObject* ExecuteHierarchy(GameObject* object, Call&& call) {
    GameObject* target = FindHandler<Handler>(object);
    if (target) Execute<Handler>(target, call);
    return target;
}

}  // namespace engine::ui
