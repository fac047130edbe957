// Minute hands added to the face: by the upgrade up to its total, by gates on top.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/tween/tweens.h"
#include "tests/game/gun/gun_fixture.h"

namespace game_tests {
namespace {

using engine::LogLevel;
using testing::FloatNear;
using testing::Pointwise;

class ClockManagerTest : public GunTest {
protected:
    void SetUp() override {
        GunTest::SetUp();
        shooter->maxBulletDistance = 1000;
        minute = &Hand<gun::MinuteScript>("Minute");
        minute->minuteSpeed = 90;
        clock = &gunRoot->AddComponent<gun::ClockManagerScript>();
        clock->cloneParent = &face->transform();
        clock->minuteGameObjectPrefab = &minute->transform();
        Frames(1);
    }
    // The added hands' angles on the face, in the order they were added.
    std::vector<float> AddedAngles() const {
        std::vector<float> angles;
        for (engine::Transform* child : face->transform().children())
            if (child != &minute->transform() && child->GetComponent<gun::MinuteScript>()) {
                float y = child->localEulerAngles().y;
                angles.push_back(y < 0 ? y + 360 : y);
            }
        return angles;
    }
    gun::MinuteScript& Added(size_t i) const {
        return *face->transform().GetChild(static_cast<int>(4 + 1 + i))->GetComponent<gun::MinuteScript>();
    }

    gun::MinuteScript* minute = nullptr;
    gun::ClockManagerScript* clock = nullptr;
};

TEST_F(ClockManagerTest, TheUpgradeBringsItsHandsUpToTheTotalAt36DegreeSteps) {
    Apply(3, {3});
    Frames(1);  // the angles land at the tween update
    EXPECT_THAT(AddedAngles(), Pointwise(FloatNear(0.01f), {36.0f, 72.0f, 108.0f}));
    EXPECT_EQ(clock->handCount, 3);
    EXPECT_TRUE(clock->pScale.IsActive());
    EXPECT_GT(Added(2).transform().localScale().x, 1.01f) << "the newest hand is the one punching";
    EXPECT_NEAR(Added(0).transform().localScale().x, 1, 1e-4) << "an older punch was ended at its end";

    Apply(3, {3});
    Apply(3, {5});
    Frames(1);
    EXPECT_THAT(AddedAngles(), Pointwise(FloatNear(0.01f), {36.0f, 72.0f, 108.0f, 144.0f, 180.0f}));
    Apply(3, {2});
    EXPECT_EQ(clock->handCount, 2) << "the count goes down";
    EXPECT_EQ(AddedAngles().size(), 5u) << "no hand is removed";
    Apply(3, {});
    EXPECT_TRUE(
        Logged(LogLevel::Error, "ClockManagerScript: \"Gun\" got upgrade 3 without a value, ignored"));
}

TEST_F(ClockManagerTest, CopiesKeepTheDesignerFieldsAndUpgradeHandsFireFromTheStart) {
    Apply(1, {10});  // the template hand is at 100 now
    Apply(3, {1});
    gun::MinuteScript& copy = Added(0);
    EXPECT_FLOAT_EQ(copy.minuteSpeed, 100);
    EXPECT_FLOAT_EQ(copy.PscaleVal, 0.3f);
    EXPECT_FALSE(copy.levelStart);
    Frames(1);
    const float before = copy.transform().localEulerAngles().y;
    Seconds(1);
    EXPECT_NEAR(copy.transform().localEulerAngles().y, before, 1e-3) << "driven at 0 before the start";
    Start();
    Seconds(4);
    // Template from 0 and copy from 36 degrees, each at 100/s over pins every 90 from 45.
    EXPECT_EQ(Bullets().size(), 5u + 4u);
}

TEST_F(ClockManagerTest, GateHandsTurnAtTheStartSpeedNeverFireAndStopAtTheFinish) {
    Start();
    minute->minuteSpeed = 0;  // the template stands still: only the gate hands could fire
    Frames(1);
    EventBus<gun::AddNewMinuteEvent>::Emit(nullptr, {2});
    EXPECT_EQ(clock->handCount, 0);
    EXPECT_FALSE(clock->pScale.IsActive());
    Frames(1);  // placed and driven in the same tween update: 1.5 degrees on
    EXPECT_THAT(AddedAngles(), Pointwise(FloatNear(0.01f), {37.5f, 73.5f}));
    Seconds(1);
    EXPECT_THAT(AddedAngles(), Pointwise(FloatNear(0.01f), {127.5f, 163.5f}))
        << "at the 90 read at the start";
    EXPECT_TRUE(Bullets().empty()) << "they swept pins without firing";
    Finish();
    Seconds(1);
    EXPECT_THAT(AddedAngles(), Pointwise(FloatNear(0.01f), {127.5f, 163.5f}));
}

TEST_F(ClockManagerTest, WithoutATemplateNothingIsAdded) {
    clock->minuteGameObjectPrefab = nullptr;
    Apply(3, {2});
    EXPECT_TRUE(AddedAngles().empty());
    EXPECT_TRUE(Logged(LogLevel::Error, "needs minuteGameObjectPrefab and cloneParent"));
}

}  // namespace
}  // namespace game_tests
