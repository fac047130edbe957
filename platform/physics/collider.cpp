/*
 * Turns colliders' local sizes into world-space shapes and ties colliders to the physics system.
 * Enabling a collider registers it there and disabling withdraws it. While registered, the system
 * asks it for WorldShape and its attached rigidbody whenever it syncs, and hands trigger contacts
 * back through Send. The rigidbody lookup is cached per collider, since it is repeated far more
 * often than its answer changes.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"

namespace engine {

CLOCKRUN_DEFINE_OBJECT(Collider)
CLOCKRUN_DEFINE_OBJECT(BoxCollider)
CLOCKRUN_DEFINE_OBJECT(SphereCollider)
CLOCKRUN_DEFINE_OBJECT(CapsuleCollider)

float ColliderShape::Thinnest() const {
    switch (kind) {
        case Kind::Box:
            return std::min({size.x, size.y, size.z});
        case Kind::Sphere:
        case Kind::Capsule:
            return 2 * radius;
    }
    return 0;
}

// Half the box's diagonal: size (2, 3, 6) gives 3.5. A capsule's farthest point is the tip of a
// cap, which holds because WorldShape never lets height fall below 2 * radius.
float ColliderShape::BoundingRadius() const {
    switch (kind) {
        case Kind::Box:
            return 0.5f * size.Magnitude();
        case Kind::Sphere:
            return radius;
        case Kind::Capsule:
            return 0.5f * height;
    }
    return 0;
}

void Collider::Reflect(TypeBuilder<Collider>& t) {
    t.Field("center", &Collider::center).Field("isTrigger", &Collider::isTrigger);
}

Rigidbody* Collider::attachedRigidbody() const {
    // Asked for every collider on every step and for every contact it sends: the answer holds
    // until a transform up its chain of parents is re-parented, a rigidbody is made or destroyed,
    // or the one found is about to be destroyed. (Bullets are made and parented all the time:
    // they must not send every collider looking again.)
    const uint64_t generation = Rigidbody::Generation();
    // A null answer is cached too, so a collider without a rigidbody does not climb its parents on
    // each call.
    if (generation == rigidbodyGeneration_ && transform().ParentsUnchangedSince(rigidbodyReadAt_) &&
        !(rigidbody_ && rigidbody_->IsDestroyRequested()))
        return rigidbody_.Get();
    rigidbodyReadAt_ = Transform::ChangeClock();
    rigidbodyGeneration_ = generation;
    rigidbody_ = FindRigidbody();
    return rigidbody_.Get();
}

Rigidbody* Collider::FindRigidbody() const {
    // An exact type match is much cheaper than a cast.
    const TypeInfo& rigidbody = Rigidbody::StaticType();
    // Starts at the collider's own object, so the nearest body wins. Disabled bodies count as
    // well; only those about to be destroyed are passed over.
    for (const Transform* t = &transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (&c->GetType() == &rigidbody && !c->IsDestroyRequested())
                return static_cast<Rigidbody*>(c.get());
    return nullptr;
}

void Collider::OnEnable() {
    PhysicsSystem::Get().Add(*this);
}

void Collider::OnDisable() {
    // TryGet, because Get would create the system just to leave it. Remove sends the exits of
    // announced contacts, so game callbacks can run inside this call.
    if (PhysicsSystem* physics = PhysicsSystem::TryGet()) physics->Remove(*this);
}

// Naming the callbacks through Collider satisfies protected access, yet the pointers accept any
// Component, and the virtual call still reaches the receiver's override.
void Collider::Send(TriggerPhase phase, Component& receiver, Collider& other) {
    switch (phase) {
        case TriggerPhase::Enter:
            (receiver.*(&Collider::OnTriggerEnter))(other);
            break;
        case TriggerPhase::Stay:
            (receiver.*(&Collider::OnTriggerStay))(other);
            break;
        case TriggerPhase::Exit:
            (receiver.*(&Collider::OnTriggerExit))(other);
            break;
    }
}

namespace {
Vector3 Abs(const Vector3& v) {
    return {Mathf::Abs(v.x), Mathf::Abs(v.y), Mathf::Abs(v.z)};
}
float Largest(const Vector3& v) {
    return std::max({v.x, v.y, v.z});
}
}  // namespace

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& t) {
    t.Field("size", &BoxCollider::size);
}

ColliderShape BoxCollider::WorldShape(const Vector3& lossyScale) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    // A mirroring scale must not give negative extents: size (1, 2, 1) scaled by (-2, 1, 3)
    // becomes (2, 2, 3).
    s.size = Abs(Vector3::Scale(size, lossyScale));
    return s;
}

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& t) {
    t.Field("radius", &SphereCollider::radius);
}

ColliderShape SphereCollider::WorldShape(const Vector3& lossyScale) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.radius = Mathf::Abs(radius) * Largest(Abs(lossyScale));
    return s;
}

void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& t) {
    t.Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
}

ColliderShape CapsuleCollider::WorldShape(const Vector3& lossyScale) const {
    const Vector3 scale = Abs(lossyScale);
    // Keeps an out-of-range direction from indexing past the scale: 5 is read as 2, Z.
    const int axis = std::clamp(direction, 0, 2);
    float across = 0;
    for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::max(across, scale[i]);
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.direction = axis;
    s.radius = Mathf::Abs(radius) * across;
    // Radius 0.5 and height 2 along Y under scale (3, 1, 1) give radius 1.5, so height rises from
    // 2 to 3 and the capsule becomes a sphere.
    s.height = std::max(Mathf::Abs(height) * scale[axis], 2 * s.radius);
    return s;
}

}  // namespace engine
