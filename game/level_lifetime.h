#pragma once
// Whether a component's level is on its way out: its destruction, or that of its object or of one
// of the object's parents, has been requested. A replaced level lingers until the end of the frame,
// after the next level has already woken and may have started.
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace Tovrin::Game {

inline bool IsBeingDestroyed(const engine::Component& component) {
    if (component.IsDestroyRequested()) return true;
    for (const engine::Transform* t = &component.transform(); t; t = t->parent())
        if (t->gameObject().IsDestroyRequested()) return true;
    return false;
}

}  // namespace Tovrin::Game
