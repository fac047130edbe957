#pragma once
// Scene queries against the colliders taking part in physics, for game code that asks rather than
// waits for trigger callbacks.
#include <vector>

#include "platform/math/math.h"

namespace engine {

class Collider;

class Physics {
public:
    // Colliders (triggers included) overlapping the sphere, at the transforms' current poses.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius);
};

}  // namespace engine
