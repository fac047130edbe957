// Bullets: where they leave, how far they fly, which look they take, what they hit.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/gun/gun_fixture.h"

namespace game_tests {
namespace {

using engine::LogLevel;
using engine::Vector3;

// The base fixture builds the gun; this one then lets a frame pass and starts the run, so a test
// body can shoot at once. Tests that need a stopped gun call Finish themselves.
class ShootManagerTest : public GunTest {
protected:
    void SetUp() override {
        GunTest::SetUp();
        Frames(1);
        Start();
    }
    // Degrees between the bullet's offset from the fire point and world +z, positive to the right.
    static float Heading(const gun::Bullet& b) {
        // The world position is used directly as the offset, which holds only while the fire point
        // sits at x = 0 and z = 0. With x as the first argument of atan2, straight ahead gives 0
        // and a bullet to the right gives a positive angle.
        const Vector3 p = b.transform().position();
        return std::atan2(p.x, p.z) * 180.0f / 3.14159265f;
    }
};

TEST_F(ShootManagerTest, ABulletFliesItsRangeDownTheFirePointsAxisAndGoesOnThe61stRun) {
    shooter->Shoot(4);  // the first run of the flight is in the frame of the shot
    ASSERT_EQ(Bullets().size(), 1u);
    gun::Bullet& bullet = *Bullets()[0];
    EXPECT_EQ(bullet.damage, 4);
    EXPECT_EQ(bullet.gameObject().tag(), "Bullet");
    Frames(59);  // runs 2 to 60: sixty steps of 1/6
    ASSERT_EQ(Bullets().size(), 1u);
    EXPECT_NEAR(bullet.transform().position().z, 10.0f, 1e-3);
    EXPECT_NEAR(bullet.transform().position().x, 0.0f, 1e-4);
    Frames(2);  // run 61 ends it (float sums may take one step more)
    EXPECT_TRUE(Bullets().empty());
}

TEST_F(ShootManagerTest, DistanceCommandsRaiseTheRangeOfBulletsAlreadyInFlight) {
    shooter->Shoot(1);
    Frames(30);
    // Thirty-one runs have carried the bullet a little over 5 units, so it is in mid-flight when
    // the range goes from 10 to 12. The two commands after this one must leave the range at 12.
    Command("Distance", 4);
    Command("distance", 100);  // names are exact
    Command("Speed", 100);
    EXPECT_FLOAT_EQ(shooter->maxBulletDistance, 12);
    Frames(35);  // 66 runs: 11 units
    ASSERT_EQ(Bullets().size(), 1u) << "still flying past the old range of 10";
    // Twelve units take 72 steps and run 73 ends the flight; these frames reach run 74, which
    // leaves one spare for rounding.
    Frames(8);
    EXPECT_TRUE(Bullets().empty());
}

TEST_F(ShootManagerTest, TheHourHandsFanSendsFiveBulletsSpreadSideways) {
    shooter->ShootFiveBullet(3);
    Frames(12);
    std::vector<gun::Bullet*> fan = Bullets();
    ASSERT_EQ(fan.size(), 5u);
    // The angles are atan(0.1) = 5.71 and atan(0.2) = 11.31 degrees, so neighbouring bullets lie
    // 0.1 units apart sideways for each unit forward. Matching by index also requires Bullets() to
    // list the fan from left to right.
    const float expected[] = {-11.31f, -5.71f, 0, 5.71f, 11.31f};
    for (size_t i = 0; i < fan.size(); ++i) {
        EXPECT_EQ(fan[i]->damage, 3);
        EXPECT_NEAR(Heading(*fan[i]), expected[i], 0.05f) << "bullet " << i;
        EXPECT_NEAR(fan[i]->transform().position().y, 0, 1e-4) << "in the fire point's plane";
    }
}

TEST_F(ShootManagerTest, TheGunLevelChoosesTheBulletTemplateWithANonNegativeRemainder) {
    struct Case {
        int gunLevel;
        const char* bullet;
    };
    // With three templates, 4 gives 1 and 5 gives 2. In C++ -1 % 3 is -1, which is no valid index,
    // so the remainder has to be shifted up to 2, the third template; -3 comes back to 0.
    for (Case c : {Case{0, "BulletA(Clone)"}, Case{4, "BulletB(Clone)"}, Case{5, "BulletC(Clone)"},
                   Case{-1, "BulletC(Clone)"}, Case{-3, "BulletA(Clone)"}}) {
        pinManager->GunVisualNum = c.gunLevel;
        shooter->Shoot(1);
        std::vector<gun::Bullet*> shot = Bullets();
        ASSERT_EQ(shot.size(), 1u);
        EXPECT_EQ(shot[0]->gameObject().name(), c.bullet) << "level " << c.gunLevel;
        // No frame runs between the cases, so the bullet has to go immediately or the next case
        // would count two.
        engine::DestroyImmediate(&shot[0]->gameObject());
    }
}

TEST_F(ShootManagerTest, NoShotBeforeTheStartAfterTheFinishOrWithoutTemplates) {
    Finish();
    shooter->Shoot(1);
    shooter->ShootFiveBullet(1);
    EXPECT_TRUE(Bullets().empty());
    // The run is on again, which leaves the empty template list as the only reason for the next
    // shots to fail.
    Start();
    shooter->bulletPrefab.clear();
    shooter->Shoot(1);
    shooter->ShootFiveBullet(1);
    EXPECT_TRUE(Bullets().empty());
    EXPECT_TRUE(Logged(LogLevel::Error, "ShootManager: \"Gun\" has no bulletPrefab, the shot is skipped"));
}

TEST_F(ShootManagerTest, ABulletHitsWhatIsHitableOnceStopsAtTheEndGateAndPassesTheRest) {
    auto& target = Wall(3).AddComponent<HitRecorder>();
    Wall(1.5f);  // a bare trigger: passed
    // Taken before the shot, so that an equal count later shows that the bullet's own routine has
    // ended and not merely that its object is gone.
    const size_t routinesBefore = engine().scheduler().RoutineCount();
    shooter->Shoot(7);
    Seconds(0.6f);
    EXPECT_EQ(target.hits, std::vector<int>{7});
    EXPECT_TRUE(Bullets().empty()) << "gone with the hit";
    EXPECT_EQ(engine().scheduler().RoutineCount(), routinesBefore) << "its flight ends with it";

    Wall(5, "EndGate");
    // The earlier target would stop the second bullet before the gate. Its recorder is still
    // readable while inactive, and the unchanged hit count below shows that it was left out.
    target.gameObject().SetActive(false);
    shooter->Shoot(7);
    Seconds(0.8f);
    EXPECT_TRUE(Bullets().empty()) << "stopped at the end gate";
    EXPECT_EQ(target.hits.size(), 1u);
}

TEST_F(ShootManagerTest, BulletsInFlightGoWithTheGun) {
    shooter->ShootFiveBullet(1);
    Frames(3);
    // Only four runs of the flight have passed, far from the 61 that would end it, so the bullets
    // can vanish here only because of the gun.
    gunRoot->SetActive(false);
    Frames(1);
    EXPECT_TRUE(Bullets().empty());
}

}  // namespace
}  // namespace game_tests
