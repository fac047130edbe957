/*
 * Tests the two shape functions behind punches and jumps, then the transform tweens of the same
 * names over engine frames. A punch swings around its start and ends there; a jump adds an arc to
 * a straight path. The end positions are compared exactly, while points along the way get a
 * tolerance.
 */
#include <gtest/gtest.h>

#include "tests/platform/tween/tween_fixture.h"

using namespace engine;

namespace tween_tests {
namespace {

TEST(PunchCurve, SwingsOutFullyBackByElasticityAndSettles) {
    for (int vibrato : {1, 3, 10}) {
        // A vibrato of n gives n swings out and n back, 2n halves in all, with peaks in the middle
        // of the halves. For vibrato 3 the last forward peak is at 0.75, inside the fifth half,
        // where the size has shrunk to 1 - 4/6 = 1/3.
        const float halves = 2.0f * vibrato;
        EXPECT_EQ(PunchCurve(0, vibrato, 1), 0.0f);
        EXPECT_EQ(PunchCurve(1, vibrato, 1), 0.0f);
        EXPECT_NEAR(PunchCurve(0.5f / halves, vibrato, 1), 1.0f, 1e-5f)
            << "the first swing is the whole punch";
        // The first back swing, shrunk by one step and scaled by elasticity.
        const float backPeak = 1.5f / halves, shrink = 1.0f - 1.0f / halves;
        // With vibrato 1 the back peak is at 0.75 and the shrink is 0.5, which gives -0.4 * 0.5 =
        // -0.2.
        EXPECT_NEAR(PunchCurve(backPeak, vibrato, 0.4f), -0.4f * shrink, 1e-5f);
        for (float t = 0; t <= 1; t += 0.01f) {
            EXPECT_GE(PunchCurve(t, vibrato, 0), 0.0f) << "elasticity 0 never passes the start";
            EXPECT_LE(std::abs(PunchCurve(t, vibrato, 1)), 1.0f);
        }
        // Swings die down linearly: the last forward peak is 1 / vibrato of the first.
        EXPECT_NEAR(PunchCurve(1.0f - 1.5f / halves, vibrato, 1), 1.0f / vibrato, 1e-5f);
    }
}

TEST(JumpArc, LandsBetweenHopsAndPeaksInTheirMiddle) {
    // With two hops the arc touches zero at 0, 0.5 and 1, and the tops lie at 0.25 and 0.75.
    EXPECT_EQ(JumpArc(0, 2), 0.0f);
    EXPECT_EQ(JumpArc(0.5f, 2), 0.0f);
    EXPECT_EQ(JumpArc(1, 2), 0.0f);
    EXPECT_NEAR(JumpArc(0.25f, 2), 1.0f, 1e-6f);
    EXPECT_NEAR(JumpArc(0.75f, 2), 1.0f, 1e-6f);
    EXPECT_NEAR(JumpArc(0.125f, 1), 4 * 0.125f * 0.875f, 1e-6f);  // a parabola
}

TEST_F(TweenTest, PunchScaleSwingsAndEndsExactlyAtItsStart) {
    Transform& t = Make();
    t.SetLocalScale({0.7f, 0.7f, 0.7f});
    // Both start outside the range the scale can reach, so the first update replaces them.
    float largest = 0, smallest = 10;
    TweenHandle h = Tweens::PunchScale(t, {0.3f, 0.3f, 0.3f}, 0.4f, 1, 1).OnUpdate([&] {
        largest = std::max(largest, t.localScale().x);
        smallest = std::min(smallest, t.localScale().x);
    });
    // One vibrato over 0.4 s makes two halves of 0.2 s. The first peaks at 0.1 s with 0.7 + 0.3,
    // the second at 0.3 s with half the punch, 0.7 - 0.15.
    Seconds(0.1f);  // the top of the first swing (punches are linear by default)
    EXPECT_NEAR(t.localScale().x, 1.0f, 1e-4f);
    Seconds(0.3f);
    EXPECT_EQ(t.localScale(), Vector3(0.7f, 0.7f, 0.7f));
    EXPECT_NEAR(smallest, 0.7f - 0.15f, 0.01f);  // back past the start by half the punch
    EXPECT_NEAR(largest, 1.0f, 1e-4f);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, KillingAPunchWithCompleteRestoresTheStart) {
    Transform& t = Make({1, 2, 3});
    TweenHandle pos = Tweens::PunchPosition(t, {0, 1, 0}, 1, 7, 0.4f);
    TweenHandle rot = Tweens::PunchRotation(t, {0, 0, 30}, 1, 2, 1);
    Seconds(0.3f);
    EXPECT_NE(t.localPosition(), Vector3(1, 2, 3));
    // The end of a punch is its start, so completing it early puts the transform back instead of
    // leaving it in mid-swing.
    pos.Kill(true);
    rot.Kill(true);
    EXPECT_EQ(t.localPosition(), Vector3(1, 2, 3));
    EXPECT_TRUE(Approximately(t.localRotation(), Quaternion::Identity(), 1e-5f));
}

TEST_F(TweenTest, JumpArcsOverTheLineAndLandsExactlyOnTheTarget) {
    Transform& t = Make({0, 1, 0});
    const Vector3 target{4.3f, 1.7f, -2.9f};
    // Height 3, one hop, one second. Halfway along, the straight line is at y 1.35 and the arc
    // adds its full 3.
    Tweens::Jump(t, target, 3, 1, 1).SetEase(Ease::Linear);
    Seconds(0.5f);
    EXPECT_TRUE(Approximately(t.position(), Vector3(2.15f, 1.35f + 3, -1.45f), 1e-3f)) << t.position();
    Seconds(0.5f);
    EXPECT_EQ(t.position(), target);
}

TEST_F(TweenTest, SeveralJumpsTouchDownBetweenHopsAndTheEaseShapesTheTravel) {
    Transform& t = Make();
    // The ease drives the arc as well as the travel. Were the hops timed by plain progress, 0.5
    // would be the touchdown between them and y would be 0.
    Tweens::LocalJump(t, {8, 0, 0}, 1, 2, 1).SetEase(Ease::OutQuad);
    Seconds(0.5f);
    // Eased progress 0.75: three quarters of the way, halfway through the second hop.
    EXPECT_TRUE(Approximately(t.localPosition(), Vector3(6, 1, 0), 1e-3f)) << t.localPosition();
    Seconds(0.5f);
    EXPECT_EQ(t.localPosition(), Vector3(8, 0, 0));
}

}  // namespace
}  // namespace tween_tests
