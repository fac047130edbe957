/*
 * Drives an Animator through a small lid controller and checks its state machine, clip sampling,
 * blending and events, then checks that faulty controller data is rejected with the exact place of
 * the mistake. Tests of transitions let the engine run whole frames of 1/60 s, while tests of
 * poses call Advance with chosen times so that heights can be worked out by hand. The fixture
 * writes the controller as a data file and loads it through Assets, so the parser is exercised as
 * well.
 */
#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/data/assets.h"
#include "platform/reflect/reflect.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

// A lid that opens on a trigger and closes again at the end of its clip; a glow that shows halfway
// through opening; a shake any state can enter on a hit.
constexpr const char* kLidController = R"({
  "type": "AnimatorController",
  "parameters": [ { "name": "Open", "type": "Trigger" }, { "name": "Hit", "type": "Trigger" },
                  { "name": "Power", "type": "Float" }, { "name": "Armed", "type": "Bool" } ],
  "defaultState": "Closed",
  "states": [
    { "name": "Closed", "clip": { "length": 1, "curves": [
        { "path": "Lid", "property": "localPosition", "keys": [ { "time": 0, "value": [0, 0, 0] } ] } ] } },
    { "name": "Open", "clip": { "length": 0.5, "curves": [
        { "path": "Lid", "property": "localPosition",
          "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 0.5, "value": [0, 2, 0] } ] },
        { "path": "Lid/Glow", "property": "active",
          "keys": [ { "time": 0, "value": false }, { "time": 0.25, "value": true }, { "time": 0.4, "value": false } ] } ],
      "events": [ { "time": 0.3, "function": "Ping", "parameter": 7 } ] } },
    { "name": "Shaken", "clip": { "length": 0.2 } }
  ],
  "transitions": [
    { "from": "Closed", "to": "Open", "conditions": [ { "parameter": "Open", "mode": "If" } ] },
    { "from": "Open", "to": "Closed", "hasExitTime": true, "exitTime": 1 },
    { "from": "Any", "to": "Shaken", "conditions": [ { "parameter": "Hit", "mode": "If" } ], "canTransitionToSelf": false },
    { "from": "Shaken", "to": "Closed", "hasExitTime": true, "conditions": [ { "parameter": "Power", "mode": "Less", "threshold": 1 } ] }
  ]
})";

// Receives the clip's animation event.
class EventProbe : public Behaviour {
    CLOCKRUN_OBJECT_INLINE(EventProbe, Behaviour)
public:
    std::vector<int> pings;
    void Ping(int value) { pings.push_back(value); }
    // The clip's event finds its target by this registered string, so it must match the function
    // given in the controller data.
    static void Reflect(TypeBuilder<EventProbe>& t) { t.Method("Ping", &EventProbe::Ping); }
};

// Builds the tree Box, Lid, Glow with the Animator on Box. The curve paths "Lid" and "Lid/Glow"
// start below the animated object, so these names and this nesting must match the data.
class AnimatorTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The file has to exist before Assets::Load below reads it.
        WriteData("animators/Lid.controller.json", kLidController);
        box = &GameObject::Create("Box");
        lid = &GameObject::Create("Lid", &box->transform());
        glow = &GameObject::Create("Glow", &lid->transform());
        animator = &box->AddComponent<Animator>();
        animator->controller = Assets::Load<AnimatorController>("animators/Lid.controller.json");
    }
    // The clips move the lid along y alone, so this one number describes its pose.
    float LidHeight() const { return lid->transform().localPosition().y; }

    GameObject* box = nullptr;
    GameObject* lid = nullptr;
    GameObject* glow = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerByNameOrHashTakesTheTransitionAndIsConsumed) {
    EXPECT_EQ(animator->GetCurrentStateName(), "Closed");
    animator->SetTrigger("Open");
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Open"));
    EXPECT_FALSE(animator->IsTriggerSet("Open"));

    Frames(40);  // the open clip ends after 0.5 s and leaves for Closed by exit time
    ASSERT_TRUE(animator->IsInState("Closed"));
    // Being constexpr, this proves the hash can be computed at compile time; the int overload must
    // reach the same parameter as the name does.
    static constexpr int kOpen = Animator::StringToHash("Open");
    animator->SetTrigger(kOpen);
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Open"));
}

TEST_F(AnimatorTest, TriggerStaysSetUntilATransitionConsumesIt) {
    animator->Play("Open");
    animator->SetTrigger("Open");  // no transition from Open tests it
    // 20 frames are 0.33 s, still inside the 0.5 s clip, so nothing has had a chance to use the
    // trigger.
    Frames(20);
    EXPECT_TRUE(animator->IsInState("Open"));
    EXPECT_TRUE(animator->IsTriggerSet("Open"));
    // 35 frames make 0.58 s, past the end of the clip. Ending in Open with the trigger cleared
    // shows that the lid went through Closed and out again.
    Frames(15);  // exit to Closed, where the waiting trigger fires at once
    EXPECT_TRUE(animator->IsInState("Open"));
    EXPECT_FALSE(animator->IsTriggerSet("Open"));

    animator->SetTrigger("Open");
    animator->ResetTrigger("Open");
    EXPECT_FALSE(animator->IsTriggerSet("Open"));
}

TEST_F(AnimatorTest, ExitTimeLeavesAtTheEndOfTheClip) {
    animator->Play("Open");
    Frames(28);  // 0.467 s of a 0.5 s clip
    EXPECT_TRUE(animator->IsInState("Open"));
    // 31 frames are 0.517 s, just past the exit time.
    Frames(3);
    EXPECT_TRUE(animator->IsInState("Closed"));
}

TEST_F(AnimatorTest, AnyStateTransitionAndParameterConditions) {
    // Shaken leaves for Closed only while Power is below 1, so 5 holds it there.
    animator->SetFloat("Power", 5);
    animator->SetTrigger("Hit");
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Shaken"));
    animator->SetTrigger("Hit");  // not back into Shaken from Shaken
    // 20 frames are 0.33 s and the clip lasts 0.2 s, so from here on the Power condition alone
    // blocks the exit.
    Frames(20);
    EXPECT_TRUE(animator->IsInState("Shaken")) << "exit time reached but Power is not below 1";
    EXPECT_TRUE(animator->IsTriggerSet("Hit"));
    animator->SetFloat("Power", 0.5f);
    // One update takes one transition: this frame reaches Closed, and the hit still waiting is
    // used in the next.
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Closed"));
    Frames(1);  // the waiting hit shakes it again from Closed
    EXPECT_TRUE(animator->IsInState("Shaken"));
}

TEST_F(AnimatorTest, ClipSamplesPositionAndActiveFlagAndRestoresOthers) {
    animator->Play("Open");
    // A step of zero samples the pose at time 0 without moving on, which applies the glow's first
    // key, false.
    animator->Advance(0);
    EXPECT_FALSE(glow->activeSelf());
    // A quarter of the way through the clip the position is interpolated, 2 * 0.125 / 0.5 = 0.5,
    // whereas the flag keeps the value of its last key until the next one is reached.
    animator->Advance(0.125f);
    EXPECT_NEAR(LidHeight(), 0.5f, 1e-5f);
    EXPECT_FALSE(glow->activeSelf());
    // The time is now exactly 0.25, the time of the glow's second key, so a key already applies at
    // its own time.
    animator->Advance(0.125f);
    EXPECT_NEAR(LidHeight(), 1.0f, 1e-5f);
    EXPECT_TRUE(glow->activeSelf());
    // At 0.45 the last key, set at 0.4, has switched the glow off again.
    animator->Advance(0.2f);
    EXPECT_FALSE(glow->activeSelf());

    // Closed does not key the glow: it returns to its value from before the animator bound.
    animator->Play("Closed");
    animator->Advance(0.01f);
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_NEAR(LidHeight(), 0.0f, 1e-5f);
}

TEST_F(AnimatorTest, CrossFadeBlendsBetweenThePoses) {
    animator->Play("Open");
    animator->Advance(0.25f);
    ASSERT_NEAR(LidHeight(), 1.0f, 1e-5f);
    animator->CrossFade("Closed", 0.5f);
    animator->Advance(0.125f);  // Open goes on to 0.375 (height 1.5) and still weighs 3/4 against Closed (0)
    EXPECT_TRUE(animator->IsInTransition());
    // The target of a fade counts as the current state from the start, not from the end of the
    // blend.
    EXPECT_TRUE(animator->IsInState("Closed"));
    // After 0.125 s of a 0.5 s fade Closed weighs 1/4, so the height is 1.5 * 3/4 + 0 * 1/4 =
    // 1.125.
    EXPECT_NEAR(LidHeight(), 1.125f, 1e-4f);
    // The fade has now run for 0.625 s, longer than its 0.5 s, so only the pose of Closed is left.
    animator->Advance(0.5f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_NEAR(LidHeight(), 0.0f, 1e-5f);
}

TEST_F(AnimatorTest, EventsCallReflectedMethodsOncePerPass) {
    auto& probe = box->AddComponent<EventProbe>();
    animator->Play("Open");
    // Stops just short of the event at 0.3. The next step passes it, from 0.29 to 0.31, and the
    // one after, to 0.33, must not fire it again.
    animator->Advance(0.29f);
    EXPECT_TRUE(probe.pings.empty());
    animator->Advance(0.02f);
    animator->Advance(0.02f);
    EXPECT_EQ(probe.pings, std::vector<int>{7});
}

TEST_F(AnimatorTest, DisablingResetsTheMachineAndParameters) {
    animator->SetBool("Armed", true);
    animator->Play("Open");
    // No frame runs between the two calls, so the reset has to come from switching the object off
    // and on.
    box->SetActive(false);
    box->SetActive(true);
    EXPECT_TRUE(animator->IsInState("Closed"));
    EXPECT_FALSE(animator->GetBool("Armed"));
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersWarnAndChangeNothing) {
    animator->SetTrigger("Nope");
    EXPECT_TRUE(Logged(LogLevel::Warning, "no parameter \"Nope\""));
    // Open is a Trigger. Had this call set it all the same, the frame below would take the
    // transition to Open.
    animator->SetBool("Open", true);
    EXPECT_TRUE(Logged(LogLevel::Warning, "parameter \"Open\" is not a Bool"));
    animator->SetTrigger(Animator::StringToHash("Missing"));
    EXPECT_TRUE(Logged(LogLevel::Warning, "no parameter with hash"));
    // Gives any parameter that was wrongly set the chance to show itself as a change of state.
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Closed"));
}

TEST(AnimatorHash, IsStableFnv1a) {
    static_assert(Animator::StringToHash("") == static_cast<int>(2166136261u));
    // The hash is an unsigned 32-bit number kept in an int. This one is above the int maximum and
    // becomes negative, hence the cast.
    EXPECT_EQ(Animator::StringToHash("a"), static_cast<int>(0xe40c292cu));
    EXPECT_NE(Animator::StringToHash("TargetOpen"), Animator::StringToHash("TargetClose"));
}

// One faulty controller and the error it must cause. The name also becomes the test's suffix, so
// it has to be unique and consist of letters and digits.
struct BadController {
    const char* name;
    // Members of the controller object without the outer braces; the test wraps them.
    const char* json;
    const char* path;     // where the error points
    const char* message;  // part of what it says
};

class AnimatorControllerDataTest : public testing_support::EngineTest,
                                   public ::testing::WithParamInterface<BadController> {};

TEST_P(AnimatorControllerDataTest, BadDataNamesThePlace) {
    const BadController& bad = GetParam();
    WriteData("animators/Bad.controller.json",
              std::string(R"({ "type": "AnimatorController", )") + bad.json + "}");
    try {
        Assets::Load<AnimatorController>("animators/Bad.controller.json");
        // Reached only if the bad data loads; it ends the test as a failure.
        FAIL() << "expected a DataError";
    } catch (const DataError& e) {
        // The path must match exactly, whereas the message need only contain the expected words
        // and may otherwise be reworded.
        EXPECT_EQ(e.path(), bad.path);
        EXPECT_NE(e.message().find(bad.message), std::string::npos) << e.message();
    }
}

constexpr const char* kTwoStates =
    R"("parameters": [ { "name": "Go", "type": "Trigger" }, { "name": "F", "type": "Float" } ],
  "states": [ { "name": "A" }, { "name": "B" } ], )";

// Each row breaks one rule. AlwaysFires, for example, has a transition with neither a condition
// nor an exit time, which would be taken on each update. KeysOutOfOrder has times 1 and then 0.5,
// and the error points at the second key, keys[1], because that is where the order breaks.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorControllerDataTest,
    ::testing::Values(
        BadController{"NoStates", R"("states": [])", "states", "at least one state"},
        BadController{"DuplicateState", R"("states": [ { "name": "A" }, { "name": "A" } ])", "states[1].name",
                      "a second state"},
        BadController{"UnknownDefault", R"("states": [ { "name": "A" } ], "defaultState": "Z")",
                      "defaultState", "no state named \"Z\""},
        BadController{
            "UnknownTarget",
            R"("states": [ { "name": "A" } ], "transitions": [ { "from": "A", "to": "Z", "hasExitTime": true } ])",
            "transitions[0].to", "no state named \"Z\""},
        BadController{"AlwaysFires",
                      R"("states": [ { "name": "A" } ], "transitions": [ { "from": "Any", "to": "A" } ])",
                      "transitions[0]", "fire every update"},
        BadController{"UnknownParameter",
                      R"("states": [ { "name": "A" } ], "transitions": [ { "from": "Any", "to": "A",
                         "conditions": [ { "parameter": "Q" } ] } ])",
                      "transitions[0].conditions[0].parameter", "no parameter named \"Q\""},
        BadController{"ModeOfAnotherType",
                      R"("parameters": [ { "name": "F", "type": "Float" } ], "states": [ { "name": "A" } ],
                         "transitions": [ { "from": "Any", "to": "A", "conditions": [ { "parameter": "F", "mode": "If" } ] } ])",
                      "transitions[0].conditions[0].mode", "If does not apply to a Float parameter"},
        BadController{"FlagKeyedWithAVector",
                      R"("states": [ { "name": "A", "clip": { "curves": [ { "path": "X", "property": "active",
                         "keys": [ { "time": 0, "value": [1, 2, 3] } ] } ] } } ])",
                      "states[0].clip.curves[0].keys[0].value", "expected true or false"},
        BadController{
            "KeysOutOfOrder",
            R"("states": [ { "name": "A", "clip": { "curves": [ { "path": "X", "property": "localScale",
                         "keys": [ { "time": 1, "value": [1, 1, 1] }, { "time": 0.5, "value": [2, 2, 2] } ] } ] } } ])",
            "states[0].clip.curves[0].keys[1].time", "must not decrease"},
        BadController{
            "UnknownProperty",
            R"("states": [ { "name": "A", "clip": { "curves": [ { "path": "X", "property": "size", "keys": [] } ] } } ])",
            "states[0].clip.curves[0].property", "localPosition"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
