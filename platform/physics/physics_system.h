#pragma once
// Trigger contacts. Each fixed step the enabled colliders' boxes are brought in step with their
// transforms and swept for overlaps (box_pairs.h), and Bullet's contact algorithms decide which of
// those pairs touch; the touching pairs (at least one collider a trigger; never two colliders
// of one object or of one rigidbody; no rigidbody needed otherwise) are diffed against the previous
// step into OnTriggerEnter, OnTriggerStay (once per step) and OnTriggerExit, sent to every enabled
// component of both objects and of an attached rigidbody's object. The system adds itself to the
// engine when the first collider wakes.
//
// Leaving: a collider that is disabled, deactivated or destroyed leaves the world at once, inside
// that call, and its contacts end there: OnTriggerExit to the partner's side and to its own object's
// enabled components (none when that object is inactive or being destroyed). A callback may disable
// or destroy anything; what it ends is not sent afterwards.
//
// Fast turns are swept, so a thin collider rotating quickly never skips a small one it passes over.
// A pair whose relative rotation since the last step is over kSweepMinDegrees (and at most
// kSweepMaxDegrees; more is taken as a jump) is tested at evenly spaced poses along the screw
// motion between the two steps (see pose_sweep.h), enough for the relative travel between two tests
// to stay under half the sum of both shapes' thinnest extents, at most kMaxSweepTests. A box 0.05
// wide turning 720 degrees per second (14.4 degrees per 50 Hz step) enters each small trigger it
// passes over exactly once per turn. Straight moves are not swept (they are tested at the end pose,
// so a teleport touches nothing on the way): a fast straight mover must be longer along its path
// than its travel per step (at 40 m/s: 0.8 m).
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/math/math.h"
#include "platform/physics/box_pairs.h"
#include "platform/physics/collider.h"
#include "platform/runtime/engine_system.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
struct btDispatcherInfo;
class btTransform;

namespace engine {

class PhysicsSystem final : public EngineSystem {
public:
    SystemOrder order() const override { return SystemOrder::Physics; }
    static constexpr float kSweepMinDegrees = 0.5f;
    static constexpr float kSweepMaxDegrees = 90.0f;
    static constexpr int kMaxSweepTests = 32;

    PhysicsSystem();
    ~PhysicsSystem() override;

    // The running engine's physics, added to it on first use.
    static PhysicsSystem& Get();
    // Null while no collider has woken in the running engine.
    static PhysicsSystem* TryGet();

    void FixedStep() override { Step(); }
    // One physics step: sync the world, find the contacts, send the callbacks.
    void Step();

    // The colliders taking part whose shapes overlap the sphere, at the transforms' current poses.
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius);

    size_t colliderCount() const { return bodies_.size(); }
    size_t contactCount() const { return contacts_.size(); }

private:
    friend class Collider;
    struct Body;
    // Two colliders touching; `a` has the lower body id, and the key is (id a, id b).
    struct Contact {
        uint64_t key;
        Ref<Collider> a, b;
        bool announced = false;  // its enter has gone out, so an end must send exits
    };
    static constexpr uint64_t kDroppedContact = ~uint64_t{0};
    static bool Doomed(const Contact& c);

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Sync(bool newStep);
    void SyncBody(Body& body, bool newStep);
    static bool PoseStillRead(const Body& body);
    void FindContacts(std::vector<Contact>& found);
    bool Touching(const Body& a, const Body& b);
    bool TouchingAt(const Body& a, const btTransform& poseA, const Body& b, const btTransform& poseB);
    void Enter(Body& body);
    Contact* FindContact(uint64_t key);
    void Deliver(TriggerPhase phase, const Ref<Collider>& self, const Ref<Collider>& other) const;
    void DestroyBody(Body& body);

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDispatcherInfo> dispatchInfo_;
    std::vector<std::unique_ptr<Body>> bodies_;
    BoxPairs<Body> pairs_;  // triggers open, solids closed
    uint64_t nextEntry_ = 1;
    std::vector<Contact> contacts_;  // sorted by key
    struct StepLists {
        std::vector<Contact> found, exits, enters, stays;
    } spare_;  // emptied, kept for their storage
    // Deliver's receivers, one list per nested delivery (a deque: a deeper one never moves them).
    mutable std::deque<std::vector<Ref<Component>>> receiverLists_;
    mutable size_t deliveryDepth_ = 0;
    uint32_t nextBodyId_ = 1;
};

}  // namespace engine
