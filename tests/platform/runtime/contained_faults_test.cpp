// A component that throws from one of its callbacks, beside a healthy one: the frame goes on, the
// healthy component keeps running, and the fault is logged once, naming the site, the thrower's
// type and its object's path.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/anim/animator.h"
#include "platform/core/fault_guard.h"
#include "platform/data/assets.h"
#include "platform/physics/collider.h"
#include "platform/reflect/reflect.h"
#include "platform/tween/tweens.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

// Throws "<site> failed" from the callback named by `throwIn`.
class Faulty : public Behaviour {
    CLOCKRUN_OBJECT_INLINE(Faulty, Behaviour)
public:
    // Holds the name of the one callback that should throw; it must match the text passed to Fail
    // exactly.
    std::string throwIn;
    void Boom() { Fail("Boom"); }
    // Registers Boom by name, which is how Invoke and the animation event reach it.
    static void Reflect(TypeBuilder<Faulty>& t) { t.Method("Boom", &Faulty::Boom); }
    void Fail(const std::string& site) const {
        if (throwIn == site) throw std::runtime_error(site + " failed");
    }

protected:
    void Awake() override { Fail("Awake"); }
    void OnEnable() override { Fail("OnEnable"); }
    void Start() override { Fail("Start"); }
    void FixedUpdate() override { Fail("FixedUpdate"); }
    void Update() override { Fail("Update"); }
    void LateUpdate() override { Fail("LateUpdate"); }
    void OnDisable() override { Fail("OnDisable"); }
    void OnDestroy() override { Fail("OnDestroy"); }
    void OnTriggerEnter(Collider&) override { Fail("OnTriggerEnter"); }
    void OnTriggerStay(Collider&) override { Fail("OnTriggerStay"); }
    void OnTriggerExit(Collider&) override { Fail("OnTriggerExit"); }
};

class Healthy : public Behaviour {
    CLOCKRUN_OBJECT_INLINE(Healthy, Behaviour)
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

// The wait comes first so that the exception is raised when the routine is resumed on a later
// frame, and not while it is being started.
Routine ThrowAfterAFrame() {
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
}

// One row per kind of callback. The site also becomes the test's name, so it must be unique and
// made of letters, digits or underscores.
struct Case {
    const char* site;    // what Faulty throws in (or the kind of callback the test sets up)
    const char* logged;  // the site as the log names it
    const char* owner;   // the owner's type in the log
};

class ContainedFaultsTest : public testing_support::EngineTest, public ::testing::WithParamInterface<Case> {
protected:
    size_t FaultLines() const {
        size_t n = 0;
        // rfind with position 0 matches only at the start of the message, so this counts the lines
        // that begin with the prefix.
        for (const LogEntry& e : Log::Captured()) n += e.message.rfind("Uncaught exception in ", 0) == 0;
        return n;
    }
};

TEST_P(ContainedFaultsTest, TheThrowerIsLoggedOnceAndTheFrameGoesOn) {
    const Case& c = GetParam();
    const std::string site = c.site;
    // Sits on an object of its own, so its update count shows whether the frame carried on past
    // the thrower.
    Healthy& healthy = GameObject::Create("Healthy").AddComponent<Healthy>();
    GameObject& level = GameObject::Create("Level");
    // The parent is there to make the logged path "Level/Bad", which shows that the full path is
    // reported and not just the object's name.
    GameObject& bad = GameObject::Create("Bad", &level.transform());
    bad.SetActive(false);  // so the site is set before Awake
    Faulty& faulty = bad.AddComponent<Faulty>();
    faulty.throwIn = site;
    // Trigger callbacks need two overlapping colliders, at least one of them a trigger; the other
    // cases go without them.
    if (site.rfind("OnTrigger", 0) == 0) {
        bad.AddComponent<SphereCollider>().radius = 0.5f;
        GameObject& zone = GameObject::Create("Zone");
        zone.AddComponent<BoxCollider>().isTrigger = true;
    }
    bad.SetActive(true);

    // Each callback comes round at least twice; the log line comes once.
    for (int round = 0; round < 2; ++round) {
        // One switch off and on runs both callbacks, so the two cases can share it.
        if (site == "OnEnable" || site == "OnDisable") {
            bad.SetActive(false);
            bad.SetActive(true);
        } else if (site == "tween") {
            // No target is set, so the log names the Transform being moved as the owner. The
            // tween's 0.05 s are over within the ten frames that follow.
            Tweens::Move(bad.transform(), {0, 1, 0}, 0.05f).OnComplete([] {
                throw std::runtime_error("tween failed");
            });
        } else if (site == "sequence") {
            // The sequence moves nothing by itself; SetTarget gives it the owner that the log line
            // names.
            Tweens::Sequence().SetTarget(&faulty).AppendCallback(
                [] { throw std::runtime_error("sequence failed"); });
        } else if (site == "Boom") {
            faulty.Invoke("Boom", 0.05f);
        } else if (site == "routine") {
            faulty.StartRoutine(ThrowAfterAFrame());
        } else if (site == "OnTriggerEnter" || site == "OnTriggerExit") {
            // Each round stays in the zone, leaves it and comes back, which gives both an enter
            // and an exit.
            Frames(5);  // in the zone
            bad.transform().SetPosition({10, 0, 0});
            Frames(5);
            bad.transform().SetPosition({0, 0, 0});
            // This branch has already run its 5 + 5 frames, and skipping the ten below keeps the
            // total the same for every case.
            continue;
        }
        Frames(10);
    }
    // Destruction is requested once, after the rounds, and the two frames below give it time to
    // take place.
    if (site == "OnDestroy") Destroy(bad);
    Frames(2);

    // Two rounds of 10 frames plus the final 2 make 22, so no frame was cut short before the
    // healthy component's Update.
    EXPECT_EQ(healthy.updates, 22);
    // The tween case, for example, expects: Uncaught exception in tween OnComplete of Transform on
    // "Level/Bad": tween failed.
    const std::string line = std::string("Uncaught exception in ") + c.logged + " of " + c.owner +
                             " on \"Level/Bad\": " + (site == "Boom" ? "Boom" : site) + " failed";
    EXPECT_TRUE(Logged(LogLevel::Error, line)) << "wanted: " << line;
    EXPECT_EQ(FaultLines(), 1u);
    // The counter also goes up for repeats that are not logged again. Awake, Start and OnDestroy
    // run once in an object's life, so one fault is enough there; the others must have thrown at
    // least twice.
    EXPECT_GE(ContainedFaultCount(), site == "Awake" || site == "Start" || site == "OnDestroy" ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfCallback, ContainedFaultsTest,
    ::testing::Values(Case{"Awake", "Awake", "Faulty"}, Case{"OnEnable", "OnEnable", "Faulty"},
                      Case{"Start", "Start", "Faulty"}, Case{"FixedUpdate", "FixedUpdate", "Faulty"},
                      Case{"Update", "Update", "Faulty"}, Case{"LateUpdate", "LateUpdate", "Faulty"},
                      Case{"OnDisable", "OnDisable", "Faulty"}, Case{"OnDestroy", "OnDestroy", "Faulty"},
                      Case{"OnTriggerEnter", "OnTriggerEnter", "Faulty"},
                      Case{"OnTriggerStay", "OnTriggerStay", "Faulty"},
                      Case{"OnTriggerExit", "OnTriggerExit", "Faulty"},
                      Case{"tween", "tween OnComplete", "Transform"},
                      Case{"sequence", "sequence callback", "Faulty"},
                      Case{"Boom", "Invoke(\"Boom\")", "Faulty"}, Case{"routine", "a routine", "Faulty"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.site); });

class AnimationEventFaultTest : public testing_support::EngineTest {};

TEST_F(AnimationEventFaultTest, AThrowingEventReceiverDoesNotStopTheOthers) {
    // The clip loops every 0.2 s and calls Boom halfway through each pass.
    WriteData("animators/Loop.controller.json", R"({ "type": "AnimatorController", "defaultState": "Idle",
        "states": [ { "name": "Idle", "clip": { "length": 0.2, "loop": true,
                      "events": [ { "time": 0.1, "function": "Boom" } ] } } ] })");
    GameObject& bad = GameObject::Create("Bad");
    bad.AddComponent<Faulty>().throwIn = "Boom";
    bad.AddComponent<Animator>().controller =
        Assets::Load<AnimatorController>("animators/Loop.controller.json");
    // Shares the object with the thrower, so its count also shows that a fault does not disable
    // the other components beside it.
    Healthy& healthy = bad.AddComponent<Healthy>();
    Frames(60);  // five passes of the event
    EXPECT_EQ(healthy.updates, 60);
    EXPECT_TRUE(Logged(LogLevel::Error,
                       "Uncaught exception in animation event \"Boom\" of Faulty on \"Bad\": Boom failed"));
    // The event throws on each of its five passes, but only the first leaves a line; the counter
    // below takes in all of them.
    EXPECT_EQ(Log::CapturedCount(LogLevel::Error), 1u);
    EXPECT_GE(ContainedFaultCount(), 5);
}

TEST_F(AnimationEventFaultTest, AnOwnerDestroyedDuringItsOwnCallIsReportedWithoutReadingIt) {
    GameObject& go = GameObject::Create("Doomed");
    Healthy& h = go.AddComponent<Healthy>();
    // Calls the guard directly, because the owner has to be gone before the exception reaches it.
    Guard(&h, "a test call", [&] {
        // Destroys the component together with its object at once, so h must not be used from here
        // on. Its type and path can no longer be read either, which is why the expected line has a
        // general phrase in their place.
        DestroyImmediate(&go);
        throw std::runtime_error("gone");
    });
    EXPECT_TRUE(Logged(LogLevel::Error,
                       "Uncaught exception in a test call of an object destroyed during the call: gone"));
}

}  // namespace
