// The clock gun as the runner carries it, read from the data folder: its parts are wired, its hands
// reach its pins, it fires a few bullets a second down the track at the designer speeds, recoils on
// each shot and grows with upgrades and extra pins.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/data/assets.h"
#include "tests/game/game_fixture.h"
#include "tests/game/gun/gun_fixture.h"

namespace game_tests {
namespace {

// Loads the clock gun prefab, places a copy in the scene and checks it as a whole: first its
// wiring, then its firing over four seconds, then its answer to upgrade and pin events. SetUp
// finds the three gun components on the copy's root and runs one frame, so tests begin after
// start-up but before the level start. Events go out through the EventBus, as no test calls the
// managers' handlers directly.
class ClockGunPrefabTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::GameObject* original = engine::Assets::LoadPrefab("prefabs/ClockGun.prefab.json");
        // A fatal failure in SetUp keeps the test body from running, so neither this pointer nor
        // the three components below are used while null.
        ASSERT_NE(original, nullptr);
        gun = &engine::Instantiate(*original, {0, 2.85f, 0}, engine::Quaternion::Identity());
        shooter = gun->GetComponent<gun::ShootManager>();
        pins = gun->GetComponent<gun::PinManager>();
        clock = gun->GetComponent<gun::ClockManagerScript>();
        ASSERT_TRUE(shooter && pins && clock);
        Frames(1);
    }
    std::vector<gun::Bullet*> Bullets() const { return engine::FindObjectsOfType<gun::Bullet>(); }

    engine::GameObject* gun = nullptr;
    gun::ShootManager* shooter = nullptr;
    gun::PinManager* pins = nullptr;
    gun::ClockManagerScript* clock = nullptr;
};

TEST_F(ClockGunPrefabTest, ItIsWiredAsTheGunExpects) {
    EXPECT_EQ(shooter->bulletPrefab.size(), 3u);
    EXPECT_EQ(pins->Guns.size(), 3u);
    EXPECT_EQ(shooter->PinManagerObj.Get(), pins);
    ASSERT_EQ(pins->pins.size(), 4u);
    EXPECT_EQ(pins->newPins.size(), 4u);
    for (const auto& pin : pins->pins) {
        EXPECT_EQ(pin->gameObject().tag(), "ClockPin");
        ASSERT_TRUE(pin->pinPowerText);
        EXPECT_EQ(pin->pinPowerText->text, "1") << "labelled from the first frame";
        EXPECT_GE(pin->transform().childCount(), 2) << "head and label, punched by the pin upgrade";
    }
    // Bullets leave along the fire point's local y. A dot product of 1 between two unit vectors
    // means they point the same way, here world +z.
    EXPECT_NEAR(engine::Vector3::Dot(shooter->firePoint->up(), {0, 0, 1}), 1, 1e-4)
        << "bullets fly down the track";
    EXPECT_LT(shooter->firePoint->position().y, 2.0f) << "low enough for gates to catch";
    EXPECT_EQ(clock->minuteGameObjectPrefab->gameObject().name(), "MinuteHand");
    EXPECT_EQ(clock->minuteGameObjectPrefab->localScale(), engine::Vector3(1, 1, 1));
}

TEST_F(ClockGunPrefabTest, AtTheDesignerSpeedsItFiresAFewBulletsASecondAndRecoils) {
    EventBus<Tovrin::Karrow::Common::LevelStartEvent>::Emit(nullptr, {});
    auto* animator = gun->GetComponent<engine::Animator>();
    int shots = 0, recoiling = 0;
    // Instance ids of the bullets already counted. A bullet stays in the scene for many frames but
    // counts once, and one that is gone by the end still counts. Ids are kept rather than
    // pointers, since the memory of a destroyed bullet may be used again.
    std::vector<int> seen;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        Frames(1);
        for (gun::Bullet* b : Bullets())
            if (std::find(seen.begin(), seen.end(), b->GetInstanceID()) == seen.end()) {
                seen.push_back(b->GetInstanceID());
                ++shots;
            }
        // Adds 1 for each frame spent in the state, so this is a number of frames and not of
        // recoils.
        recoiling += animator->IsInState("Recoil");
    }
    EXPECT_GE(shots, 3 * 4) << "three or more bullets a second";
    EXPECT_GT(recoiling, 0);
    EXPECT_EQ(engine::Log::CapturedCount(engine::LogLevel::Error), 0u);
}

TEST_F(ClockGunPrefabTest, UpgradesAndExtraPinsShowOnTheGun) {
    using Tovrin::Karrow::UpgradeSystem::Events::ApplyUpgradeEvent;
    // Five points over four pins that start at 1: one each makes 2, 2, 2, 2, and the fifth goes to
    // the first pin, giving 3, 2, 2, 2.
    EventBus<ApplyUpgradeEvent>::Emit(nullptr, {2, {5}});
    // Upgrade 3 adds two hands, which with the hand already on the face makes the three counted
    // below.
    EventBus<ApplyUpgradeEvent>::Emit(nullptr, {3, {2}});
    Frames(1);
    std::vector<std::string> labels;
    for (const auto& pin : pins->pins) labels.push_back(pin->pinPowerText->text);
    EXPECT_EQ(labels, (std::vector<std::string>{"3", "2", "2", "2"}));
    EXPECT_EQ(clock->cloneParent->GetComponentsInChildren<gun::MinuteScript>().size(), 3u);

    // The prefab has four extra pins, so four at once complete a set and lift the gun from level 0
    // to 1. That level picks both the second model and the second bullet look.
    EventBus<gun::AddNewPinEvent>::Emit(nullptr, {4});
    EXPECT_EQ(pins->GunVisualNum, 1);
    EXPECT_FALSE(pins->Guns[0]->activeSelf());
    EXPECT_TRUE(pins->Guns[1]->activeSelf());
    // Shots before the level start make no bullet, so this has to come before Shoot.
    EventBus<Tovrin::Karrow::Common::LevelStartEvent>::Emit(nullptr, {});
    shooter->Shoot(1);
    ASSERT_FALSE(Bullets().empty());
    EXPECT_EQ(Bullets().back()->gameObject().name(), "BulletBlue(Clone)");
}

}  // namespace
}  // namespace game_tests
