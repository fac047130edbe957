// The hands: turning from the level start, firing on the pins they sweep, taking speed upgrades,
// stopping at the end of the game.
#include <gtest/gtest.h>

#include "platform/tween/tweens.h"
#include "tests/game/gun/gun_fixture.h"

namespace game_tests {
namespace {

using engine::LogLevel;

// Puts hour and minute hands on the fixture's face and lets real frames turn them over the pins,
// then counts the bullets in the scene. Hands are made inside each test and their speed fields set
// before the level start. The usual path is Start, some seconds of turning, then a look at angle,
// bullets and the animator's "Shoot" trigger. Nothing consumes that trigger here, so once set it
// stays set until a test resets it.
class HandsTest : public GunTest {
protected:
    void SetUp() override {
        GunTest::SetUp();
        shooter->maxBulletDistance = 1000;  // every bullet of a test stays countable
        // A power other than the starting 1 shows that a bullet's damage comes from the pin that
        // was swept.
        for (gun::PinScript* pin : pins) pin->pinPower = 3;
    }
    // The hand's angle on the face, degrees from 12 o'clock, 0..360.
    static float Angle(const engine::Component& hand) {
        // Euler angles can come back negative: -90 becomes 270.
        float y = hand.transform().localEulerAngles().y;
        return y < 0 ? y + 360 : y;
    }
};

TEST_F(HandsTest, HandsStandStillUntilTheLevelStartThenFireOnEachPinTheySweep) {
    struct Case {
        bool hour;
        float speed;
        size_t bullets;  // over four seconds, pins every 90 degrees from 45
    };
    // The minute hand turns 90 * 4 = 360 degrees, past four pins, for 4 bullets. The hour hand
    // turns 45 * 4 = 180, past the pins at 45 and 135 only, yet 10 bullets are expected, so it
    // averages five a pin. At speed 0 nothing is swept.
    for (Case c : {Case{false, 90, 4}, Case{true, 45, 10}, Case{false, 0, 0}}) {
        SCOPED_TRACE(c.hour ? "hour hand" : "minute hand");
        engine::Component* hand = nullptr;
        if (c.hour)
            hand = &Hand<gun::HourScript>("Hour");
        else
            hand = &Hand<gun::MinuteScript>("Minute");
        if (c.hour)
            static_cast<gun::HourScript*>(hand)->starthourSpeed = c.speed;
        else
            static_cast<gun::MinuteScript*>(hand)->minuteSpeed = c.speed;
        Seconds(1);
        EXPECT_NEAR(Angle(*hand), 0, 1e-3) << "still before the start";
        Start();
        Seconds(4);
        EXPECT_NEAR(Angle(*hand), std::fmod(c.speed * 4, 360.0f), 1.0f);
        EXPECT_EQ(Bullets().size(), c.bullets);
        for (gun::Bullet* b : Bullets()) EXPECT_EQ(b->damage, 3);
        EXPECT_EQ(animator->IsTriggerSet("Shoot"), c.bullets > 0);
        // Hand, bullets and trigger are cleared at once, because the cases share one scene. Left
        // behind, they would add to the next count, and a trigger still set would break the speed
        // 0 case, which expects it unset.
        engine::DestroyImmediate(&hand->gameObject());
        for (gun::Bullet* b : Bullets()) engine::DestroyImmediate(&b->gameObject());
        animator->ResetTrigger("Shoot");
        // Closes the level, so the next case's hand again has to wait for its own Start.
        Finish();
    }
}

// Each announcement adds its value, even when it repeats the last one: 10 + 20 + 20 = 50 for the
// hour hand under id 0, and 10 + 5 = 15 for the minute hand under id 1.
TEST_F(HandsTest, SpeedUpgradesAddUpOnEachAnnouncementWithAPunch) {
    auto& hour = Hand<gun::HourScript>("Hour");
    auto& minute = Hand<gun::MinuteScript>("Minute");
    hour.starthourSpeed = 10;
    minute.minuteSpeed = 10;
    Frames(1);
    Apply(0, {20});  // at start-up
    Apply(0, {20});  // after a purchase
    Apply(1, {5});
    Apply(2, {99});  // not theirs
    EXPECT_FLOAT_EQ(hour.starthourSpeed, 50);
    EXPECT_FLOAT_EQ(minute.minuteSpeed, 15);
    EXPECT_TRUE(hour.pScale.IsActive());
    EXPECT_TRUE(minute.pScale.IsActive());
    Seconds(0.1f);
    EXPECT_GT(minute.transform().localScale().x, 1.01f) << "punched by PscaleVal";
    EXPECT_LT(hour.transform().localScale().x, 1.031f) << "punched by 0.03";
    Seconds(0.5f);
    EXPECT_NEAR(minute.transform().localScale().x, 1, 1e-4);

    Apply(0, {});
    EXPECT_FLOAT_EQ(hour.starthourSpeed, 50);
    EXPECT_TRUE(Logged(LogLevel::Error, "HourScript: \"Hour\" got upgrade 0 without a value, ignored"));
}

TEST_F(HandsTest, ASpeedCommandTurnsTheRunningMinuteHandsFasterFromTheNextFrame) {
    auto& hour = Hand<gun::HourScript>("Hour");
    auto& minute = Hand<gun::MinuteScript>("Minute");
    hour.starthourSpeed = 60;
    minute.minuteSpeed = 60;
    Frames(1);
    Start();
    Frames(2);
    Command("Speed", 30);
    // A command under another name must add nothing. The minute hand goes from 60 to 90 a second,
    // so 0.1 s gives 9 degrees; had this one counted too, it would be 12.
    Command("Distance", 30);
    const float hourBefore = Angle(hour), minuteBefore = Angle(minute);
    Frames(6);  // 0.1 s
    EXPECT_NEAR(Angle(minute) - minuteBefore, 9, 0.05f);
    EXPECT_NEAR(Angle(hour) - hourBefore, 6, 0.05f) << "the hour hand takes no command";
}

TEST_F(HandsTest, AfterTheFinishHandsStopAndSweepsFireNothingButStillSetTheTrigger) {
    auto& hour = Hand<gun::HourScript>("Hour");
    auto& minute = Hand<gun::MinuteScript>("Minute");
    hour.starthourSpeed = 40;
    minute.minuteSpeed = 40;
    Frames(1);
    Start();
    // Half a second at 40 is 20 degrees, short of the first pin at 45, so no bullet exists yet
    // when the level finishes.
    Seconds(0.5f);
    Finish();
    EXPECT_FALSE(engine::Tweens::IsTweening(minute.transform())) << "the minute hand's tweens are killed";
    const float hourAt = Angle(hour), minuteAt = Angle(minute);
    Seconds(2);
    EXPECT_NEAR(Angle(hour), hourAt, 1e-3);
    EXPECT_NEAR(Angle(minute), minuteAt, 1e-3);

    // Writing the field moves the hour hand again even after the finish: 180 degrees on from 20
    // take it over the pins at 45 and 135. The sweep sets the trigger, but no bullet is made.
    hour.starthourSpeed = 180;  // swept by hand after the finish
    Seconds(1);
    EXPECT_TRUE(Bullets().empty());
    EXPECT_TRUE(animator->IsTriggerSet("Shoot"));
}

TEST_F(HandsTest, APinWithoutItsScriptIsReportedAndFiresNothing) {
    engine::GameObject& stray = engine::GameObject::Create("StrayPin", &face->transform());
    stray.SetTag(gun::PinScript::kPinTag);
    // At 12 o'clock, under the hand's resting place and within its reach; a full turn at 360 a
    // second brings the hand back over it.
    stray.transform().SetLocalPosition({0, 0, 0.5f});
    stray.AddComponent<engine::SphereCollider>().radius = 0.08f;
    // With the real pins off, a bullet could only come from the stray one.
    for (gun::PinScript* pin : pins) pin->gameObject().SetActive(false);
    auto& minute = Hand<gun::MinuteScript>("Minute");
    minute.minuteSpeed = 360;
    Frames(1);
    Start();
    Seconds(1);
    EXPECT_TRUE(Bullets().empty());
    EXPECT_TRUE(Logged(LogLevel::Error,
                       "MinuteScript: \"Minute\" touched pin \"StrayPin\" that has no PinScript, no shot"));
}

}  // namespace
}  // namespace game_tests
