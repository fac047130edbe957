#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/reflect/reflect.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace trigger_probes {

// Writes every trigger callback its object receives as "Enter:Other"; `react` runs after each.
class ContactLog : public Behaviour {
    CLOCKRUN_OBJECT(ContactLog, Behaviour)
public:
    // Grows until a test clears it, so later expectations cover everything since the last clear.
    std::vector<std::string> events;
    // Empty by default. It runs inside the delivery of the callback, so a test can use it to
    // destroy objects or throw at that moment.
    std::function<void(const std::string& phase, Collider& other)> react;

protected:
    void OnTriggerEnter(Collider& other) override { Record("Enter", other); }
    void OnTriggerStay(Collider& other) override { Record("Stay", other); }
    void OnTriggerExit(Collider& other) override { Record("Exit", other); }

private:
    void Record(const std::string& phase, Collider& other) {
        // Recorded before the reaction runs, so the event is kept even when the reaction throws.
        events.push_back(phase + ":" + other.gameObject().name());
        if (react) react(phase, other);
    }
};
CLOCKRUN_DEFINE_OBJECT(ContactLog)

// Only enters; the physics reads that from the class and calls it for nothing else.
class EnterCounter : public Behaviour {
    CLOCKRUN_OBJECT(EnterCounter, Behaviour)
public:
    int enters = 0;

protected:
    void OnTriggerEnter(Collider&) override { ++enters; }
};
CLOCKRUN_DEFINE_OBJECT(EnterCounter)

// No reflection of its own: its base's info cannot know about the exits it adds.
class EnterAndExitCounter : public EnterCounter {
public:
    int exits = 0;

protected:
    void OnTriggerExit(Collider&) override { ++exits; }
};

}  // namespace trigger_probes

namespace {
using namespace trigger_probes;

using Events = std::vector<std::string>;

class TriggerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // The base class sets up first, before the engine is touched.
        EngineTest::SetUp();
        engine().SetFrameTime(0.02f);  // one fixed step per frame
    }

    // Solid with radius 0.5 unless told otherwise, and without a rigidbody.
    static GameObject& Ball(const std::string& name, Vector3 position, bool trigger = false,
                            float radius = 0.5f) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition(position);
        auto& sphere = go.AddComponent<SphereCollider>();
        sphere.radius = radius;
        sphere.isTrigger = trigger;
        return go;
    }
    // Size is the full edge length, so a crate of size 2 at the origin reaches from -1 to 1.
    static GameObject& Crate(const std::string& name, Vector3 position, Vector3 size, bool trigger = false) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition(position);
        auto& box = go.AddComponent<BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        return go;
    }
    // Adds a new log on each call, so one object can carry several. Attach it before running
    // frames, or the early events are missed.
    static ContactLog& Log(GameObject& go) { return go.AddComponent<ContactLog>(); }
};

TEST_F(TriggerTest, ContactsEnterStayOncePerStepAndExit) {
    // Nothing physical exists yet, so the system must not be there either; the check has to come
    // before the first collider.
    EXPECT_EQ(engine().GetSystem<PhysicsSystem>(), nullptr);
    GameObject& zone = Crate("Zone", {0, 0, 0}, {2, 2, 2}, true);
    GameObject& ball = Ball("Ball", {5, 0, 0});
    EXPECT_NE(engine().GetSystem<PhysicsSystem>(), nullptr);  // installed by the first collider
    ContactLog& zoneLog = Log(zone);
    ContactLog& ballLog = Log(ball);

    Frames(1);
    EXPECT_TRUE(zoneLog.events.empty());
    // The ball now reaches to 1.2 - 0.5 = 0.7, inside the face at 1. At 1.6 it reaches 1.1 and is
    // clear.
    ball.transform().SetPosition({1.2f, 0, 0});  // sphere reaches into the box
    Frames(3);
    ball.transform().SetPosition({1.6f, 0, 0});  // just clear of it
    // The first of these frames sends the exit; the second shows that nothing follows it.
    Frames(2);
    EXPECT_EQ(zoneLog.events, (Events{"Enter:Ball", "Stay:Ball", "Stay:Ball", "Exit:Ball"}));
    EXPECT_EQ(ballLog.events, (Events{"Enter:Zone", "Stay:Zone", "Stay:Zone", "Exit:Zone"}));

    // Two fixed steps in one frame: one stay each.
    zoneLog.events.clear();
    ball.transform().SetPosition({0, 0, 0});
    engine().SetFrameTime(0.04f);
    Frames(2);
    // Two frames of two steps make four steps: one enter and three stays.
    EXPECT_EQ(zoneLog.events, (Events{"Enter:Ball", "Stay:Ball", "Stay:Ball", "Stay:Ball"}));
}

TEST_F(TriggerTest, OnlyTheCallbacksAClassOverridesAreCalledAndAnUnreflectedSubclassGetsThemAll) {
    GameObject& zone = Crate("Zone", {0, 0, 0}, {2, 2, 2}, true);
    GameObject& ball = Ball("Ball", {5, 0, 0});
    auto& enters = zone.AddComponent<EnterCounter>();
    auto& both = ball.AddComponent<EnterAndExitCounter>();
    EXPECT_EQ(enters.OverriddenCallbacks() & kAllCallbacks & ~kAllFramePhases,
              unsigned(kTriggerEnterCallback));
    EXPECT_EQ(both.OverriddenCallbacks(), unsigned(kAllCallbacks));
    Frames(1);
    ball.transform().SetPosition({0, 0, 0});
    Frames(3);
    ball.transform().SetPosition({5, 0, 0});
    Frames(2);
    EXPECT_EQ(enters.enters, 1);
    EXPECT_EQ(both.enters, 1);
    EXPECT_EQ(both.exits, 1);
}

TEST_F(TriggerTest, PairingRules) {
    struct Case {
        const char* name;
        bool firstTrigger, secondTrigger, sameRigidbody;
        bool touches;
    };
    // At least one side has to be a trigger, and the two may not belong to the same rigidbody.
    const Case cases[] = {
        {"trigger and trigger", true, true, false, true},
        {"trigger and solid", true, false, false, true},
        {"solid and solid", false, false, false, false},
        {"one rigidbody's own colliders", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& root = GameObject::Create("Root");
        // Sits on the parent, so both child colliders attach to the same body.
        if (c.sameRigidbody) root.AddComponent<Rigidbody>().isKinematic = true;
        GameObject& a = Ball("A", {0, 0, 0}, c.firstTrigger);
        // The centres are 0.5 apart with radii of 0.5, so the balls overlap in each case and the
        // rules alone decide.
        GameObject& b = Ball("B", {0.5f, 0, 0}, c.secondTrigger);
        a.transform().SetParent(&root.transform());
        b.transform().SetParent(&root.transform());
        ContactLog& log = Log(a);
        Frames(1);
        // One step has run, so a touching pair has sent its enter and no stay yet.
        EXPECT_EQ(log.events.size(), c.touches ? 1u : 0u);
        // Each case uses the same positions. A root left behind would overlap the next case's
        // balls and add events.
        DestroyImmediate(&root);
    }

    // Two colliders of one object never touch each other; a collider turned into a trigger
    // starts touching on the next step.
    GameObject& pair = Ball("Pair", {0, 0, 0}, true);
    // Overlaps the trigger sphere on the same object, which must not count as a contact.
    pair.AddComponent<BoxCollider>();
    GameObject& rock = Ball("Rock", {3, 0, 0});
    GameObject& stone = Ball("Stone", {3.5f, 0, 0});
    ContactLog& pairLog = Log(pair);
    ContactLog& rockLog = Log(rock);
    Frames(2);
    EXPECT_TRUE(pairLog.events.empty());
    EXPECT_TRUE(rockLog.events.empty());
    // Rock and Stone have overlapped as two solids all along, so the flag is the one thing that
    // changes. It must be noticed without moving or re-adding the collider.
    stone.GetComponent<SphereCollider>()->isTrigger = true;
    Frames(1);
    EXPECT_EQ(rockLog.events, (Events{"Enter:Stone"}));
}

TEST_F(TriggerTest, DisablingAColliderEndsItsContactsAtOnce) {
    GameObject& zone = Crate("Zone", {0, 0, 0}, {2, 2, 2}, true);
    GameObject& ball = Ball("Ball", {0, 0, 0});
    ContactLog& zoneLog = Log(zone);
    ContactLog& ballLog = Log(ball);
    Frames(1);

    auto* sphere = ball.GetComponent<SphereCollider>();
    // No frame runs between this call and the checks below, so the exits must be sent before it
    // returns.
    sphere->SetEnabled(false);
    // Inside the call, and to both objects: the ball's other components are still enabled.
    EXPECT_EQ(zoneLog.events, (Events{"Enter:Ball", "Exit:Ball"}));
    EXPECT_EQ(ballLog.events, (Events{"Enter:Zone", "Exit:Zone"}));
    Frames(3);
    // The contact is already closed, so later steps may add neither a stay nor a second exit.
    EXPECT_EQ(zoneLog.events.size(), 2u);
    EXPECT_EQ(ballLog.events.size(), 2u);

    sphere->SetEnabled(true);
    // The ball never moved, yet enabling it again counts as a new contact and starts with an
    // enter.
    Frames(1);
    EXPECT_EQ(zoneLog.events.back(), "Enter:Ball");
}

TEST_F(TriggerTest, DeactivatingAnObjectEndsItsContactsAtOnce) {
    GameObject& zone = Crate("Zone", {0, 0, 0}, {2, 2, 2}, true);
    GameObject& holder = GameObject::Create("Holder");
    GameObject& ball = Ball("Ball", {0, 0, 0});
    ball.transform().SetParent(&holder.transform());
    ContactLog& zoneLog = Log(zone);
    ContactLog& ballLog = Log(ball);
    Frames(2);
    // Taken before the change, so the later check does not depend on how many colliders exist in
    // total.
    const size_t colliders = PhysicsSystem::Get().colliderCount();

    // Switches off the parent, so the ball goes inactive through the hierarchy rather than by its
    // own flag.
    holder.SetActive(false);
    EXPECT_EQ(zoneLog.events, (Events{"Enter:Ball", "Stay:Ball", "Exit:Ball"}));
    EXPECT_EQ(ballLog.events, (Events{"Enter:Zone", "Stay:Zone"}));  // inactive: hears nothing more
    // The collider leaves the system altogether rather than being skipped in each step.
    EXPECT_EQ(PhysicsSystem::Get().colliderCount(), colliders - 1);
    Frames(2);
    EXPECT_EQ(zoneLog.events.size(), 3u);

    holder.SetActive(true);
    Frames(1);
    EXPECT_EQ(zoneLog.events.back(), "Enter:Ball");
    EXPECT_EQ(ballLog.events.back(), "Enter:Zone");
}

TEST_F(TriggerTest, DestroyedObjectsLeaveTheirContacts) {
    GameObject& zone = Crate("Zone", {0, 0, 0}, {4, 2, 2}, true);
    GameObject& doomed = Ball("Doomed", {-1, 0, 0});
    ContactLog& zoneLog = Log(zone);
    Log(doomed);
    Frames(1);

    // Deferred: the exit goes out at the end of the frame, while the collider still exists.
    engine::Destroy(&doomed);
    Frames(1);
    EXPECT_EQ(zoneLog.events, (Events{"Enter:Doomed", "Stay:Doomed", "Exit:Doomed"}));
    Frames(2);
    EXPECT_EQ(zoneLog.events.size(), 3u);

    // Mid-delivery: the first ball's enter destroys the second ball at once. The zone's pending
    // enter for the second ball is dropped, and nothing is sent to the dead object.
    zoneLog.events.clear();
    GameObject& first = Ball("First", {-1, 0, 0});
    GameObject& second = Ball("Second", {1, 0, 0});
    Log(second);  // it listens too, so a contact delivered to it after its death would be a fault
    Ref<GameObject> secondRef(&second);
    Log(first).react = [&](const std::string& phase, Collider&) {
        if (phase == "Enter" && secondRef) DestroyImmediate(secondRef.Get());
    };
    Frames(2);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(zoneLog.events, (Events{"Enter:First", "Stay:First"}));
}

// A level replaced during a frame stays until its end; its objects must start no new contact
// with the new level's in the steps left in that frame.
TEST_F(TriggerTest, ObjectsWaitingForDestructionStartNoNewContacts) {
    GameObject& oldLevel = GameObject::Create("OldLevel");
    GameObject& runner = Ball("Runner", {5, 0, 0});
    // Only the parent gets destroyed, so the ball has to count as waiting for destruction through
    // it.
    runner.transform().SetParent(&oldLevel.transform());
    GameObject& finish = Crate("Finish", {0, 0, 0}, {2, 2, 2}, true);
    ContactLog& finishLog = Log(finish);
    // The runner is still far away at x = 5, so no contact exists before the destruction is
    // requested.
    Frames(1);
    Destroy(oldLevel);
    // Puts the runner right inside the finish, where a live ball would enter on the next step.
    runner.transform().SetPosition({0, 0, 0});
    engine().SetFrameTime(0.04f);  // two fixed steps before the end of the frame
    Frames(1);
    EXPECT_TRUE(finishLog.events.empty());
}

TEST_F(TriggerTest, ContactsReachTheAttachedRigidbodysObject) {
    GameObject& car = GameObject::Create("Car");
    car.AddComponent<Rigidbody>().isKinematic = true;
    ContactLog& carLog = Log(car);
    GameObject& bumper = Crate("Bumper", {0, 0, 0}, {1, 1, 1});
    bumper.transform().SetParent(&car.transform());
    ContactLog& bumperLog = Log(bumper);
    // The crate has no body of its own and finds the one on its parent.
    EXPECT_EQ(bumper.GetComponent<BoxCollider>()->attachedRigidbody(), car.GetComponent<Rigidbody>());
    // The gate spans 0.3 to 1.3 and the bumper -0.5 to 0.5, so they overlap by 0.2.
    GameObject& gate = Crate("Gate", {0.8f, 0, 0}, {1, 1, 1}, true);
    ContactLog& gateLog = Log(gate);

    Frames(1);
    // The gate hears a single enter, and it names the object holding the collider, not the one
    // holding the rigidbody.
    EXPECT_EQ(gateLog.events, (Events{"Enter:Bumper"}));
    EXPECT_EQ(bumperLog.events, (Events{"Enter:Gate"}));
    // The car has no collider, yet it hears the contact because its rigidbody owns the bumper.
    EXPECT_EQ(carLog.events, (Events{"Enter:Gate"}));
}

// A collider that has stood still for a while is found again wherever a later change puts it:
// a move of an ancestor, a new parent of its own or of an ancestor's, a new centre, a scale that
// grows it, a stay while disabled, a rigidbody that joins or leaves its object.
TEST_F(TriggerTest, AStillColliderFollowsEveryLaterChange) {
    GameObject& zone = Crate("Zone", {0, 0, 0}, {2, 2, 2}, true);
    ContactLog& zoneLog = Log(zone);
    GameObject& base = GameObject::Create("Base");
    GameObject& arm = GameObject::Create("Arm", &base.transform());
    GameObject& ball = Ball("Ball", {10, 0, 0});
    ball.transform().SetParent(&arm.transform());
    GameObject& shelf = GameObject::Create("Shelf");
    shelf.transform().SetPosition({0, 20, 0});
    auto* sphere = ball.GetComponent<SphereCollider>();
    auto step = [&](const std::function<void()>& change) {
        Frames(3);  // long enough for every cached pose to be settled
        zoneLog.events.clear();
        change();
        Frames(1);
        return zoneLog.events;
    };

    EXPECT_EQ(step([&] { base.transform().SetPosition({-9, 0, 0}); }), (Events{"Enter:Ball"}));
    EXPECT_EQ(step([&] { ball.transform().SetParent(&shelf.transform(), false); }), (Events{"Exit:Ball"}));
    EXPECT_EQ(step([&] { shelf.transform().SetPosition({-10, 0, 0}); }), (Events{"Enter:Ball"}));
    EXPECT_EQ(step([&] { sphere->center = {0, 5, 0}; }), (Events{"Exit:Ball"}));
    sphere->center = {};
    shelf.transform().SetPosition({-10, 3, 0});  // 1.5 above the box's top face
    EXPECT_EQ(step([&] { ball.transform().SetLocalScale({5, 5, 5}); }), (Events{"Enter:Ball"}));
    EXPECT_EQ(step([&] { ball.transform().SetLocalScale({1, 1, 1}); }), (Events{"Exit:Ball"}));
    shelf.transform().SetPosition({-10, 0, 0});
    EXPECT_EQ(step([&] {
                  sphere->SetEnabled(false);
                  shelf.transform().SetPosition({30, 0, 0});
                  sphere->SetEnabled(true);
              }),
              (Events{"Exit:Ball"}));
    shelf.transform().SetPosition({40, 0, 0});  // between steps: a query sees it there
    EXPECT_EQ(PhysicsSystem::Get().OverlapSphere({40, 0, 0}, 0.1f), (std::vector<Collider*>{}));
    EXPECT_EQ(PhysicsSystem::Get().OverlapSphere({50, 0, 0}, 0.1f), (std::vector<Collider*>{sphere}));

    // A rigidbody on the zone's object gathers the ball below it into the same body: no contact
    // while it is there (the zone's object hears the ball's side too, as the rigidbody's object).
    ball.transform().SetParent(&zone.transform());
    ball.transform().SetLocalPosition({});
    EXPECT_EQ(step([&] { zone.AddComponent<Rigidbody>(); }), (Events{"Exit:Ball", "Exit:Zone"}));
    // Gone before the next step looks: the pair is made again all the same.
    EXPECT_EQ(step([&] { DestroyImmediate(zone.GetComponent<Rigidbody>()); }), (Events{"Enter:Ball"}));
    EXPECT_EQ(step([&] { zone.AddComponent<Rigidbody>(); }), (Events{"Exit:Ball", "Exit:Zone"}));
    EXPECT_EQ(step([&] { Destroy(zone.GetComponent<Rigidbody>()); }), (Events{"Enter:Ball"}));
    EXPECT_EQ(step([&] { ball.AddComponent<Rigidbody>(); }), (Events{"Stay:Ball"}));
    EXPECT_EQ(step([&] {
                  DestroyImmediate(ball.GetComponent<Rigidbody>());
                  zone.AddComponent<Rigidbody>();
              }),
              (Events{"Exit:Ball", "Exit:Zone"}));
    // Moved out from under the rigidbody, where it stands: a contact again.
    EXPECT_EQ(step([&] { ball.transform().SetParent(&shelf.transform()); }), (Events{"Enter:Ball"}));
    // Back under it with its parent: the ancestor's new place counts as the ball's own would.
    EXPECT_EQ(step([&] { shelf.transform().SetParent(&zone.transform()); }),
              (Events{"Exit:Ball", "Exit:Zone"}));
    // And out again with a parent of that parent.
    GameObject& cart = GameObject::Create("Cart");
    EXPECT_EQ(step([&] { shelf.transform().SetParent(&cart.transform()); }), (Events{"Enter:Ball"}));
    EXPECT_EQ(step([&] { cart.transform().SetParent(&zone.transform()); }),
              (Events{"Exit:Ball", "Exit:Zone"}));
}

TEST_F(TriggerTest, AThrowingReceiverIsLoggedAndTheOthersStillHear) {
    GameObject& zone = Crate("Zone", {0, 0, 0}, {2, 2, 2}, true);
    Ball("Ball", {0, 0, 0});
    // The first of three logs on the same object throws; the other two show who is still served
    // after that.
    Log(zone).react = [](const std::string&, Collider&) { throw std::runtime_error("pin jammed"); };
    ContactLog& second = Log(zone);
    ContactLog& disabled = Log(zone);
    disabled.SetEnabled(false);
    // The exception must be caught during delivery. If it left this call, the test would end here.
    Frames(1);
    EXPECT_TRUE(Logged(LogLevel::Error, "pin jammed"));
    EXPECT_EQ(second.events, (Events{"Enter:Ball"}));
    EXPECT_TRUE(disabled.events.empty());
}

TEST_F(TriggerTest, ShapesFollowCentreScaleAndDirection) {
    // Keeps the order of the hits. The probes below expect at most one each, so the order does not
    // matter to them.
    auto names = [](const std::vector<Collider*>& hits) {
        std::vector<std::string> out;
        for (Collider* c : hits) out.push_back(c->gameObject().name());
        return out;
    };
    GameObject& rod = GameObject::Create("Rod");
    auto& capsule = rod.AddComponent<CapsuleCollider>();
    capsule.radius = 0.25f;
    capsule.height = 3;
    // Direction 0 lays the capsule along X, where a height of 3 reaches 1.5 to each side. That is
    // why the probe at x = 1.4 hits and the one at y = 1.4 does not.
    capsule.direction = 0;
    GameObject& offset = Crate("Offset", {0, 5, 0}, {1, 1, 1});
    // The scale applies to the centre offset as well as the size: 2 * 2 puts the centre at x = 4,
    // and the box spans 3 to 5. The probe at 4.9 hits and the one at 2.5 misses.
    offset.transform().SetLocalScale({2, 2, 2});
    offset.GetComponent<BoxCollider>()->center = {2, 0, 0};  // world centre (4, 5, 0)
    GameObject& egg = Ball("Egg", {0, -5, 0});
    // 0.5 * 3 = 1.5, so the top is at y = -3.5 and the probe at -3.6 hits.
    egg.transform().SetLocalScale({1, 3, 1});  // radius 1.5

    struct Probe {
        Vector3 at;
        std::vector<std::string> hits;
    };
    const Probe probes[] = {
        {{1.4f, 0, 0}, {"Rod"}}, {{0, 1.4f, 0}, {}},       {{4.9f, 5, 0}, {"Offset"}},
        {{2.5f, 5, 0}, {}},      {{0, -3.6f, 0}, {"Egg"}}, {{0, 0, 0}, {"Rod"}},
    };
    for (const Probe& p : probes) EXPECT_EQ(names(Physics::OverlapSphere(p.at, 0.05f)), p.hits) << p.at;

    // Queries see transforms moved since the last step.
    rod.transform().SetPosition({0, 0, 10});
    // No frame has run since the move, so the query itself has to pick up the new position.
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 0.05f).empty());

    // A scale that grows during play (a punch) reaches a neighbour on the next step.
    GameObject& pin = Ball("Pin", {2, -5, 0}, true, 0.2f);
    ContactLog& pinLog = Log(pin);
    Frames(1);
    EXPECT_TRUE(pinLog.events.empty());
    egg.transform().SetLocalScale({3.8f, 3.8f, 3.8f});  // radius 1.9 reaches the pin (radius 0.2) at 2
    Frames(1);
    EXPECT_EQ(pinLog.events, (Events{"Enter:Egg"}));
}

}  // namespace
