/*
 * Checks the vector types and the rectangle: products, normalising, angles, projection, clamped
 * movement, conversion, printing and edge rules. Exact comparison is used where a result must be
 * returned untouched or is representable without rounding, and approximate comparison where
 * arithmetic may round. Several cases feed in a zero vector, which has to give a defined result
 * instead of a division by zero.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/math/quaternion.h"
#include "platform/math/rect.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

namespace engine {
namespace {

TEST(Vector3, CrossFollowsTheWorldAxes) {
    // Right, Up, Forward form a cycle: crossing two neighbours in that order gives the third, and
    // swapping the operands flips the sign.
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
}

TEST(Vector3, NormalizingKeepsZeroAtZero) {
    EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
    // A length of 1e-7 already counts as zero, since dividing by it would turn rounding noise into
    // a direction.
    EXPECT_EQ(Vector3(1e-7f, 0.0f, 0.0f).Normalized(), Vector3::Zero());
    EXPECT_TRUE(Approximately(Vector3(3.0f, 0.0f, 4.0f).Normalized(), Vector3(0.6f, 0.0f, 0.8f)));
    EXPECT_EQ(Vector2::Zero().Normalized(), Vector2::Zero());
    Vector3 v{0.0f, -2.0f, 0.0f};
    v.Normalize();
    EXPECT_EQ(v, Vector3::Down());
}

TEST(Vector3, AnglesAreAccurateAtBothEnds) {
    struct Case {
        Vector3 from, to;
        float degrees;
    };
    // The cosine of 1e-4 radians rounds to 1 in a float, so an arccosine would give 0 instead of
    // about 0.0057 degrees and miss the tolerance. A zero vector has no direction and reports 0.
    const Case cases[] = {
        {Vector3::Forward(), Vector3::Right(), 90.0f},
        {Vector3::Forward(), Vector3::Back(), 180.0f},
        {Vector3::Forward(), Vector3(1.0f, 0.0f, 1.0f), 45.0f},
        {Vector3::Forward(), Vector3(0.0f, 1e-4f, 1.0f), 1e-4f * Mathf::Rad2Deg},
        {Vector3::Zero(), Vector3::Up(), 0.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.degrees, 1e-4f) << c.from << c.to;
}

TEST(Vector3, SignedAngleMatchesAngleAxis) {
    const Vector3 from = Vector3::Forward();
    // Positive and negative turns both have to survive, and 170 comes close to the half turn where
    // the sign flips.
    for (float degrees : {30.0f, -75.0f, 170.0f}) {
        const Vector3 to = Quaternion::AngleAxis(degrees, Vector3::Up()) * from;
        EXPECT_NEAR(Vector3::SignedAngle(from, to, Vector3::Up()), degrees, 1e-3f);
    }
}

TEST(Vector3, ProjectionsAndReflection) {
    const Vector3 v{3.0f, 4.0f, 5.0f};
    // The axis has length 2, so the projection must divide by its squared length: 8 / 4 * 2 = 4.
    EXPECT_TRUE(Approximately(Vector3::Project(v, Vector3(0.0f, 2.0f, 0.0f)), Vector3(0.0f, 4.0f, 0.0f)));
    EXPECT_TRUE(Approximately(Vector3::ProjectOnPlane(v, Vector3::Up()), Vector3(3.0f, 0.0f, 5.0f)));
    EXPECT_EQ(Vector3::Project(v, Vector3::Zero()), Vector3::Zero());
    // Subtracting twice the part along the normal turns y from -1 to 1.
    EXPECT_TRUE(Approximately(Vector3::Reflect(Vector3(1.0f, -1.0f, 0.0f), Vector3::Up()),
                              Vector3(1.0f, 1.0f, 0.0f)));
}

TEST(Vector3, MovesAndClampsWithoutOvershoot) {
    EXPECT_TRUE(Approximately(Vector3::MoveTowards(Vector3::Zero(), Vector3(0.0f, 0.0f, 10.0f), 4.0f),
                              Vector3(0.0f, 0.0f, 4.0f)));
    // The distance is about 1.73, so a step of 100 must stop on the target exactly.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), Vector3::One(), 100.0f), Vector3::One());
    // The length is 10, so a limit of 5 halves each component.
    EXPECT_TRUE(
        Approximately(Vector3::ClampMagnitude(Vector3(0.0f, 6.0f, 8.0f), 5.0f), Vector3(0.0f, 3.0f, 4.0f)));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3::One(), 5.0f), Vector3::One());
    EXPECT_EQ(Vector3::Lerp(Vector3::Zero(), Vector3::One(), 2.0f), Vector3::One());
}

TEST(Vector, ConversionsAndPrinting) {
    // This form of initialisation compiles only while the conversion is implicit.
    const Vector3 lifted = Vector2(1.0f, 2.0f);
    EXPECT_EQ(lifted, Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(Vector2::FromXY(Vector3(1.0f, 2.0f, 3.0f)), Vector2(1.0f, 2.0f));
    EXPECT_EQ(Vector4(Vector3(1.0f, 2.0f, 3.0f), 1.0f).XYZ(), Vector3(1.0f, 2.0f, 3.0f));

    std::ostringstream out;
    // The vectors must print two fixed decimals in spite of the scientific flag, and the trailing
    // 1.5 shows that the flag and default precision are back afterwards.
    out << std::scientific << Vector3(1.0f, 2.0f, -3.456f) << " " << Vector2(0.5f, 0.0f) << " " << 1.5;
    EXPECT_EQ(out.str(), "(1.00, 2.00, -3.46) (0.50, 0.00) 1.500000e+00");  // stream flags untouched
}

TEST(Vector, IndexingReadsAndWritesComponents) {
    Vector4 v{1.0f, 2.0f, 3.0f, 4.0f};
    v[3] = 8.0f;
    EXPECT_EQ(v[0] + v[1] + v[2] + v[3], 14.0f);
    // Relies on default construction giving zeros, since x and y are never written.
    Vector3 u;
    u[2] = 5.0f;
    EXPECT_EQ(u, Vector3(0.0f, 0.0f, 5.0f));
}

TEST(Rect, EdgesAreHalfOpen) {
    const Rect r{0.0f, 0.0f, 10.0f, 5.0f};
    EXPECT_EQ(r.center(), Vector2(5.0f, 2.5f));
    // The minimum edges belong to the rectangle and the maximum edges do not, so rectangles side
    // by side never both claim a point.
    EXPECT_TRUE(r.Contains({0.0f, 0.0f}));
    EXPECT_FALSE(r.Contains({10.0f, 2.0f}));
    EXPECT_FALSE(r.Contains({5.0f, -0.1f}));
    // The two share the corner from (9, 4) to (10, 5).
    EXPECT_TRUE(r.Overlaps(Rect(9.0f, 4.0f, 5.0f, 5.0f)));
    EXPECT_FALSE(r.Overlaps(Rect(10.0f, 0.0f, 5.0f, 5.0f)));  // touching edges only
    EXPECT_TRUE(r.Overlaps(Rect(2.0f, 1.0f, 1.0f, 1.0f)));    // fully inside
}

}  // namespace
}  // namespace engine
