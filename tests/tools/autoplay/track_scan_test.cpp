// What the bot reads off the gates it may steer through: an upgrade gate's value and sign (the
// better of two side by side draws more, one below zero pushes away) and a filling gate's fill.
#include <gtest/gtest.h>

#include "game/gates/filling_gate.h"
#include "game/gates/upgrade_gate.h"
#include "platform/physics/collider.h"
#include "tests/game/game_fixture.h"
#include "tools/autoplay/track_scan.h"

namespace tools::autoplay {
namespace {

using engine::GameObject;

// Checks how the bot values gates and how it caches the ground area of colliders. The gate tests
// build a bare gate with a trigger box, set its value and compare the rewards read from it, mostly
// by order and sign, so the exact weights can be tuned freely. The footprint test changes one
// input at a time and compares the cached result with a freshly computed one.
class TrackScanTest : public game_tests::GameTest {
protected:
    // Places a trigger 5 wide and 0.4 deep at the given x, 20 units ahead, and adds the gate
    // component last, when its collider is already there.
    template <typename T>
    T& Gate(float x) {
        GameObject& object = GameObject::Create("Gate");
        object.transform().SetPosition({x, 0, 20});
        auto& trigger = object.AddComponent<engine::BoxCollider>();
        trigger.isTrigger = true;
        trigger.size = {5, 3, 0.4f};
        return object.AddComponent<T>();
    }
    // Turns a missing reward into 0, so a gate that pays nothing compares as neutral: above a
    // harmful gate and below a useful one.
    static float Worth(const engine::Behaviour& gate) {
        const auto reward = RewardOf(gate);
        return reward ? reward->value : 0;
    }
};

TEST_F(TrackScanTest, UpgradeGatesAreWorthTheirValueAndSign) {
    auto& small = Gate<Tovrin::Game::UpgradeGate>(-2.5f);
    auto& large = Gate<Tovrin::Game::UpgradeGate>(2.5f);
    small.value = 4, large.value = 20;
    EXPECT_GT(Worth(large), Worth(small));
    EXPECT_GT(Worth(small), 0);
    // The same gate is read again with a new value, so the reward has to come from the gate's
    // current state.
    large.value = -20;
    const float farBelow = Worth(large);
    EXPECT_LT(farBelow, 0) << "a gate below zero takes";
    large.value = -2;
    EXPECT_LT(Worth(large), 0);
    EXPECT_GT(Worth(large), farBelow) << "one just below zero pushes away less";
    // The reward also carries where the gate stands, which is what the bot steers by; here it is
    // the x the gate was created at.
    EXPECT_FLOAT_EQ(RewardOf(small)->area.x, -2.5f);
}

TEST_F(TrackScanTest, AFillingGateIsWorthPassingOnceAThirdIsFull) {
    auto& gate = Gate<Tovrin::Game::FillingGate>(1.2f);
    // 30 lies just under a third of 100 and 40 just over it, so the two reads sit on either side
    // of the first payout.
    gate.value = 30;
    EXPECT_FALSE(RewardOf(gate)) << "below a third it pays nothing";
    gate.value = 40;
    const float oneHand = Worth(gate);
    EXPECT_GT(oneHand, 0);
    gate.value = 100;
    EXPECT_GT(Worth(gate), oneHand) << "three hands draw more than one";
}

TEST_F(TrackScanTest, AKeptFootprintFollowsTheParentTheCentreAndTheSize) {
    GameObject& holder = GameObject::Create("Holder");
    GameObject& piece = GameObject::Create("Piece");
    piece.transform().SetParent(&holder.transform());
    auto& box = piece.AddComponent<engine::BoxCollider>();
    box.size = {2, 1, 4};
    FootprintCache cache;
    // Asks the cache first and then computes afresh. The comparison is exact, since a valid cache
    // entry holds the result of the same calculation.
    auto expectCurrent = [&](const engine::Collider& collider, const char* after) {
        const Footprint kept = cache.Of(collider), fresh = FootprintOf(collider);
        EXPECT_EQ(kept.x, fresh.x) << after;
        EXPECT_EQ(kept.z, fresh.z) << after;
        EXPECT_EQ(kept.halfWidth, fresh.halfWidth) << after;
        EXPECT_EQ(kept.halfDepth, fresh.halfDepth) << after;
    };
    expectCurrent(box, "the first read");
    // Only the parent moves; the piece's own local position stays as it was. A cache that watched
    // the local transform alone would return the old place here.
    holder.transform().SetPosition({3, 0, 7});
    expectCurrent(box, "the parent moved");
    // The box is 2 wide and 4 deep, so a quarter turn changes its extent along the world axes.
    // With a square box a stale entry could go unnoticed.
    holder.transform().SetEulerAngles({0, 90, 0});
    expectCurrent(box, "the parent turned");
    // Centre and size are fields of the collider, not of the transform, so the cache has to notice
    // these changes separately.
    box.center = {0, 0, 1};
    expectCurrent(box, "the centre moved");
    box.size = {6, 1, 1};
    expectCurrent(box, "the box was resized");
    // A second collider of another shape goes through the same cache and must not be given the
    // box's entry.
    GameObject& other = GameObject::Create("Other");
    other.transform().SetPosition({-5, 0, 40});
    expectCurrent(other.AddComponent<engine::SphereCollider>(), "another collider");
}

}  // namespace
}  // namespace tools::autoplay
