/*
 * Forwards the sphere query to the physics system if one exists, and otherwise returns an empty
 * list without creating one.
 */
#include "platform/physics/physics.h"

#include "platform/physics/physics_system.h"

namespace engine {

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius) {
    PhysicsSystem* physics = PhysicsSystem::TryGet();
    return physics ? physics->OverlapSphere(center, radius) : std::vector<Collider*>{};
}

}  // namespace engine
