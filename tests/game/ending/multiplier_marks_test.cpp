// The hand sweeping the multiplier marks: what each mark pays at a clock level, and the top mark
// completing the clock (level up, labels, look, the hand back to 160 degrees, marks re-armed).
#include <gtest/gtest.h>

#include "tests/game/ending/ending_fixture.h"

namespace ending_tests {
namespace {

// Drives the ending clock through its fixture and checks the money journal against the clock's
// state. LoadClock picks the level, PushHandUntil keeps pushing the hand until the journal holds
// enough payouts, and the checks then read the level, labels, look and colliders. Payouts stay in
// the journal until a test clears it, so a count in a condition covers everything since the clock
// was loaded.
class MultiplierMarksTest : public EndingTest {};

struct Payouts {
    int level;
    std::vector<int> pays;
};
class MarkPayoutsTest : public EndingTest, public testing::WithParamInterface<Payouts> {};

TEST_P(MarkPayoutsTest, EachMarkPaysItsMultipleOfTwentyFiveTimesTheLevelPlusOneOnce) {
    LoadClock(GetParam().level);
    ASSERT_TRUE(PushHandUntil([&] { return journal.gold.size() >= 5; }));
    EXPECT_EQ(journal.gold, GetParam().pays) << "the top mark pays with the level from before its raise";
    EXPECT_EQ(hand->CurrentMoney, journal.Total());
    EXPECT_EQ(hand->EndMoneyTXT->text, std::to_string(journal.Total()));
    EXPECT_EQ(StoredLevel(), GetParam().level + 1);
}

// The unit is 25 * (level + 1), paid 2 to 6 times over: level 0 gives 25, so 50 to 150, and level
// 2 gives 75, so 150 to 450.
INSTANTIATE_TEST_SUITE_P(Levels, MarkPayoutsTest,
                         testing::Values(Payouts{0, {50, 75, 100, 125, 150}},
                                         Payouts{2, {150, 225, 300, 375, 450}}));

TEST_F(MultiplierMarksTest, AMarkPassedAgainOnTheWayBackPaysNothingUntilReArmed) {
    LoadClock();
    ASSERT_TRUE(PushHandUntil([&] { return journal.gold.size() >= 2; }));  // past "triple"
    clock->newZAngle = 180;
    Frames(60 * 3);  // the hand falls back over both marks
    // Raising the target again sends the hand over the same two marks a second time. The top mark
    // has not been reached, so nothing has re-armed them.
    clock->newZAngle = 250;
    Frames(60 * 3);
    EXPECT_EQ(journal.gold, (std::vector<int>{50, 75}));
}

TEST_F(MultiplierMarksTest, TheTopMarkRaisesTheLevelResetsTheHandAndReArmsEveryMarkHalfASecondLater) {
    LoadClock(0);
    ASSERT_EQ(Labels(), (std::vector<std::string>{"2x", "3x", "4x", "5x", "6x"}));
    ASSERT_EQ(ShownLook(), 0);
    ASSERT_TRUE(PushHandUntil([&] { return journal.gold.size() >= 5; }));
    EXPECT_EQ(journal.gold.back(), 150);
    EXPECT_EQ(StoredLevel(), 1);
    // Each label is its multiple times level + 1, so "3x" at level 0 becomes "6x" at level 1.
    EXPECT_EQ(Labels(), (std::vector<std::string>{"4x", "6x", "8x", "10x", "12x"}));
    EXPECT_EQ(ShownLook(), 1);
    EXPECT_FLOAT_EQ(clock->zAngle, 160);
    EXPECT_FLOAT_EQ(clock->newZAngle, 160);
    EXPECT_NEAR(clock->handTransform->localEulerAngles().z, 160, 1e-3);
    EXPECT_FALSE(HandCollider().enabled());
    EXPECT_FALSE(clock->TxtColliders.back()->enabled()) << "the top mark's own contact switched it off";
    for (size_t i = 0; i + 1 < clock->TxtColliders.size(); ++i)
        EXPECT_TRUE(clock->TxtColliders[i]->enabled());

    Frames(33);  // 0.55 s
    EXPECT_TRUE(HandCollider().enabled());
    EXPECT_TRUE(clock->TxtColliders.back()->enabled());
    // Without this the five old payouts would meet the next condition at once and the hand would
    // not be pushed.
    journal.gold.clear();
    ASSERT_TRUE(PushHandUntil([&] { return journal.gold.size() >= 5; }));
    EXPECT_EQ(journal.gold, (std::vector<int>{100, 150, 200, 250, 300}));
    EXPECT_EQ(StoredLevel(), 2);
    EXPECT_EQ(ShownLook(), 2);
}

}  // namespace
}  // namespace ending_tests
