// The big clock's countdown, pop-ups, hand and clock-level switch, and how it copes with a repeated
// finish line, empty mark and look lists and a stored level below zero or beyond the maximum.
#include <gtest/gtest.h>

#include <climits>

#include "platform/core/random.h"
#include "tests/game/ending/ending_fixture.h"

namespace ending_tests {
namespace {

using engine::LogLevel;

// How many values the shared generator has handed out since `from` (each pop-up draws one).
int DrawsSince(const engine::RandomState& from) {
    // Replays a copy of the earlier state until it equals the shared generator's, so counting
    // takes no draw from the generator under test. The comparison comes before the step, which
    // makes an unchanged generator count as 0.
    engine::Xorshift128 replay(from);
    for (int draws = 0; draws < 100000; ++draws) {
        if (replay.State() == engine::Random::State()) return draws;
        replay.NextUInt();
    }
    // The limit ends the search when the generator was reseeded in between; -1 matches no expected
    // count.
    return -1;
}

class BigClockTest : public EndingTest {};

TEST_F(BigClockTest, TheLabelCountsTenToZeroAndTheRunFinishesOnceInTheStepThatReachesZero) {
    LoadClock();
    CrossFinishLine();
    const double crossedAfterStep = engine::Time::State().fixedTime;
    std::vector<std::string> shown;
    for (int frame = 0; frame < 60 * 12; ++frame) {
        Frames(1);
        // Only changes are kept, so a number that flickers back becomes an extra entry and breaks
        // the comparison.
        if (shown.empty() || shown.back() != clock->timerText->text) shown.push_back(clock->timerText->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
    EXPECT_EQ(journal.finishes, 1);
    EXPECT_NEAR((journal.fixedTimeAtFinish - crossedAfterStep) / 0.02, 500, 1e-3)
        << "the 500th step of 0.02 s emits it";
    // The journal copied these inside the event handler, so they describe the moment of the finish
    // and not the end of the loop.
    EXPECT_LE(journal.timerAtFinish, 0);
    EXPECT_EQ(journal.labelAtFinish, "0");
    EXPECT_FALSE(clock->countingDown);
}

TEST_F(BigClockTest, ASecondFinishLineTouchNeitherReArmsTheCountdownNorDoublesThePopUps) {
    LoadClock();
    CrossFinishLine();
    Frames(60 * 5);
    const float left = clock->countdownTimer;
    const engine::RandomState before = engine::Random::State();
    CrossFinishLine();
    EXPECT_FLOAT_EQ(clock->countdownTimer, left);
    Frames(60);
    // A second pop-up loop started by the repeated touch would make this 40.
    EXPECT_EQ(DrawsSince(before), 20) << "one pop-up every 0.05 s";
    Frames(60 * 6);
    EXPECT_EQ(journal.finishes, 1);
    CrossFinishLine();  // after the finish as well
    // Longer than a full ten-second countdown, so one armed again by this touch would have
    // finished by now.
    Frames(60 * 11);
    EXPECT_EQ(journal.finishes, 1);
}

TEST_F(BigClockTest, PopUpsOpenARandomTargetEveryTwentiethOfASecondAndGoOnAfterTheFinish) {
    LoadClock();
    Frames(30);
    EXPECT_EQ(DrawsSince(engine::Random::State()), 0);
    engine::RandomState before = engine::Random::State();
    CrossFinishLine();
    // Two frames are about 0.033 s, short of the 0.05 s interval; the third reaches it.
    Frames(2);
    EXPECT_EQ(DrawsSince(before), 0) << "the first pop-up comes 0.05 s after the finish line";
    Frames(1);
    EXPECT_EQ(DrawsSince(before), 1);
    EXPECT_TRUE(clock->_targetList[clock->randomIndex]->IsTriggerSet("TargetOpen"));
    Frames(60 * 11);
    ASSERT_EQ(journal.finishes, 1);
    before = engine::Random::State();
    Frames(60);
    EXPECT_EQ(DrawsSince(before), 20);
}

TEST_F(BigClockTest, WithoutTargetsThePopUpsDoNothingAndTheCountdownStillEnds) {
    LoadClock();
    clock->_targetList.clear();
    const engine::RandomState before = engine::Random::State();
    CrossFinishLine();
    Frames(60 * 11);
    EXPECT_EQ(DrawsSince(before), 0);
    EXPECT_EQ(journal.finishes, 1);
}

TEST_F(BigClockTest, ATargetHitPaysTheDamageAndPushesTheHandByFiveTimesItOverTheLevelPlusOne) {
    struct Case {
        int level, multiplier;
        float push;
    };
    LoadClock();
    // The push is 5 * 4 * multiplier / (level + 1): 20 at level 0, 10 at level 1, and 40 with
    // multiplier 2. The gold stays at 4 in each row, so the multiplier acts on the hand alone.
    for (const Case c : {Case{0, 1, 20}, Case{1, 1, 10}, Case{0, 2, 40}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", multiplier " + std::to_string(c.multiplier));
        // The clock is already loaded, so the push has to use the level stored at the time of the
        // hit.
        engine::Settings::Store().SetInt(Tovrin::Game::ClockLevel::kKey, c.level);
        clock->newZAngle = 180;
        auto* target = clock->_targetList[1]->GetComponentInChildren<Tovrin::Game::EndingTarget>();
        target->DamageMultiplier = c.multiplier;
        const float start = clock->newZAngle;
        journal.gold.clear();
        target->OnHit(4);
        EXPECT_EQ(journal.gold, std::vector<int>{4});
        EXPECT_FLOAT_EQ(clock->newZAngle - start, c.push);
        EXPECT_TRUE(clock->_targetList[1]->IsTriggerSet("TargetHit"));
        EXPECT_TRUE(clock->_targetList[1]->IsTriggerSet("TargetClose"));
        EXPECT_FALSE(clock->_targetList[0]->IsTriggerSet("TargetHit"));
        // The controller has no transition that would use up the triggers; left set, they would
        // satisfy the next row's checks.
        clock->_targetList[1]->ResetTrigger("TargetHit");
        clock->_targetList[1]->ResetTrigger("TargetClose");
    }
}

TEST_F(BigClockTest, TheHandsTargetNeverPassesTheTopAndFallsBackToJustBelowRest) {
    LoadClock();
    auto* target = clock->_targetList[0]->GetComponentInChildren<Tovrin::Game::EndingTarget>();
    for (int hit = 0; hit < 200; ++hit) target->OnHit(50);
    EXPECT_FLOAT_EQ(clock->newZAngle, 360);
    clock->RotateHand(1e9f);
    EXPECT_FLOAT_EQ(clock->newZAngle, 360);

    clock->newZAngle = 190;
    Frames(60);  // ten falls of a degree a second
    EXPECT_NEAR(clock->newZAngle, 180, 1.01);
    // Without a lower stop, three more seconds would take off another 30 degrees.
    Frames(60 * 3);
    EXPECT_FLOAT_EQ(clock->newZAngle, 179);
}

TEST_F(BigClockTest, TheHandApproachesItsTargetByTheStepsFractionEachFixedStep) {
    LoadClock();
    clock->zAngle = 180;
    clock->newZAngle = 280;
    // A frame of 1/60 s is shorter than a 0.02 s step and may run none, so the loop waits until
    // fixedTime has moved once. That one step covers 100 * 0.02 = 2 degrees.
    const double before = engine::Time::State().fixedTime;
    while (engine::Time::State().fixedTime == before) Frames(1);
    EXPECT_NEAR(clock->zAngle, 182, 1e-3);  // 2 % of the way at 0.02 s
    EXPECT_NEAR(clock->handTransform->localEulerAngles().z, 182, 1e-2);
}

TEST_F(BigClockTest, TheResetSwitchZeroesTheLevelAtTheNextStepAndLeavesLabelsAndLookAlone) {
    LoadClock(2);
    // The labels are 2 to 6 times the level plus one, here times 3.
    ASSERT_EQ(Labels(), (std::vector<std::string>{"6x", "9x", "12x", "15x", "18x"}));
    ASSERT_EQ(ShownLook(), 2);
    clock->ResetClock_Level = true;
    // Two frames, about 0.033 s, are long enough to contain a fixed step.
    Frames(2);
    EXPECT_EQ(StoredLevel(), 0);
    EXPECT_FALSE(clock->ResetClock_Level);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"6x", "9x", "12x", "15x", "18x"}));
    EXPECT_EQ(ShownLook(), 2);
}

TEST_F(BigClockTest, EmptyMarkAndLookListsLogAndGoOnWithoutDividingByZero) {
    LoadClock(1);
    clock->ClockVisuals.clear();
    clock->TxtColliders.clear();
    clock->CheckClockVisual();
    // Still raises the stored level from 1 to 2 and puts the hand's target at 160, with no marks
    // or looks to work on.
    clock->ClockDone();
    EXPECT_EQ(StoredLevel(), 2);
    EXPECT_FLOAT_EQ(clock->newZAngle, 160);
    EXPECT_TRUE(Logged(LogLevel::Error, "EndingClockManagerScript: no TxtColliders on Ending"));
    Frames(60);
    EXPECT_TRUE(HandCollider().enabled()) << "the hand is re-armed all the same";
}

TEST_F(BigClockTest, AStoredLevelBelowZeroIsLoggedAndReadAsZero) {
    LoadClock(-3);
    EXPECT_TRUE(Logged(LogLevel::Warning, "EndingClockManagerScript: the stored Clock_Level -3 is below 0"));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"2x", "3x", "4x", "5x", "6x"}));
    EXPECT_EQ(ShownLook(), 0);
    const float start = clock->newZAngle;
    // At level 0 the divisor is 1 and the push arrives whole; a raw -3 would divide by -2 and turn
    // the hand back.
    clock->RotateHand(10);
    EXPECT_FLOAT_EQ(clock->newZAngle - start, 10);
}

}  // namespace
}  // namespace ending_tests

namespace ending_tests {
namespace {

TEST_F(BigClockTest, AStoredLevelBeyondTheMaximumIsReadAsTheMaximumWithoutOverflow) {
    LoadClock(INT_MAX);
    const int top = Tovrin::Game::ClockLevel::kMax;
    // The first label is 2 * (level + 1), which a raw INT_MAX would overflow.
    EXPECT_EQ(Labels().front(), std::to_string(2 * (top + 1)) + "x");
    clock->ClockDone();
    EXPECT_EQ(StoredLevel(), top) << "the climb stops at the maximum";
}

}  // namespace
}  // namespace ending_tests
