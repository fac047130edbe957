// The filling gate: clocks off the belt fill it (1.5 times their health, net of the clock level),
// each full third adds a minute hand when the gun passes (once), and only the clock's own
// collectible is removed with it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/clock_level.h"
#include "game/gates/filling_gate.h"
#include "game/track/collectiable_clock_script.h"
#include "game/track/conveyor_belt.h"
#include "game/track/filling_collectible.h"
#include "platform/physics/collider.h"
#include "platform/tween/tweens.h"
#include "tests/game/game_fixture.h"
#include "tests/game/gate_events_journal.h"

namespace game_tests {
namespace {

using engine::GameObject;
using engine::Vector3;
using testing::ElementsAre;
using namespace Tovrin::Game;

// Sets up a filling gate with clocks and a gun at chosen depths and lets the physics contacts do
// the work. A clock inside the trigger raises the gate's value and is removed; a gun inside it
// turns the value into minute hands, which the journal records. Some tests call FillGate and
// CheckFillAmount directly to reach exact values without contacts. Engine references tell
// afterwards which objects were destroyed.
class FillingGateTest : public GameTest {
protected:
    // The gate's trigger at z 10 with its two bars.
    FillingGate& MakeGate(float value = 0) {
        // The box is 1 deep around z 10, so it spans z 9.5 to 10.5. Objects placed at z 10 touch
        // it at once, and those at z 5 are well outside.
        GameObject& object = GameObject::Create("FillingGate");
        object.transform().SetPosition({0, 0, 10});
        auto& trigger = object.AddComponent<engine::BoxCollider>();
        trigger.isTrigger = true;
        trigger.size = {3, 2, 1};
        auto& gate = object.AddComponent<FillingGate>();
        gate.value = value;
        gate.gateBarTransform = &GameObject::Create("GateBar", &object.transform()).transform();
        gate.doorBarTransform = &GameObject::Create("DoorBar", &object.transform()).transform();
        return gate;
    }
    // A clock tagged for the gate, of the given health, carried by `parent` (a filling collectible
    // unless told otherwise), at z.
    GameObject& MakeClock(int health, float z, engine::Transform* parent) {
        GameObject& clock = GameObject::Create("Clock", parent);
        clock.SetTag("CollectiableClock");
        // Set after parenting and in world space, so z means the same for every parent.
        clock.transform().SetPosition({0, 0, z});
        clock.AddComponent<engine::SphereCollider>().radius = 0.3f;
        clock.AddComponent<CollectiableClockScript>().clockHealt = health;
        return clock;
    }
    // Gives the clock a parent of its own, so that a test can see whether the parent goes with it.
    GameObject& Carrier(float z) {
        GameObject& carrier = GameObject::Create("Filler");
        carrier.transform().SetPosition({0, 0, z});
        carrier.AddComponent<FillingCollectible>();
        return carrier;
    }
    GameObject& Gun(float z) {
        GameObject& gun = GameObject::Create("Gun");
        gun.SetTag("TimerGun");
        gun.transform().SetPosition({0, 0, z});
        gun.AddComponent<engine::SphereCollider>().radius = 0.3f;
        return gun;
    }
};

TEST_F(FillingGateTest, AClockOfThirtyFillsFortyFivePercentAndThePassAddsOneHandOnce) {
    GateEventsJournal journal;
    FillingGate& gate = MakeGate();
    GameObject& carrier = Carrier(10);
    // Health 30 times 1.5 gives a value of 45.
    MakeClock(30, 10, &carrier.transform());
    engine::Ref<GameObject> carrierRef(carrier);
    Frames(70);  // the contact, then the bars' 1 s tweens
    EXPECT_FLOAT_EQ(gate.value, 45);
    EXPECT_NEAR(gate.gateBarTransform->localScale().x, 0.45f, 1e-4f);
    // The door bar runs from -3 when empty to 0 when full: -3 * (1 - 0.45) = -1.65.
    EXPECT_NEAR(gate.doorBarTransform->localScale().x, -1.65f, 1e-4f);
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "Gelen Değer : 0"));
    EXPECT_FALSE(carrierRef) << "the clock's collectible is used up";

    // The gun appears only after the fill. At 45 the gate has passed one third but not two, so one
    // hand is due.
    GameObject& gun = Gun(10);
    Frames(2);
    EXPECT_THAT(journal.lines, ElementsAre("AddNewMinute 1"));
    EXPECT_LT(gate.transform().position().y, 0) << "sinking";
    // Stops the sinking so that the gate holds still for the second contact.
    engine::Tweens::Kill(gate.transform());
    gun.transform().SetPosition({0, 0, 5});  // knocked back out, then in again
    Frames(2);
    // Uses the gate's lowered height; at height 0 the gun could miss the trigger and the test
    // would pass without a second contact.
    gun.transform().SetPosition({0, gate.transform().position().y, 10});
    Frames(2);
    EXPECT_THAT(journal.lines, ElementsAre("AddNewMinute 1"));
}

TEST_F(FillingGateTest, EachFullThirdAddsAHandAndTheFillStopsGrowingAtAHundred) {
    struct Case {
        float value;
        int hands;
    };
    // The steps are at 33.3, 66.6 and 99.9. The pairs 33.2 and 33.3 pin the first edge, and 130
    // shows that a fourth hand is not paid.
    for (const Case& c : {Case{33.2f, 0}, Case{33.3f, 1}, Case{66.6f, 2}, Case{99.9f, 3}, Case{130, 3}}) {
        // A new journal per case keeps the hands of earlier cases out of the count.
        GateEventsJournal journal;
        FillingGate& gate = MakeGate(c.value);
        gate.CheckFillAmount();
        EXPECT_EQ(static_cast<int>(journal.lines.size()), c.hands) << c.value;
    }
    FillingGate& gate = MakeGate(99.95f);
    gate.FillGate(3);
    EXPECT_FLOAT_EQ(gate.value, 102.95f) << "still below 100: it adds";
    gate.FillGate(3);
    EXPECT_FLOAT_EQ(gate.value, 102.95f);
    // The value stays at 102.95, but the bars must stop at their full scales of 1 and 0 and not
    // run past them.
    Frames(70);
    EXPECT_FLOAT_EQ(gate.gateBarTransform->localScale().x, 1);
    EXPECT_FLOAT_EQ(gate.doorBarTransform->localScale().x, 0);
}

TEST_F(FillingGateTest, TheClockLevelTheHealthWasRaisedByIsTakenOutAgain) {
    // Stored before the clock exists, so its health is raised from 10 to 10 * (2 + 1) = 30.
    // Dividing by the same 3 makes a clock of 10 worth 15 at this level, as it is at level 0.
    ClockLevel::Write(2);
    FillingGate& gate = MakeGate();
    MakeClock(10, 10, &Carrier(10).transform());
    Frames(3);
    EXPECT_FLOAT_EQ(gate.value, 15) << "health 30 at clock level 2, worth 45 / 3";
}

TEST_F(FillingGateTest, AClockWithoutItsCollectibleGoesAloneAndLeavesTheBeltAndTheLevel) {
    GameObject& level = GameObject::Create("Level");
    GameObject& belt = GameObject::Create("Belt", &level.transform());
    // A still belt keeps its clock inside the trigger.
    belt.AddComponent<ConveyorBelt>().speed = 0;
    engine::Ref<GameObject> beltRef(belt), levelRef(level);
    FillingGate& gate = MakeGate();
    // With the gate, the belt and both clocks under one level, removing a clock's parent by
    // mistake would take the others along.
    gate.transform().SetParent(&level.transform());
    engine::Ref<GameObject> onBelt(MakeClock(10, 10, &belt.transform()));
    engine::Ref<GameObject> onLevel(MakeClock(10, 10, &level.transform()));
    Frames(3);
    // Both clocks count, 10 * 1.5 = 15 each, although neither has a collectible.
    EXPECT_FLOAT_EQ(gate.value, 30);
    EXPECT_FALSE(onBelt);
    EXPECT_FALSE(onLevel);
    EXPECT_TRUE(beltRef);
    EXPECT_TRUE(levelRef);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "is not carried by a FillingCollectible"));
}

}  // namespace
}  // namespace game_tests
