#pragma once
// Trigger volumes on game objects: boxes, spheres and capsules centred at `center` in the object's
// local space and scaled with it. While enabled on an active object a collider takes part in the
// physics step (see physics_system.h), which sends the trigger contacts to the components.
#include <cstdint>

#include "platform/math/math.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/component.h"

namespace engine {

// A collider's shape in world units (the object's scale applied), centred on its pose.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vector3 size;       // box: full extents
    float radius = 0;   // sphere, capsule
    float height = 0;   // capsule: end to end, at least 2 * radius
    int direction = 1;  // capsule: the local axis it lies along (0 X, 1 Y, 2 Z)

    float Thinnest() const;        // the smallest extent through the shape
    float BoundingRadius() const;  // farthest point from the centre
    bool operator==(const ColliderShape&) const = default;
};

enum class TriggerPhase { Enter, Stay, Exit };

class Collider : public Component {
    CLOCKRUN_OBJECT(Collider, Component)
public:
    Vector3 center;
    bool isTrigger = false;

    // The rigidbody on this object or the nearest parent that has one.
    Rigidbody* attachedRigidbody() const;
    virtual ColliderShape WorldShape(const Vector3& lossyScale) const = 0;

    static void Reflect(TypeBuilder<Collider>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;
    // Calls the receiver's trigger callback (protected in Component, reachable from a subclass).
    static void Send(TriggerPhase phase, Component& receiver, Collider& other);
    Rigidbody* FindRigidbody() const;
    uint32_t bodyId_ = 0;  // the physics body while taking part, 0 otherwise
    // The last answer of attachedRigidbody, the transform clock it was read at and the rigidbody
    // generation it was read in.
    mutable Ref<Rigidbody> rigidbody_;
    mutable uint64_t rigidbodyReadAt_ = 0;
    mutable uint64_t rigidbodyGeneration_ = ~uint64_t{0};
};

class BoxCollider final : public Collider {
    CLOCKRUN_OBJECT(BoxCollider, Collider)
public:
    Vector3 size{1, 1, 1};
    ColliderShape WorldShape(const Vector3& lossyScale) const override;
    static void Reflect(TypeBuilder<BoxCollider>& t);
};

class SphereCollider final : public Collider {
    CLOCKRUN_OBJECT(SphereCollider, Collider)
public:
    float radius = 0.5f;
    // The largest scale axis stretches the sphere, as it must stay round.
    ColliderShape WorldShape(const Vector3& lossyScale) const override;
    static void Reflect(TypeBuilder<SphereCollider>& t);
};

class CapsuleCollider final : public Collider {
    CLOCKRUN_OBJECT(CapsuleCollider, Collider)
public:
    float radius = 0.5f;
    float height = 2.0f;  // end to end, caps included
    int direction = 1;    // 0 X, 1 Y, 2 Z
    ColliderShape WorldShape(const Vector3& lossyScale) const override;
    static void Reflect(TypeBuilder<CapsuleCollider>& t);
};

}  // namespace engine
