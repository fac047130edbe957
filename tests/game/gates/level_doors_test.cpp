// The level doors: how hits fill the bar over time, the drain, level-ups with their numbers and
// icons, what passing pays (once), and the guards against bad requirements and clock levels.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/clock_level.h"
#include "game/gates/level_gate_script.h"
#include "game/gates/minute_gate_script.h"
#include "game/gates/pin_gate_script.h"
#include "game/gates/upgrade_timer_script.h"
#include "platform/anim/animator.h"
#include "platform/data/assets.h"
#include "platform/physics/collider.h"
#include "platform/settings/settings_store.h"
#include "tests/game/game_fixture.h"
#include "tests/game/gate_events_journal.h"

namespace game_tests {
namespace {

using engine::GameObject;
using testing::ElementsAre;
using namespace Tovrin::Game;

// Exercises the doors that bullets fill and the figure passes. A door's fill is the vertical
// texture offset of its bar: the empty bar sits at BarTop, hits lower the offset over several
// frames, the drain raises it, and reaching the bottom raises the level and restarts the bar.
// MakeDoor builds a door in a known empty state, HitAndWait plays one hit to its end, and SetBar
// places the bar directly. Passing is tested by calling Interact and reading the journal.
class LevelDoorsTest : public GameTest {
protected:
    // A door with its bar (three plain materials) and, for numbered doors, its two labels; its
    // first frame has run and its bar starts empty.
    template <typename Door>
    Door& MakeDoor(float requirement = 50, float decay = 0) {
        GameObject& object = GameObject::Create("Door");
        object.AddComponent<engine::BoxCollider>().isTrigger = true;
        auto& bar = object.AddComponent<engine::MeshRenderer>();
        // The fill material is the one at index 2, so three slots are the least a working bar
        // needs.
        bar.sharedMaterials.resize(3);
        auto& door = object.AddComponent<Door>();
        door.levelProgressBar = &bar;
        door.damageAmountPerDelta = 100;
        door.damageRequiredForLevelUp = requirement;
        door.progressDecayAmount = decay;
        // Checked at compile time, because doors outside this base need not have the label fields
        // and the assignments would not compile for them.
        if constexpr (std::is_base_of_v<NumberedLevelDoor, Door>) {
            door.currentLevelText = &GameObject::Create("Current").AddComponent<engine::TextMesh>();
            door.nextLevelText = &GameObject::Create("Next").AddComponent<engine::TextMesh>();
        }
        // The fields above have to be set before this first frame, and SetBar needs the fill
        // material that the door picks up in it.
        Frames(1);
        // Removes whatever the first frame did to the offset. The top is 1 on numbered doors but
        // 0.12 on a level gate, so it is asked of the door.
        SetBar(door, door.BarTop());
        return door;
    }
    static void SetBar(LevelDoor& door, float y) {
        door.progressMat->SetTextureOffset("_EmissionMap", {0, y});
    }
    // One bullet hit, then the 0.1 s a hit of 10 takes at 100 per second.
    void HitAndWait(LevelDoor& door, int damage = 10) {
        door.OnHit(damage);
        // 8 frames are about 0.133 s, a little more than the 0.1 s needed, so a hit of 10 is fully
        // used up before the next one.
        Frames(8);
    }
};

TEST_F(LevelDoorsTest, AHitFillsAFifthOfTheBarAndFiveLevelTheMinuteGateUp) {
    auto& gate = MakeDoor<MinuteGateScript>();
    EXPECT_EQ(gate.currentLevelText->text, "1");
    EXPECT_EQ(gate.nextLevelText->text, "2");

    gate.OnHit(10);
    Frames(5);  // six steps of 1/60 s, the first in the frame of the hit
    EXPECT_NEAR(gate.BarOffset(), 0.8f, 1e-4f);
    Frames(3);
    EXPECT_NEAR(gate.BarOffset(), 0.8f, 1e-4f) << "the hit is used up";

    // With the first hit this makes 5 * 10 = 50 damage, exactly the requirement. The next level
    // then needs 50 * 1.2 = 60.
    for (int hit = 0; hit < 4; ++hit) HitAndWait(gate);
    EXPECT_EQ(gate.DoorLevel(), 2);
    EXPECT_EQ(gate.currentLevelText->text, "2");
    EXPECT_EQ(gate.nextLevelText->text, "3");
    EXPECT_FLOAT_EQ(gate.damageRequiredForLevelUp, 60);
    EXPECT_NEAR(gate.BarOffset(), 1, 1e-4f) << "restarts empty";
}

TEST_F(LevelDoorsTest, HitsAddUpAndTheDrainEmptiesTheBarUpToItsTop) {
    auto& gate = MakeDoor<PinGateScript>(50, 0.5f);
    // Starting halfway leaves room for the fill below and the drain above.
    SetBar(gate, 0.5f);
    gate.OnHit(10);
    gate.OnHit(10);  // two routines at once
    Frames(5);
    // Each frame: +0.5/60 drain, -2 x 0.0333 fill, over six frames (the first drain ran before the hits).
    EXPECT_NEAR(gate.BarOffset(), 0.5f - 0.4f + 0.5f * 5 / 60, 1e-3f);
    // Two seconds at 0.5 per second could raise the bar by 1, more than the roughly 0.86 left, so
    // the top must hold it.
    Frames(120);
    EXPECT_FLOAT_EQ(gate.BarOffset(), 1) << "drained and held at the top";
}

TEST_F(LevelDoorsTest, ALevelGateTakesTheDamageDividedByTheClockLevelOnItsShorterBar) {
    // The divisor is the clock level plus one: 10 / 2 = 5 damage, 5 / 50 = 0.1, and 0.12 - 0.1 =
    // 0.02.
    ClockLevel::Write(1);
    auto& gate = MakeDoor<LevelGateScript>();
    EXPECT_FLOAT_EQ(gate.BarOffset(), 0.12f);
    HitAndWait(gate);
    EXPECT_NEAR(gate.BarOffset(), 0.02f, 1e-4f) << "5 damage of 50 moves the bar by 0.1";
}

TEST_F(LevelDoorsTest, ALevelGateShowsTheIconOfTheLevelItLeavesUpToLevelThree) {
    auto& gate = MakeDoor<LevelGateScript>(1);
    GameObject& icons = GameObject::Create("Icons");
    for (int i = 0; i < 5; ++i) GameObject::Create("Icon", &icons.transform()).SetActive(false);
    gate._iconParentGO = &icons;
    // Keeps the requirement at 1 after each level-up, so every hit of 1 is worth one level.
    gate.damageMultiplierForEachLevel = 1;
    // The icon index is the level being left: going from 3 to 4 shows icon 3. Going from 4 to 5
    // leaves it there, although an icon 4 exists.
    gate.SetDoorLevel(3);
    auto shown = [&] {
        std::vector<int> active;
        for (int i = 0; i < 5; ++i)
            if (icons.transform().GetChild(i)->gameObject().activeSelf()) active.push_back(i);
        return active;
    };
    HitAndWait(gate, 1);  // 1 of 1 damage: a level-up in the hit's last step
    EXPECT_EQ(gate.DoorLevel(), 4);
    EXPECT_THAT(shown(), ElementsAre(3));
    HitAndWait(gate, 1);
    EXPECT_EQ(gate.DoorLevel(), 5);
    EXPECT_THAT(shown(), ElementsAre(3)) << "no icon past level 3";
}

TEST_F(LevelDoorsTest, OnlyABulletTouchingALevelGatePlaysItsHit) {
    for (bool isLevelGate : {true, false}) {
        SCOPED_TRACE(isLevelGate ? "LevelHit" : "PinHit");
        auto& gate = MakeDoor<LevelGateScript>();
        gate.isLevelGate = isLevelGate;
        GameObject::Create("Pane", &gate.transform());  // what the hit swells
        auto& animator = gate.gameObject().AddComponent<engine::Animator>();
        animator.controller =
            engine::Assets::Load<engine::AnimatorController>("animators/LevelGate.controller.json");
        gate.animator = &animator;
        // Creates the other object where the gate stands, so the contact begins at once. The state
        // is read while the hit is still playing; the 15 frames afterwards bring the animator back
        // to rest for the next touch.
        auto touch = [&](const char* tag) {
            GameObject& other = GameObject::Create(tag);
            other.SetTag(tag);
            other.AddComponent<engine::SphereCollider>().isTrigger = true;
            Frames(3);
            const std::string state = animator.GetCurrentStateName();
            engine::DestroyImmediate(&other);
            Frames(15);  // the hit plays out
            return state;
        };
        EXPECT_EQ(touch("Untagged"), "Idle");
        EXPECT_EQ(touch("Bullet"), "Hit");
        // Gates are made in the same place, so one left over would be touched together with the
        // next round's gate.
        engine::DestroyImmediate(&gate.gameObject());
    }
    EXPECT_FALSE(Logged(engine::LogLevel::Warning, "Animator"));
}

TEST_F(LevelDoorsTest, BadRequirementsAndClockLevelsNeverDivideByZeroOrFlipTheFill) {
    struct Case {
        const char* what;
        float requirement, multiplier;
        int storedClockLevel;
    };
    // Each case aims at one divisor. A requirement of 0 divides by zero at once, and a multiplier
    // of 0 would do so after the first level-up. Clock level -1 gives -1 + 1 = 0, while -7 gives
    // -6, which like the negative requirement would turn the fill around.
    for (const Case& c : {Case{"no requirement", 0, 1.2f, 0}, Case{"negative requirement", -10, 1.2f, 0},
                          Case{"zero multiplier", 50, 0, 0}, Case{"clock level -1", 50, 1.2f, -1},
                          Case{"clock level -7", 50, 1.2f, -7}}) {
        SCOPED_TRACE(c.what);
        // Puts the raw number in the settings store, as a damaged save would hold it.
        engine::Settings::Store().SetInt(ClockLevel::kKey, c.storedClockLevel);
        auto& gate = MakeDoor<LevelGateScript>(c.requirement);
        // Set after the door's first frame, which is early enough because it is first used at a
        // level-up.
        gate.damageMultiplierForEachLevel = c.multiplier;
        for (int hit = 0; hit < 3; ++hit) HitAndWait(gate, 200);  // four levels per hit at 50
        EXPECT_GE(gate.BarOffset(), 0);
        EXPECT_LE(gate.BarOffset(), 0.12f);
        EXPECT_GT(gate.damageRequiredForLevelUp, 0);
        EXPECT_GT(gate.DoorLevel(), 1);
        EXPECT_LT(gate.DoorLevel(), 100) << "a level-up in every frame means a zero requirement";
    }
}

TEST_F(LevelDoorsTest, PassingAGatePaysItsLevelOnceAndTheGateGoes) {
    GateEventsJournal journal;
    auto& minute = MakeDoor<MinuteGateScript>();
    minute.SetDoorLevel(3);
    auto& pin = MakeDoor<PinGateScript>();
    pin.SetDoorLevel(2);
    // The references outlive the gates, so the test can ask later whether the objects are gone.
    engine::Ref<GameObject> minuteObject(minute.gameObject()), pinObject(pin.gameObject());

    minute.Interact();
    pin.Interact();
    // The collider goes off within the call, while the object itself lasts until the next frame
    // has run.
    EXPECT_FALSE(pin.GetComponent<engine::Collider>()->enabled());
    minute.Interact();  // knocked back into it again within the frame
    pin.Interact();
    EXPECT_THAT(journal.lines, ElementsAre("AddNewMinute 3", "LevelUpPin 2"));
    Frames(1);
    EXPECT_FALSE(minuteObject);
    EXPECT_FALSE(pinObject);
}

TEST_F(LevelDoorsTest, ATimerGateHandsOutItsLevelGatesInOrderOnceThenSinksAndGoes) {
    GateEventsJournal journal;
    GameObject& frame = GameObject::Create("Timer");
    auto& timer = frame.AddComponent<UpgradeTimerScript>();
    auto& adding = MakeDoor<LevelGateScript>();
    // This flag decides what a level gate pays: a new pin when set, a level-up for the pins when
    // not. Both send the gate's own level, here 2 and 1.
    adding.addPinDoor = true;
    adding.SetDoorLevel(2);
    auto& raising = MakeDoor<LevelGateScript>();
    adding.transform().SetParent(&frame.transform());
    raising.transform().SetParent(&frame.transform());
    // The payout follows the order of this list.
    timer.childGates = {&adding, &raising};
    engine::Ref<GameObject> frameRef(frame);

    timer.Interact();
    EXPECT_THAT(journal.lines, ElementsAre("AddNewPin 2", "LevelUpPin 1"));
    EXPECT_FALSE(adding.GetComponent<engine::Collider>()->enabled());
    // A third of a second in, the frame is still sinking and can be touched again. The 30 frames
    // after it bring the total to 0.83 s, past the 0.7 s at which it is removed.
    Frames(20);
    timer.Interact();
    EXPECT_EQ(journal.lines.size(), 2u) << "a second contact pays nothing";
    EXPECT_LT(frame.transform().position().y, -5);
    Frames(30);
    EXPECT_FALSE(frameRef) << "gone with its level gates after 0.7 s";
}

TEST_F(LevelDoorsTest, ABarWithoutItsFillMaterialIsReportedAndHitsAreIgnored) {
    GameObject& object = GameObject::Create("Door");
    auto& bar = object.AddComponent<engine::MeshRenderer>();
    // Two slots leave index 2 out. MakeDoor cannot be used here, since it fills three slots and
    // writes to the fill material.
    bar.sharedMaterials.resize(2);
    auto& gate = object.AddComponent<MinuteGateScript>();
    gate.levelProgressBar = &bar;
    gate.damageAmountPerDelta = 100;
    Frames(1);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "a material at index 2"));
    // With no material to move, the hit must neither crash nor raise the level.
    gate.OnHit(10);
    Frames(10);
    EXPECT_EQ(gate.DoorLevel(), 1);
}

}  // namespace
}  // namespace game_tests
