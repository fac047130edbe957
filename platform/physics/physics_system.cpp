#include "platform/physics/physics_system.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/fault_guard.h"
#include "platform/physics/pose_sweep.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_overlap.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"

namespace engine {
namespace {

constexpr btScalar kBoxMargin = btScalar(0.04);  // Bullet's default, kept thinner than thin boxes

btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}
btQuaternion ToBullet(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}

// Ordering the ids makes the key the same for either argument order: (7, 3) and (3, 7) both give 3
// in the high half and 7 in the low half.
uint64_t KeyOf(uint32_t a, uint32_t b) {
    if (a > b) std::swap(a, b);
    return (uint64_t{a} << 32) | b;
}
bool KeyHas(uint64_t key, uint32_t id) {
    return uint32_t(key >> 32) == id || uint32_t(key) == id;
}

bool SamePose(const btTransform& a, const btTransform& b) {
    return a.getOrigin() == b.getOrigin() && a.getBasis() == b.getBasis();
}

std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& s) {
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            const btVector3 half = ToBullet(s.size) * btScalar(0.5);
            auto box = std::make_unique<btBoxShape>(half);
            // The margin must fit inside the box: a thinnest half extent of 0.01 gets 0.005, while
            // 0.5 keeps the full 0.04.
            box->setMargin(std::min(kBoxMargin, half[half.minAxis()] * btScalar(0.5)));
            return box;
        }
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(s.radius);
        case ColliderShape::Kind::Capsule: {
            // Bullet measures a capsule between its cap centres, so height 2 with radius 0.5
            // leaves a straight part of 1.
            const btScalar straight = std::max(btScalar(0), s.height - 2 * s.radius);
            if (s.direction == 0) return std::make_unique<btCapsuleShapeX>(s.radius, straight);
            if (s.direction == 2) return std::make_unique<btCapsuleShapeZ>(s.radius, straight);
            return std::make_unique<btCapsuleShape>(s.radius, straight);
        }
    }
    return nullptr;
}

// Any contact point at zero distance or closer: the shapes overlap.
class TouchResult : public btManifoldResult {
public:
    using btManifoldResult::btManifoldResult;
    // Does not call the base, so no manifold receives the point; just the overlap is noted.
    // Bullet's depth is negative when shapes penetrate.
    void addContactPoint(const btVector3&, const btVector3&, btScalar depth) override {
        if (depth <= 0) touching = true;
    }
    bool touching = false;
};

// Bullet's algorithm of the given kind for the two shapes at the given poses, run once without
// touching the objects or keeping a manifold.
bool BulletTouching(btCollisionDispatcher& dispatcher, const btDispatcherInfo& info,
                    ebtDispatcherQueryType kind, const btCollisionObject& a, const btTransform& poseA,
                    const btCollisionObject& b, const btTransform& poseB) {
    const btCollisionObjectWrapper wrapA(nullptr, a.getCollisionShape(), &a, poseA, -1, -1);
    const btCollisionObjectWrapper wrapB(nullptr, b.getCollisionShape(), &b, poseB, -1, -1);
    btCollisionAlgorithm* algorithm = dispatcher.findAlgorithm(&wrapA, &wrapB, nullptr, kind);
    if (!algorithm) return false;
    TouchResult result(&wrapA, &wrapB);
    algorithm->processCollision(&wrapA, &wrapB, info, &result);
    algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(algorithm);
    return result.touching;
}

}  // namespace

struct PhysicsSystem::Body {
    uint32_t id = 0;
    Ref<Collider> collider;
    const GameObject* owner = nullptr;  // identity only, while the collider takes part
    Ref<Rigidbody> rigidbody;
    bool joined = false;  // had a rigidbody: one destroyed since leaves `rigidbody` empty
    bool isTrigger = false;
    ColliderShape shape;
    std::unique_ptr<btCollisionShape> bulletShape;
    std::unique_ptr<btCollisionObject> object;
    btTransform pose = btTransform::getIdentity();      // now (queries between steps update it)
    btTransform stepPose = btTransform::getIdentity();  // at the last step
    btTransform previous = btTransform::getIdentity();  // at the step before that
    bool moved = false;                                 // between the last two steps
    bool settled = false;   // went through a step unchanged in shape and rules: its contacts are known
    bool sweptBox = false;  // its search box spans a sweep and must shrink back once still
    // In the pair search: the box its pairs are found with (at the pose, or spanning the last
    // step's move) and when it last entered the search, as a new body or with a new shape or rules.
    bool listedOpen = false;  // entered as a trigger (searched against every box)
    uint64_t entry = 0;       // 0 until it first enters, on its first sync
    btVector3 lo, hi;
    // The world pose and lossy scale from the transforms, as read at clock time `readAt` with the
    // collider's centre at `readCentre`; still right while neither has changed since.
    uint64_t readAt = 0;
    Vector3 readCentre;
    btTransform readPose = btTransform::getIdentity();
    Vector3 readScale;

    bool Interacts(const Body& other) const {
        if (!isTrigger && !other.isTrigger) return false;
        if (owner == other.owner) return false;
        const Rigidbody* rb = rigidbody.Get();
        return !rb || rb != other.rigidbody.Get();
    }
};

PhysicsSystem::PhysicsSystem()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      dispatchInfo_(std::make_unique<btDispatcherInfo>()) {}

PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem& PhysicsSystem::Get() {
    Engine& engine = Engine::Get();
    if (auto* physics = engine.GetSystem<PhysicsSystem>()) return *physics;
    return engine.AddSystem(std::make_unique<PhysicsSystem>());
}

PhysicsSystem* PhysicsSystem::TryGet() {
    Engine* engine = Engine::TryGet();
    return engine ? engine->GetSystem<PhysicsSystem>() : nullptr;
}

// ---- bodies --------------------------------------------------------------------------------

void PhysicsSystem::Add(Collider& collider) {
    if (collider.bodyId_) return;
    auto body = std::make_unique<Body>();
    body->id = nextBodyId_++;
    body->collider = &collider;
    body->owner = &collider.gameObject();
    body->object = std::make_unique<btCollisionObject>();
    SyncBody(*body, true);
    body->previous = body->stepPose = body->pose;
    body->moved = false;
    collider.bodyId_ = body->id;
    bodies_.push_back(std::move(body));
}

void PhysicsSystem::Remove(Collider& collider) {
    const uint32_t id = collider.bodyId_;
    if (!id) return;
    // Cleared before any callback runs, so a nested Remove returns at once.
    collider.bodyId_ = 0;
    auto it = std::find_if(bodies_.begin(), bodies_.end(), [id](const auto& b) { return b->id == id; });
    if (it != bodies_.end()) {
        DestroyBody(**it);
        std::swap(*it, bodies_.back());
        bodies_.pop_back();
    }
    std::vector<Contact> ended;
    // Stability matters: the contacts that remain must stay sorted by key for FindContact.
    auto kept = std::stable_partition(contacts_.begin(), contacts_.end(),
                                      [id](const Contact& c) { return !KeyHas(c.key, id); });
    ended.assign(kept, contacts_.end());
    contacts_.erase(kept, contacts_.end());

    const Ref<Collider> self(&collider);
    // An object whose destruction was requested gets no Exit itself, but its partners still do.
    const bool selfListens = !collider.gameObject().IsDestroyRequested();
    for (const Contact& contact : ended) {
        // No Enter went out for this contact, so no Exit may either.
        if (!contact.announced) continue;
        const Ref<Collider>& partner = contact.a == self ? contact.b : contact.a;
        Deliver(TriggerPhase::Exit, partner, self);
        if (selfListens) Deliver(TriggerPhase::Exit, self, partner);
    }
}

void PhysicsSystem::DestroyBody(Body& body) { pairs_.Erase(body); }

void PhysicsSystem::Enter(Body& body) {
    const bool listed = body.entry != 0;
    body.bulletShape->getAabb(body.pose, body.lo, body.hi);
    body.entry = nextEntry_++;
    if (listed && body.listedOpen == body.isTrigger) return;
    if (listed) pairs_.Erase(body);
    pairs_.Insert(body, body.isTrigger);
    body.listedOpen = body.isTrigger;
}

void PhysicsSystem::Sync(bool newStep) {
    // i stays put after a removal, as the last body has moved into that slot.
    for (size_t i = 0; i < bodies_.size();) {
        if (!bodies_[i]->collider) {  // gone without leaving (never expected, but never dangling)
            DestroyBody(*bodies_[i]);
            std::swap(bodies_[i], bodies_.back());
            bodies_.pop_back();
            continue;
        }
        SyncBody(*bodies_[i], newStep);
        ++i;
    }
}

bool PhysicsSystem::PoseStillRead(const Body& body) {
    // Most colliders stand still: comparing stamps up the parents is far cheaper than composing
    // their poses again. The centre is compared bit for bit, so a cached pose is always the one
    // that composing would give.
    if (!body.readAt) return false;
    if (std::memcmp(&body.readCentre, &body.collider->center, sizeof(Vector3)) != 0) return false;
    return body.collider->transform().UnchangedSince(body.readAt);
}

void PhysicsSystem::SyncBody(Body& body, bool newStep) {
    const Collider& collider = *body.collider;
    if (!PoseStillRead(body)) {
        // One walk up the parents for the centre's world point, the rotation and the lossy scale,
        // composed as the transforms' matrices would.
        Vector3 centre = collider.center;
        Quaternion rotation = Quaternion::Identity();
        Vector3 scale = Vector3::One();
        for (const Transform* t = &collider.transform(); t; t = t->parent()) {
            centre = t->localPosition() + t->localRotation() * Vector3::Scale(t->localScale(), centre);
            rotation = t->localRotation() * rotation;
            scale = Vector3::Scale(t->localScale(), scale);
        }
        body.readAt = Transform::ChangeClock();
        body.readCentre = collider.center;
        body.readPose = btTransform(ToBullet(rotation), ToBullet(centre));
        body.readScale = scale;
    }
    const Vector3& scale = body.readScale;
    const ColliderShape shape = collider.WorldShape(scale);
    Rigidbody* rigidbody = collider.attachedRigidbody();
    const bool reshaped = !body.bulletShape || shape != body.shape;
    const bool rulesChanged = rigidbody != body.rigidbody.Get() || (body.joined && !body.rigidbody) ||
                              collider.isTrigger != body.isTrigger;

    const btTransform& pose = body.readPose;
    if (!SamePose(pose, body.pose)) {
        body.pose = pose;
        body.object->setWorldTransform(pose);
    }
    if (newStep) {
        body.previous = body.stepPose;
        body.stepPose = body.pose;
        body.moved = !SamePose(body.previous, body.pose);
    }
    if (reshaped || rulesChanged) {
        // A new shape or new pairing rules: it enters the search again, at its pose.
        if (reshaped) {
            body.shape = shape;
            body.bulletShape = BuildShape(shape);
            body.object->setCollisionShape(body.bulletShape.get());
        }
        body.rigidbody = rigidbody;
        body.joined = rigidbody != nullptr;
        body.isTrigger = collider.isTrigger;
        body.settled = false;
        Enter(body);
        body.sweptBox = false;
        return;
    }
    if (newStep && !body.moved && !body.sweptBox) return;

    btVector3 lo, hi;
    body.bulletShape->getAabb(body.pose, lo, hi);
    if (!newStep) {
        body.lo = lo;
        body.hi = hi;
        body.sweptBox = true;  // the next step sets its own box
        return;
    }
    if (body.moved) {
        // The box spans the whole move, so pairs met halfway are candidates too.
        btVector3 lo0, hi0;
        body.bulletShape->getAabb(body.previous, lo0, hi0);
        // A slide with the same rotation bulges nowhere; only a turn needs its sweep worked out.
        const bool turned = !(body.previous.getBasis() == body.pose.getBasis());
        const btScalar bulge = turned ? PoseSweep(body.previous, body.pose).Bulge(shape.BoundingRadius()) : 0;
        lo.setMin(lo0);
        hi.setMax(hi0);
        lo -= btVector3(bulge, bulge, bulge);
        hi += btVector3(bulge, bulge, bulge);
    }
    body.lo = lo;
    body.hi = hi;
    body.sweptBox = body.moved;
}

// ---- contacts ------------------------------------------------------------------------------

bool PhysicsSystem::TouchingAt(const Body& a, const btTransform& poseA, const Body& b,
                               const btTransform& poseB) {
    if (const std::optional<bool> quick = ShapesOverlap(*a.bulletShape, poseA, *b.bulletShape, poseB))
        return *quick;
    // Bullet's contact algorithm otherwise (box-box, sphere-sphere... have their own).
    return BulletTouching(*dispatcher_, *dispatchInfo_, BT_CONTACT_POINT_ALGORITHMS, *a.object, poseA,
                          *b.object, poseB);
}

bool PhysicsSystem::Touching(const Body& a, const Body& b) {
    if (a.settled && b.settled && !a.moved && !b.moved) return FindContact(KeyOf(a.id, b.id)) != nullptr;
    if (TouchingAt(a, a.pose, b, b.pose)) return true;
    // Two colliders that both kept their rotation have no turn between them to sweep; this is the
    // common case (bullets and runners slide), and it saves composing and inverting four poses.
    if (a.previous.getBasis() == a.pose.getBasis() && b.previous.getBasis() == b.pose.getBasis())
        return false;
    // Swept in b's frame: only the relative motion matters, so a rotating collider and those it
    // turns among may all be carried along by a moving parent.
    const PoseSweep sweep(b.previous.inverse() * a.previous, b.pose.inverse() * a.pose);
    const btScalar degrees = sweep.angle() * SIMD_DEGS_PER_RAD;
    if (degrees <= kSweepMinDegrees || degrees > kSweepMaxDegrees) return false;
    const btScalar spacing = btScalar(0.5) * (a.shape.Thinnest() + b.shape.Thinnest());
    const btScalar travel = sweep.Travel(a.shape.BoundingRadius());
    const int tests =
        spacing > 0 ? std::clamp(int(std::ceil(travel / spacing)), 1, kMaxSweepTests) : kMaxSweepTests;
    for (int k = 1; k < tests; ++k)
        if (TouchingAt(a, b.pose * sweep.At(btScalar(k) / tests), b, b.pose)) return true;
    return false;
}

// Binary search, so contacts_ must be sorted by key. The pointer holds until contacts_ next
// changes.
PhysicsSystem::Contact* PhysicsSystem::FindContact(uint64_t key) {
    auto it = std::lower_bound(contacts_.begin(), contacts_.end(), key,
                               [](const Contact& c, uint64_t k) { return c.key < k; });
    return it != contacts_.end() && it->key == key ? &*it : nullptr;
}

void PhysicsSystem::FindContacts(std::vector<Contact>& found) {
    pairs_.ForEachPair([&](const Body& x, const Body& y) {
        // The one that entered the search first is tested as `a`: a pair's sweep is measured from
        // one side, and an unchanged pair keeps its side.
        const Body& a = x.entry < y.entry ? x : y;
        const Body& b = x.entry < y.entry ? y : x;
        if (!a.Interacts(b) || !Touching(a, b)) return;
        const bool aFirst = a.id < b.id;
        found.push_back(
            {KeyOf(a.id, b.id), aFirst ? a.collider : b.collider, aFirst ? b.collider : a.collider});
    });
    std::sort(found.begin(), found.end(), [](const Contact& x, const Contact& y) { return x.key < y.key; });
}

bool PhysicsSystem::Doomed(const Contact& c) {
    return (c.a && c.a->gameObject().IsBeingDestroyed()) || (c.b && c.b->gameObject().IsBeingDestroyed());
}

void PhysicsSystem::Step() {
    Sync(true);
    // The lists of the last step lend their storage, so a warm step allocates none; a step run
    // from inside a callback finds them taken and makes its own.
    std::vector<Contact> found = std::move(spare_.found), exits = std::move(spare_.exits),
                         enters = std::move(spare_.enters), stays = std::move(spare_.stays);
    FindContacts(found);
    for (auto& body : bodies_) body->settled = true;

    // Ended contacts first, then new ones, then the ongoing ones. The last step's list is dropped
    // after this, so its handles move to the ended and ongoing lists instead of being copied.
    size_t i = 0, j = 0;
    while (i < contacts_.size() || j < found.size()) {
        if (j == found.size() || (i < contacts_.size() && contacts_[i].key < found[j].key)) {
            if (contacts_[i].a && contacts_[i].b) exits.push_back(std::move(contacts_[i]));
            ++i;
        } else if (i == contacts_.size() || found[j].key < contacts_[i].key) {
            // Objects waiting for their end-of-frame destruction (content being replaced) start
            // no new contacts: an object of the old content must not touch a trigger of the new.
            if (Doomed(found[j]))
                found[j].key = kDroppedContact;
            else
                enters.push_back(found[j]);
            ++j;
        } else {
            found[j++].announced = true;
            stays.push_back(std::move(contacts_[i++]));
        }
    }
    std::erase_if(found, [](const Contact& c) { return c.key == kDroppedContact; });
    std::swap(contacts_, found);
    found.clear();

    for (const Contact& c : exits) {
        Deliver(TriggerPhase::Exit, c.a, c.b);
        Deliver(TriggerPhase::Exit, c.b, c.a);
    }
    // A callback may end a contact (disable, deactivate, destroy): its exits went out then (or,
    // if it was never announced, it ends unseen), so nothing more is sent for it.
    auto send = [this](TriggerPhase phase, const std::vector<Contact>& list) {
        for (const Contact& c : list) {
            Contact* live = FindContact(c.key);
            if (!live) continue;
            live->announced = true;
            Deliver(phase, c.a, c.b);
            if (FindContact(c.key)) Deliver(phase, c.b, c.a);
        }
    };
    send(TriggerPhase::Enter, enters);
    send(TriggerPhase::Stay, stays);
    exits.clear();
    enters.clear();
    stays.clear();
    spare_ = {std::move(found), std::move(exits), std::move(enters), std::move(stays)};
}

void PhysicsSystem::Deliver(TriggerPhase phase, const Ref<Collider>& self, const Ref<Collider>& other) const {
    Collider* collider = self.Get();
    if (!collider || !other) return;
    static constexpr unsigned kPhaseCallbacks[] = {kTriggerEnterCallback, kTriggerStayCallback,
                                                   kTriggerExitCallback};
    const unsigned callback = kPhaseCallbacks[static_cast<int>(phase)];
    // A callback may deliver again (disabling a collider sends its exits): each depth has its own
    // list, kept between steps so that delivering allocates nothing once warm.
    if (deliveryDepth_ == receiverLists_.size()) receiverLists_.emplace_back();
    std::vector<Ref<Component>>& receivers = receiverLists_[deliveryDepth_];
    receivers.clear();
    struct DepthScope {
        size_t& depth;
        explicit DepthScope(size_t& d) : depth(d) { ++depth; }
        ~DepthScope() { --depth; }
    } scope(deliveryDepth_);
    auto collect = [&receivers, callback](const GameObject& object) {
        for (const auto& c : object.components())
            if (c->OverriddenCallbacks() & callback) receivers.emplace_back(c.get());
    };
    collect(collider->gameObject());
    if (const Rigidbody* rb = collider->attachedRigidbody();
        rb && &rb->gameObject() != &collider->gameObject())
        collect(rb->gameObject());
    for (const Ref<Component>& receiver : receivers) {
        Collider* partner = other.Get();
        if (!partner) return;
        Component* c = receiver.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        static constexpr const char* kSites[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
        Guard(c, kSites[static_cast<int>(phase)], [&] { Collider::Send(phase, *c, *partner); });
    }
}

// ---- queries -------------------------------------------------------------------------------

std::vector<Collider*> PhysicsSystem::OverlapSphere(const Vector3& center, float radius) {
    Sync(false);
    btSphereShape sphere(std::max(0.0f, radius));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    btVector3 lo, hi;
    sphere.getAabb(probe.getWorldTransform(), lo, hi);
    std::vector<const Body*> hits;
    for (const auto& body : bodies_) {
        if (!TestAabbAgainstAabb2(lo, hi, body->lo, body->hi)) continue;
        // The closest-point algorithm, as a Bullet world's contact query runs it.
        if (BulletTouching(*dispatcher_, *dispatchInfo_, BT_CLOSEST_POINT_ALGORITHMS, probe,
                           probe.getWorldTransform(), *body->object, body->pose))
            hits.push_back(body.get());
    }
    std::sort(hits.begin(), hits.end(), [](const Body* a, const Body* b) { return a->id < b->id; });
    std::vector<Collider*> out;
    for (const Body* body : hits)
        if (Collider* c = body->collider.Get()) out.push_back(c);
    return out;
}

}  // namespace engine
