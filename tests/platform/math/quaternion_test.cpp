/*
 * Checks quaternion rotations through what they do to the world axes and through round trips to
 * Euler angles, angle-axis form and look directions. Much of it rests on two facts: q and -q are
 * the same rotation, and a product applies its right operand first. Where a rotation has several
 * descriptions, the tests compare the rotations or the turned vectors rather than the raw numbers.
 * Degenerate inputs such as zero axes, parallel or opposite vectors and gimbal lock have their own
 * cases with a defined result.
 */
#include "platform/math/quaternion.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Quaternion, EulerTurnsTheWorldAxes) {
    struct Case {
        Vector3 euler, input, expected;
    };
    // The single-axis rows fix the sign of each turn: positive yaw takes Forward to Right,
    // positive pitch takes Forward to Down, and positive roll takes Right to Up.
    const Case cases[] = {
        {{0.0f, 90.0f, 0.0f}, Vector3::Forward(), Vector3::Right()},
        {{90.0f, 0.0f, 0.0f}, Vector3::Forward(), Vector3::Down()},
        {{0.0f, 0.0f, 90.0f}, Vector3::Right(), Vector3::Up()},
        {{0.0f, -90.0f, 0.0f}, Vector3::Forward(), Vector3::Left()},
        {{0.0f, 180.0f, 0.0f}, Vector3::Forward(), Vector3::Back()},
        // Z applies first, then X, then Y: Right rolls to Up, pitches to Forward, yaws to Right.
        {{90.0f, 90.0f, 90.0f}, Vector3::Right(), Vector3::Right()},
        {{90.0f, 90.0f, 90.0f}, Vector3::Forward(), Vector3::Down()},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Approximately(Quaternion::Euler(c.euler) * c.input, c.expected))
            << "Euler" << c.euler << " * " << c.input << " = " << Quaternion::Euler(c.euler) * c.input;
    }
}

TEST(Quaternion, EulerComposesYThenXThenZ) {
    // Three different non-zero angles, so that swapping any two factors below would give another
    // rotation.
    const Quaternion q = Quaternion::Euler(25.0f, -40.0f, 70.0f);
    const Quaternion composed = Quaternion::Euler(0.0f, -40.0f, 0.0f) * Quaternion::Euler(25.0f, 0.0f, 0.0f) *
                                Quaternion::Euler(0.0f, 0.0f, 70.0f);
    EXPECT_TRUE(Approximately(q, composed));
}

TEST(Quaternion, CompositionAppliesTheRightOperandFirst) {
    const Quaternion a = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    const Quaternion b = Quaternion::Euler(90.0f, 0.0f, 0.0f);
    const Vector3 v{0.3f, -1.2f, 2.0f};
    EXPECT_TRUE(Approximately((a * b) * v, a * (b * v)));
    // Up pitches to Forward, then yaws to Right; in the other order the yaw leaves Up alone.
    EXPECT_TRUE(Approximately((a * b) * Vector3::Up(), Vector3::Right()));
    EXPECT_TRUE(Approximately((b * a) * Vector3::Up(), Vector3::Forward()));
}

TEST(Quaternion, EulerAnglesRoundTripCanonicalAngles) {
    // Pitch stays below 90 or above 270, with yaw and roll within one turn. In that range each
    // rotation has one set of angles, so the numbers themselves must come back.
    const Vector3 table[] = {
        {0.0f, 0.0f, 0.0f},     {30.0f, 45.0f, 60.0f},   {10.0f, 200.0f, 300.0f}, {280.0f, 10.0f, 5.0f},
        {359.0f, 359.0f, 1.0f}, {89.0f, 120.0f, 270.0f}, {271.0f, 0.5f, 180.0f},  {0.0f, 90.0f, 0.0f},
        {45.0f, 0.0f, 0.0f},    {0.0f, 0.0f, 135.0f},
    };
    for (const Vector3& euler : table) {
        const Vector3 back = Quaternion::Euler(euler).EulerAngles();
        // Compared as wrapped differences, so 359.999 counts as close to 0.
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(Mathf::DeltaAngle(back[i], euler[i]), 0.0f, 0.01f)
                << euler << " came back as " << back;
    }
}

TEST(Quaternion, EulerAnglesRebuildAnyRotation) {
    // Out-of-range pitches, negatives and gimbal lock: the angles differ but the rotation must not.
    const Vector3 table[] = {
        {120.0f, 0.0f, 0.0f},   {-30.0f, -45.0f, -60.0f}, {90.0f, 30.0f, 0.0f},     {90.0f, 30.0f, 40.0f},
        {-90.0f, 10.0f, 70.0f}, {180.0f, 180.0f, 180.0f}, {720.0f, -400.0f, 33.0f}, {89.999f, 12.0f, 34.0f},
    };
    for (const Vector3& euler : table) {
        const Quaternion q = Quaternion::Euler(euler);
        const Vector3 angles = q.EulerAngles();
        for (int i = 0; i < 3; ++i) {
            // Whatever went in, each angle must come out in the half-open range from 0 to 360. An
            // input of -30 may not come back negative, nor a full turn as 360.
            EXPECT_GE(angles[i], 0.0f) << euler;
            EXPECT_LT(angles[i], 360.0f) << euler;
        }
        // At a pitch of 90 or -90, yaw and roll turn about the same axis, so many pairs describe
        // one rotation. Only the angle between the two rotations can be judged.
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(angles), q), 0.05f) << euler << " -> " << angles;
    }
}

TEST(Quaternion, AngleAxisRoundTrip) {
    const Vector3 axis = Vector3(1.0f, 2.0f, -0.5f).Normalized();
    float angle = 0.0f;
    Vector3 back;
    // The axis goes in at three times unit length and must come back normalised, with the angle
    // unaffected.
    Quaternion::AngleAxis(75.0f, axis * 3.0f).ToAngleAxis(angle, back);
    EXPECT_NEAR(angle, 75.0f, 1e-3f);
    EXPECT_TRUE(Approximately(back, axis));

    // The identity has no axis of its own, so Right stands in for it. Both outputs still hold the
    // 75 degree result, so this also shows that they get overwritten.
    Quaternion::Identity().ToAngleAxis(angle, back);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(back, Vector3::Right());
    // A zero axis cannot be normalised; the result is no rotation rather than NaN.
    EXPECT_EQ(Quaternion::AngleAxis(45.0f, Vector3::Zero()), Quaternion::Identity());
}

TEST(Quaternion, LookRotationAimsForwardAndKeepsUpUpright) {
    // None of these is parallel to world up, which would leave the roll undefined. The last two
    // are not unit length, so the input must be normalised on the way.
    const Vector3 forwards[] = {Vector3::Right(), Vector3::Back(), {1.0f, 1.0f, 1.0f}, {0.2f, -0.9f, 0.1f}};
    for (const Vector3& forward : forwards) {
        const Quaternion q = Quaternion::LookRotation(forward);
        EXPECT_TRUE(Approximately(q * Vector3::Forward(), forward.Normalized())) << forward;
        const Vector3 up = q * Vector3::Up();
        EXPECT_GT(up.y, 0.0f) << forward;  // leans towards world up
        EXPECT_NEAR(Vector3::Dot(q * Vector3::Right(), Vector3::Up()), 0.0f, 1e-5f);  // no roll
    }
    EXPECT_TRUE(
        Approximately(Quaternion::LookRotation(Vector3::Back()), Quaternion::Euler(0.0f, 180.0f, 0.0f)));
    // The given up vector is already perpendicular to forward, so it must be matched exactly and
    // not just leaned towards.
    EXPECT_TRUE(Approximately(Quaternion::LookRotation(Vector3::Forward(), Vector3::Right()) * Vector3::Up(),
                              Vector3::Right()));
}

TEST(Quaternion, LookRotationDegenerateInputs) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    // Up parallel to forward has no unique answer, but forward must still be honoured.
    EXPECT_TRUE(Approximately(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up()));
    // Also not unit length, so the parallel check may not depend on the size of the input.
    EXPECT_TRUE(Approximately(Quaternion::LookRotation(Vector3::Down() * 5.0f) * Vector3::Forward(),
                              Vector3::Down()));
}

TEST(Quaternion, FromToRotationIncludingOpposites) {
    struct Case {
        Vector3 from, to;
    };
    // For the Up/Down and Right/Left pairs the cross product is zero and gives no axis, so some
    // perpendicular one has to be chosen. The last pair differs in length alone and must yield no
    // turn.
    const Case cases[] = {
        {Vector3::Forward(), Vector3::Right()},
        {Vector3(1.0f, 2.0f, 3.0f), Vector3(-2.0f, 0.5f, 1.0f)},
        {Vector3::Up(), Vector3::Down()},
        {Vector3::Right(), Vector3::Left()},
        {Vector3::Forward(), Vector3::Forward() * 2.0f},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(Approximately(q * c.from.Normalized(), c.to.Normalized())) << c.from << " -> " << c.to;
        // Landing on the target would still allow an extra twist about it. Requiring the rotation
        // angle to equal the angle between the vectors rules that out.
        EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), Vector3::Angle(c.from, c.to), 1e-2f);
    }
}

TEST(Quaternion, SlerpMidpointsTakeTheShortArc) {
    const Quaternion yaw90 = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    EXPECT_TRUE(Approximately(Quaternion::Slerp(Quaternion::Identity(), yaw90, 0.5f),
                              Quaternion::Euler(0.0f, 45.0f, 0.0f)));
    EXPECT_TRUE(Approximately(Quaternion::Slerp(Quaternion::Identity(), yaw90, 0.25f),
                              Quaternion::Euler(0.0f, 22.5f, 0.0f)));
    // The same rotation written as -q must not send the blend the long way round.
    const Quaternion negated{-yaw90.x, -yaw90.y, -yaw90.z, -yaw90.w};
    // The dot product with the identity is about -0.707. Unless one side is negated first, the
    // blend would travel 270 degrees instead of 90.
    EXPECT_TRUE(Approximately(Quaternion::Slerp(Quaternion::Identity(), negated, 0.5f),
                              Quaternion::Euler(0.0f, 45.0f, 0.0f)));
    EXPECT_TRUE(Approximately(Quaternion::Lerp(Quaternion::Identity(), negated, 0.5f),
                              Quaternion::Euler(0.0f, 45.0f, 0.0f)));
    // Clamped versus unclamped.
    EXPECT_TRUE(Approximately(Quaternion::Slerp(Quaternion::Identity(), yaw90, 2.0f), yaw90));
    // Twice the 90 degree arc goes on to 180.
    EXPECT_TRUE(Approximately(Quaternion::SlerpUnclamped(Quaternion::Identity(), yaw90, 2.0f),
                              Quaternion::Euler(0.0f, 180.0f, 0.0f)));
    // Nearly equal inputs still blend smoothly.
    const Quaternion tiny = Quaternion::Euler(0.0f, 0.01f, 0.0f);
    // At these angles the cosine rounds to exactly 1 in a float, so an arccosine would report 0
    // instead of 0.005 and fail. Slerp likewise may not divide by a vanishing sine.
    EXPECT_NEAR(
        Quaternion::Angle(Quaternion::Identity(), Quaternion::Slerp(Quaternion::Identity(), tiny, 0.5f)),
        0.005f, 1e-3f);
}

TEST(Quaternion, RotateTowardsStepsAndStops) {
    const Quaternion from = Quaternion::Identity();
    const Quaternion to = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    // 30 of the 90 degrees is a third of the way.
    EXPECT_TRUE(
        Approximately(Quaternion::RotateTowards(from, to, 30.0f), Quaternion::Euler(0.0f, 30.0f, 0.0f)));
    // A step larger than the remaining angle returns the target itself, hence the exact
    // comparison.
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 500.0f), to);
}

TEST(Quaternion, InverseUndoesAndAngleMeasures) {
    const Quaternion q = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    EXPECT_TRUE(Approximately(q * q.Inverse(), Quaternion::Identity()));
    EXPECT_TRUE(
        Approximately(Quaternion::Inverse(q) * (q * Vector3(1.0f, 2.0f, 3.0f)), Vector3(1.0f, 2.0f, 3.0f)));
    // The extra 40 degrees are applied in q's local frame, and the measured angle must not depend
    // on q.
    EXPECT_NEAR(Quaternion::Angle(q, q * Quaternion::Euler(0.0f, 0.0f, 40.0f)), 40.0f, 1e-3f);
    // A yaw of 270 is 90 degrees the other way, and the shorter of the two is reported.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0.0f, 270.0f, 0.0f)), 90.0f,
                1e-3f);
}

}  // namespace
}  // namespace engine
