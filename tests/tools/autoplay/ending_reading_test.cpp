// When the bot takes the ending as paid out: a bullet still on its way to a target holds it, one
// that has passed them all (a fan bullet of the run flying on beside the ending) does not.
#include <gtest/gtest.h>

#include "game/gun/bullet.h"
#include "tests/game/ending/ending_fixture.h"
#include "tools/autoplay/ending_reading.h"

namespace {

class EndingReadingTest : public ending_tests::EndingTest {
protected:
    void SetUp() override {
        EndingTest::SetUp();
        LoadClock();
        // Away from the world's axes, so that a depth read in world z instead of the clock's own shows.
        clock->transform().SetPositionAndRotation({30, 0, 200}, engine::Quaternion::Euler(0, 90, 0));
    }
    // A bullet at a point given in the clock's axes (its targets stand at depth -5).
    void BulletAt(const engine::Vector3& local) {
        engine::GameObject& bullet = engine::GameObject::Create("Bullet");
        bullet.AddComponent<Tovrin::Game::Bullet>();
        bullet.transform().SetPosition(clock->transform().TransformPoint(local));
    }
};

TEST_F(EndingReadingTest, OnlyBulletsThatHaveNotPassedEveryTargetHoldTheEnding) {
    EXPECT_TRUE(tools::autoplay::EndingPaidOut()) << "no bullet, no countdown, the hand at rest";
    struct Case {
        const char* what;
        engine::Vector3 at;
        bool paidOut;
    };
    const Case cases[] = {
        {"on its way from the gun", {0, 1.75f, -12}, false},
        {"its tip just past a target, its trigger still on it", {2, 1.75f, -3.5f}, false},
        {"past every target", {0, 1.75f, -2.5f}, true},
        {"a fan bullet of the run far beside and beyond the ending", {-60, 1.75f, 300}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BulletAt(c.at);
        EXPECT_EQ(tools::autoplay::EndingPaidOut(), c.paidOut);
        for (auto* bullet : engine().FindObjectsOfType<Tovrin::Game::Bullet>())
            engine::DestroyImmediate(&bullet->gameObject());
    }
}

TEST_F(EndingReadingTest, WithoutTargetsToMeasureByEveryBulletHoldsTheEnding) {
    clock->_targetList.clear();
    BulletAt({-60, 1.75f, 300});
    EXPECT_FALSE(tools::autoplay::EndingPaidOut());
}

}  // namespace
