// The shipped ending behind the finish line, read from the real data folder: the figure that stops
// at the line reaches a target from every lane, the hand sweeps the five marks in order and pays
// each, and the clock has its looks and labels.
#include <gtest/gtest.h>

#include <set>

#include "framework/core/event_bus.h"
#include "framework/core/upgrade_system_events.h"
#include "game/clock_level.h"
#include "game/ending/ending_clock_hand_script.h"
#include "game/ending/ending_clock_manager_script.h"
#include "game/ending/ending_target.h"
#include "game/ending/level_ending_check.h"
#include "game/gun/shoot_manager.h"
#include "platform/data/assets.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/settings/settings_store.h"
#include "tests/game/game_fixture.h"

namespace game_tests {
namespace {

using engine::GameObject;
using engine::Vector3;
using Tovrin::Game::EndingClockManagerScript;
using Tovrin::Karrow::Common::EventBus;

constexpr float kStopBeforeLine = 0.9f;  // the figure's trigger meets the line's half a unit early

struct GoldJournal {
    std::vector<int> gold;
    void On(engine::Object*, const Tovrin::Karrow::UpgradeSystem::ResourceChangeEvent& e) {
        gold.push_back(static_cast<int>(e.valueChange));
    }
};

class EndingPrefabTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        const GameObject* prefab = engine::Assets::LoadPrefab("prefabs/FinishLine.prefab.json");
        ASSERT_NE(prefab, nullptr);
        finish = &engine::Instantiate(*prefab, {0, 0, 100}, engine::Quaternion::Identity());
        clock = finish->GetComponentInChildren<EndingClockManagerScript>();
        ASSERT_NE(clock, nullptr);
        Frames(1);
    }
    // Where the runner's gun fires from, above the figure's feet and ahead of them, and how far.
    struct Gun {
        float height, ahead, range;
    };
    static Gun RunnersGun() {
        GameObject& rig = engine::Instantiate(*engine::Assets::LoadPrefab("prefabs/RunnerRig.prefab.json"));
        const auto* gun = rig.GetComponentInChildren<Tovrin::Game::ShootManager>();
        const Vector3 at = gun->firePoint->position();
        const Gun found{at.y, at.z, gun->maxBulletDistance};
        engine::DestroyImmediate(&rig);
        return found;
    }
    // Whether a bullet path from lane x at the stop point meets a target's board in range.
    static bool ReachesATarget(float x, const Gun& gun) {
        for (float travelled = 0; travelled <= gun.range; travelled += 0.1f)
            for (engine::Collider* c : engine::Physics::OverlapSphere(
                     {x, gun.height, 100 - kStopBeforeLine + gun.ahead + travelled}, 0.05f))
                if (c->GetComponent<Tovrin::Game::EndingTarget>()) return true;
        return false;
    }

    GameObject* finish = nullptr;
    EndingClockManagerScript* clock = nullptr;
};

TEST_F(EndingPrefabTest, EveryLaneReachesAnOpenTargetWithinTheGunsRange) {
    EXPECT_EQ(Tovrin::Game::FindEndingProblem(*finish), std::nullopt);
    const Gun gun = RunnersGun();
    EXPECT_FALSE(ReachesATarget(0, gun)) << "closed targets stay below the floor";
    for (const auto& target : clock->_targetList) target->SetTrigger(EndingClockManagerScript::TargetOpen);
    Frames(80);  // a second below the floor at least, then up
    EXPECT_FALSE(ReachesATarget(0, {gun.height + 1, gun.ahead, gun.range}))
        << "a path over the boards meets none";
    for (float x = -4.5f; x <= 4.5f; x += 0.25f) EXPECT_TRUE(ReachesATarget(x, gun)) << "lane x " << x;
}

TEST_F(EndingPrefabTest, TheHandSweepsTheFiveMarksInOrderAndTheTopOneCompletesTheClock) {
    ASSERT_EQ(clock->TxtColliders.size(), 5u);
    const std::vector<std::string> tags{"double", "triple", "quadra", "penta", "hexa"};
    for (size_t i = 0; i < tags.size(); ++i) EXPECT_EQ(clock->TxtColliders[i]->tag(), tags[i]);
    std::vector<std::string> labels;
    for (const auto& label : clock->MultTxts) labels.push_back(label->text);
    EXPECT_EQ(labels, (std::vector<std::string>{"2x", "3x", "4x", "5x", "6x"}));
    ASSERT_GE(clock->ClockVisuals.size(), 3u);
    EXPECT_TRUE(clock->ClockVisuals[0]->activeSelf());
    EXPECT_FALSE(clock->ClockVisuals[1]->activeSelf());

    GoldJournal journal;
    EventBus<Tovrin::Karrow::UpgradeSystem::ResourceChangeEvent>::AddListener({&journal, &GoldJournal::On});
    Frames(60);
    EXPECT_TRUE(journal.gold.empty()) << "the hand at rest touches no mark";
    for (int frame = 0; frame < 600 && journal.gold.size() < 5; ++frame) {
        clock->RotateHand(360);
        Frames(1);
    }
    EXPECT_EQ(journal.gold, (std::vector<int>{50, 75, 100, 125, 150}));
    EXPECT_EQ(Tovrin::Game::ClockLevel::Read(), 1);
    EXPECT_TRUE(clock->ClockVisuals[1]->activeSelf());
    EventBus<Tovrin::Karrow::UpgradeSystem::ResourceChangeEvent>::RemoveListener(
        {&journal, &GoldJournal::On});
}

}  // namespace
}  // namespace game_tests
