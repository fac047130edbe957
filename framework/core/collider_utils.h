#pragma once
// Finding what a trigger contact belongs to: the object of the collider's rigidbody when it has
// one (a compound body), else the collider's own object.
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"

namespace Tovrin::Karrow::Common::Utility::MonoBehaviourUtility {

template <typename T>
bool GenericTryGetFromCollider(const engine::Collider& collider, T*& t) {
    const engine::Rigidbody* body = collider.attachedRigidbody();
    t = body ? body->GetComponent<T>() : collider.GetComponent<T>();
    return t != nullptr;
}

}  // namespace Tovrin::Karrow::Common::Utility::MonoBehaviourUtility
