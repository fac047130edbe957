/*
 * Checks the scalar math helpers against fixed numbers: tolerance comparison, interpolation,
 * rounding, angle wrapping and damped following. Most tests are independent one-line calls. The
 * damping tests share a helper that simulates a run of frames, checks each step for overshoot and
 * backward movement, and hands back the final value.
 */
#include "platform/math/mathf.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Mathf, ApproximatelyScalesWithMagnitude) {
    struct Case {
        float a, b;
        bool expected;
    };
    // The tolerance must grow with the operands. A gap of 0.5 passes at 1e6, while 1e-5 already
    // fails next to zero.
    const Case cases[] = {
        {1.0f, 1.0f + 1e-7f, true}, {0.0f, 5e-7f, true},        {0.0f, 1e-5f, false},
        {1e6f, 1e6f + 0.5f, true},  {1e6f, 1e6f + 2.0f, false}, {-3.0f, 3.0f, false},
        {0.1f + 0.2f, 0.3f, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected) << "symmetric: " << c.b << " vs " << c.a;
    }
}

TEST(Mathf, InterpolationClampsAndHandlesEmptyRanges) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(10.0f, 20.0f, 1.5f), 20.0f);
    // Without the clamp, t = 1.5 runs past the end: 10 + 10 * 1.5 = 25.
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10.0f, 20.0f, 1.5f), 25.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 12.5f), 0.25f);
    // Start and end coincide, so the plain formula would divide 2 by 0; the result must be 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 7.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 5.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -1.0f, 0.25f), -0.25f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    // Zero counts as positive, so a caller multiplying by the sign never gets 0 from it.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
}

TEST(Mathf, RoundingSendsHalvesToEven) {
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
    EXPECT_EQ(Mathf::RoundToInt(2.6f), 3);
    // Truncating toward zero would give 0 here, so a bare integer cast cannot replace the floor.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
}

TEST(Mathf, WrappingAndAngles) {
    // Negative input wraps up into the range, where fmod would leave -1.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 360.0f), 359.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(725.0f, 360.0f), 5.0f);
    // The value climbs to 2 and comes back: 3 is 1 past the top, so 1. A full cycle is 4 long, so
    // 5 also gives 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    // 540 wraps to exactly half a turn, which must come out as +180 and not -180.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 540.0f), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);  // the short way, not back through 180
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
}

// Follows target from 0 to 10 for `seconds` at a fixed frame rate; returns the final value.
float Follow(float fps, float seconds, float smoothTime, float maxSpeed, float* largestStep = nullptr) {
    // Velocity lives outside the loop because SmoothDamp carries its state in it from frame to
    // frame.
    float value = 0.0f, velocity = 0.0f;
    const float dt = 1.0f / fps;
    // Adding 0.5 rounds the frame count, so a product just under a whole number does not lose a
    // frame.
    for (int frame = 0; frame < static_cast<int>(seconds * fps + 0.5f); ++frame) {
        const float next = Mathf::SmoothDamp(value, 10.0f, velocity, smoothTime, dt, maxSpeed);
        EXPECT_LE(next, 10.0f) << "overshot at frame " << frame;
        EXPECT_GE(next, value) << "moved backwards at frame " << frame;
        // Accumulates onto the caller's value, which must therefore be initialised first.
        if (largestStep) *largestStep = Mathf::Max(*largestStep, next - value);
        value = next;
    }
    return value;
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    EXPECT_NEAR(Follow(60.0f, 3.0f, 0.3f, Mathf::Infinity), 10.0f, 1e-3f);
    // Roughly the same curve whatever the frame rate.
    EXPECT_NEAR(Follow(30.0f, 0.5f, 0.3f, Mathf::Infinity), Follow(240.0f, 0.5f, 0.3f, Mathf::Infinity),
                0.1f);
}

TEST(Mathf, SmoothDampRespectsMaxSpeed) {
    float largestStep = 0.0f;
    Follow(60.0f, 1.0f, 0.1f, 2.0f, &largestStep);
    // The cap allows 2 / 60 = 0.0333 per frame. The lower bound proves that the cap was actually
    // reached, since a follower that barely moved would pass the first check alone.
    EXPECT_LE(largestStep, 2.0f / 60.0f * 1.01f);
    EXPECT_GT(largestStep, 2.0f / 60.0f * 0.9f);
}

TEST(Mathf, SmoothDampWithoutTimeStaysPut) {
    float velocity = 3.0f;
    // A zero time step must not reach a division, and the leftover velocity of 3 must not move the
    // value.
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 10.0f, velocity, 0.3f, 0.0f), 1.0f);
}

}  // namespace
}  // namespace engine
