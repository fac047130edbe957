// The shipped bullet looks, read from the data folder: each is a "Bullet" that a thin gate stops
// at the game's bullet speed, even at low frame rates where one frame moves it further than the
// gate is thick.
#include <gtest/gtest.h>

#include "tests/game/gun/gun_fixture.h"

namespace game_tests {
namespace {

class BulletPrefabsTest : public GunTest, public testing::WithParamInterface<float> {};

TEST_P(BulletPrefabsTest, EveryLookIsCaughtByAThinGate) {
    engine().SetFrameTime(1.0f / GetParam());
    shooter->bulletPrefab.clear();
    for (const char* look : {"Bullet", "BulletBlue", "BulletRuby"}) {
        engine::GameObject* bullet =
            engine::Assets::LoadPrefab(std::string("prefabs/") + look + ".prefab.json");
        ASSERT_NE(bullet, nullptr) << look;
        EXPECT_EQ(bullet->tag(), "Bullet");
        ASSERT_NE(bullet->GetComponent<gun::Bullet>(), nullptr) << look;
        shooter->bulletPrefab.emplace_back(bullet);
    }
    shooter->bulletSpeed = 24;
    shooter->maxBulletDistance = 30;
    Frames(1);
    Start();
    for (int level = 0; level < 3; ++level) {
        auto& gate = Wall(6.0f + 3.0f * static_cast<float>(level)).AddComponent<HitRecorder>();
        pinManager->GunVisualNum = level;
        shooter->Shoot(2 + level);
        Seconds(1);
        EXPECT_EQ(gate.hits, std::vector<int>{2 + level}) << "look " << level;
        engine::Destroy(gate.gameObject());
        Frames(1);
    }
    EXPECT_TRUE(Bullets().empty());
}

INSTANTIATE_TEST_SUITE_P(FrameRates, BulletPrefabsTest, testing::Values(60.0f, 30.0f));

}  // namespace
}  // namespace game_tests
