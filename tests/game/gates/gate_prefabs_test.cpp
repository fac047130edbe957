// The gate and track prefabs the levels are made of, read from the real data folder and played:
// a wrong reference, a missing material slot or a collider in the wrong place shows up here.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/gates/filling_gate.h"
#include "game/gates/gate_sealer.h"
#include "game/gates/hit_event_adapter.h"
#include "game/gates/minute_gate_script.h"
#include "game/gates/upgrade_gate.h"
#include "game/gates/upgrade_timer_script.h"
#include "game/player.h"
#include "game/player_collision_handler.h"
#include "game/track/collectiable_clock_manager_script.h"
#include "game/track/collectiable_clock_script.h"
#include "platform/data/assets.h"
#include "platform/physics/collider.h"
#include "tests/game/game_fixture.h"
#include "tests/game/gate_events_journal.h"

namespace game_tests {
namespace {

using engine::GameObject;
using engine::Vector3;
using testing::ElementsAre;
using namespace Tovrin::Game;

// Instantiates prefabs from the data folder and plays them with shots or a walking figure. Place
// puts a copy in the scene, Walk moves the figure through it frame by frame, and the journal shows
// what was paid. The expected numbers therefore come from the prefab files as much as from the
// code, so a change to that data can fail these tests too.
class GatePrefabsTest : public GameTest {
protected:
    GameObject& Place(const std::string& prefab, Vector3 at) {
        GameObject* original = engine::Assets::LoadPrefab("prefabs/" + prefab + ".prefab.json");
        return engine::Instantiate(*original, at, engine::Quaternion::Identity(), nullptr);
    }
    // The figure's trigger with the gun's, walking forward at 5 units per second for `seconds`.
    void Walk(GameObject& figure, float seconds) {
        // Each step is 5 / 60, about 0.083 units, small enough that the figure does not jump over
        // a trigger. A walk of 1.5 s covers 7.5 units.
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            figure.transform().Translate({0, 0, 5.0f / 60});
            Frames(1);
        }
    }
    // Carries both kinds of contact: the body with the player's collision handler, and a child
    // tagged as the gun, which a filling gate reacts to. As a child the gun moves with every step,
    // 0.4 ahead of the body.
    GameObject& Figure() {
        GameObject& figure = GameObject::Create("Figure");
        auto& body = figure.AddComponent<engine::CapsuleCollider>();
        body.isTrigger = true;
        body.center = {0, 0.9f, 0};
        figure.AddComponent<Player>();
        figure.AddComponent<PlayerCollisionHandler>();
        GameObject& gun = GameObject::Create("Gun", &figure.transform());
        gun.SetTag("TimerGun");
        gun.transform().SetLocalPosition({0, 1.2f, 0.4f});
        gun.AddComponent<engine::SphereCollider>().isTrigger = true;
        return figure;
    }
};

TEST_F(GatePrefabsTest, AMinuteGateStartsEmptyFillsFromShotsAndShowsItsNextLevel) {
    GameObject& gate = Place("MinuteGate", {0, 0, 10});
    // Gives the new object its first frame, so that its bar and labels are set before they are
    // read.
    Frames(1);
    auto& door = *gate.GetComponent<MinuteGateScript>();
    EXPECT_FLOAT_EQ(door.BarOffset(), 1) << "empty";
    EXPECT_EQ(door.currentLevelText->text, "1");
    // One hit worth the whole requirement fills the bar, but the fill is spread over frames, so
    // the level is checked a second later.
    door.OnHit(door.damageRequiredForLevelUp);
    Frames(60);
    EXPECT_EQ(door.DoorLevel(), 2);
    EXPECT_EQ(door.nextLevelText->text, "3");
}

TEST_F(GatePrefabsTest, TheTimerGateHandsOutItsTwoLevelGatesWhenTheFigureRunsThrough) {
    GateEventsJournal journal;
    Place("TimerGate", {0, 0, 4});
    Walk(Figure(), 1.5f);
    // The order matters: the pin is added before the level-up is sent.
    EXPECT_THAT(journal.lines, ElementsAre("AddNewPin 1", "LevelUpPin 1"));
}

TEST_F(GatePrefabsTest, TheSealedGateOpensOnTheFourthHitOnItsSealAndThenCountsShots) {
    GateEventsJournal journal;
    GameObject& object = Place("SealedUpgradeGate", {0, 0, 4});
    Frames(1);
    auto& gate = *object.GetComponent<UpgradeGate>();
    auto& seal = *object.GetComponentInChildren<HitEventAdapter>();
    for (int hit = 0; hit < 3; ++hit) seal.OnHit(1);
    // Three hits leave the seal closed, so this hit on the gate itself must not change the +10.
    gate.OnHit(1);
    EXPECT_EQ(gate.valueText->text, "+10");
    seal.OnHit(1);
    EXPECT_FALSE(gate.gateSealer->isSealed);
    EXPECT_FALSE(seal.GetComponent<engine::Collider>()->enabled()) << "bullets reach the gate now";
    gate.OnHit(1);
    // Once the seal is open, a single hit adds 5 to the value.
    EXPECT_EQ(gate.valueText->text, "+15");
    // 1.2 s is 6 units from z 0, enough to pass the gate at z 4, which sends the value on the
    // label.
    Walk(Figure(), 1.2f);
    EXPECT_THAT(journal.lines, ElementsAre("UpgradeCommand Speed 15"));
}

TEST_F(GatePrefabsTest, TheFillingLaneCarriesItsClocksIntoTheGateAndPaysTwoHandsToThePassingGun) {
    GateEventsJournal journal;
    GameObject& lane = Place("FillingLane", {0, 0, 0});
    auto& gate = *lane.GetComponentInChildren<FillingGate>();
    // 6.2 s at 5 units per second is 31 units.
    Walk(Figure(), 6.2f);  // past the gate at z 28
    EXPECT_FLOAT_EQ(gate.value, 75) << "five clocks of 10, each worth 15";
    // 75 lies between 66.6 and 99.9, so two hands are due, each as its own event with a count of
    // 1. They are counted because the journal also holds the collectible lines.
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), "AddNewMinute 1"), 2);
    // Matched by the start of the line, since the object's name follows.
    EXPECT_EQ(std::count_if(journal.lines.begin(), journal.lines.end(),
                            [](const std::string& l) { return l.rfind("FillingCollected", 0) == 0; }),
              5);
}

TEST_F(GatePrefabsTest, AClockSeriesIsShotOpenOneClockAfterTheOther) {
    GateEventsJournal journal;
    GameObject& object = Place("ClockSeries", {0, 0, 10});
    auto& series = *object.GetComponent<CollectiableClockManagerScript>();
    Frames(1);
    for (int clock = 0; clock < 3; ++clock) {
        // Looked up anew each round, because the clock found before has been shot open by then.
        auto* showing = object.GetComponentInChildren<CollectiableClockScript>();
        ASSERT_NE(showing, nullptr);
        EXPECT_EQ(showing->progressTXT->text, "0/" + std::to_string(showing->clockHealt));
        showing->OnHit(showing->clockHealt);
        Frames(40);
    }
    EXPECT_EQ(object.GetComponentInChildren<CollectiableClockScript>(), nullptr) << "all shot open";
    // The index counts from 0 and stops at the last of the three clocks, though the event goes out
    // three times.
    EXPECT_EQ(series.index, 2);
    EXPECT_THAT(journal.lines, ElementsAre("NextClock", "NextClock", "NextClock"));
}

}  // namespace
}  // namespace game_tests
