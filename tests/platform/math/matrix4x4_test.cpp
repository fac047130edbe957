/*
 * Checks 4x4 matrices: storage order, composition, inversion and the two projections. Expected
 * values come from hand-worked points or from doing the same transform with quaternions and
 * vectors, so the matrix code is not merely compared with itself. The projection tests also fix
 * the clip convention: the eye looks down negative z, and depth runs from -1 at the near plane to
 * 1 at the far plane.
 */
#include "platform/math/matrix4x4.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Matrix4x4, StorageIsColumnMajor) {
    const Matrix4x4 t = Matrix4x4::Translate({1.0f, 2.0f, 3.0f});
    // Element (row, column) sits at row + 4 * column, so the translation in column 3 fills slots
    // 12 to 14.
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t.m[13], 2.0f);
    EXPECT_EQ(t.m[14], 3.0f);
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_EQ(t.GetColumn(3), Vector4(1.0f, 2.0f, 3.0f, 1.0f));
    EXPECT_EQ(t.GetRow(0), Vector4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(t.Transpose().GetRow(3), Vector4(1.0f, 2.0f, 3.0f, 1.0f));
}

TEST(Matrix4x4, TrsMatchesScaleThenRotateThenMove) {
    struct Case {
        Vector3 position;
        Vector3 euler;
        Vector3 scale;
    };
    // The last case mirrors X with a negative scale, and the second scales each axis differently,
    // so a wrong order of scale and rotation shows up.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, {0.0f, 90.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
        {{1.0f, -2.0f, 3.0f}, {30.0f, 45.0f, 60.0f}, {2.0f, 0.5f, 3.0f}},
        {{-5.0f, 0.0f, 8.0f}, {-80.0f, 200.0f, 10.0f}, {-1.0f, 1.0f, 1.0f}},
    };
    const Vector3 point{0.7f, -1.1f, 2.3f};
    for (const Case& c : cases) {
        const Quaternion rotation = Quaternion::Euler(c.euler);
        const Matrix4x4 trs = Matrix4x4::TRS(c.position, rotation, c.scale);
        const Vector3 expected = c.position + rotation * Vector3::Scale(c.scale, point);
        EXPECT_TRUE(Approximately(trs.MultiplyPoint3x4(point), expected)) << c.euler;
        // With an affine matrix w stays 1, so the variant that divides by w must agree with the
        // 3x4 one.
        EXPECT_TRUE(Approximately(trs.MultiplyPoint(point), expected)) << c.euler;
        // Directions take rotation and scale but no translation.
        EXPECT_TRUE(Approximately(trs.MultiplyVector(point), rotation * Vector3::Scale(c.scale, point)));
        EXPECT_TRUE(Approximately(
            trs, Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(c.scale)));
    }
}

TEST(Matrix4x4, ProductAppliesTheRightOperandFirst) {
    const Matrix4x4 move = Matrix4x4::Translate({10.0f, 0.0f, 0.0f});
    const Matrix4x4 turn = Matrix4x4::Rotate(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // Forward turns to (1, 0, 0), then moves to x = 11. In the other order (10, 0, 1) is turned,
    // which gives (1, 0, -10).
    EXPECT_TRUE(Approximately((move * turn).MultiplyPoint(Vector3::Forward()), Vector3(11.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(Approximately((turn * move).MultiplyPoint(Vector3::Forward()), Vector3(1.0f, 0.0f, -10.0f)));
    // w = 1 lets the translation column take part in the product.
    const Vector4 v{1.0f, 2.0f, 3.0f, 1.0f};
    EXPECT_TRUE(Approximately((move * turn) * v, move * (turn * v)));
}

TEST(Matrix4x4, InverseTimesMatrixIsIdentity) {
    // The perspective matrix has a bottom row other than 0, 0, 0, 1, so an inverse that assumes an
    // affine matrix fails here. The 0.1 scale gives a determinant of only 0.001, which must still
    // count as invertible.
    const Matrix4x4 matrices[] = {
        Matrix4x4::TRS({1.0f, 2.0f, 3.0f}, Quaternion::Euler(10.0f, 20.0f, 30.0f), {2.0f, 3.0f, 4.0f}),
        Matrix4x4::TRS({-40.0f, 7.0f, 0.5f}, Quaternion::Euler(-75.0f, 310.0f, 5.0f), {0.1f, 0.1f, 0.1f}),
        Matrix4x4::Perspective(60.0f, 9.0f / 16.0f, 0.1f, 500.0f),
        Matrix4x4::Orthographic(-3.0f, 5.0f, -2.0f, 8.0f, 0.5f, 40.0f),
    };
    for (const Matrix4x4& m : matrices) {
        EXPECT_TRUE(Approximately(m.Inverse() * m, Matrix4x4::Identity(), 1e-4f)) << m;
        EXPECT_TRUE(Approximately(m * Matrix4x4::Inverse(m), Matrix4x4::Identity(), 1e-4f)) << m;
    }
}

TEST(Matrix4x4, SingularInverseIsZero) {
    const Matrix4x4 flat = Matrix4x4::Scale({1.0f, 0.0f, 1.0f});
    EXPECT_EQ(flat.Determinant(), 0.0f);
    // Callers get the zero matrix for a singular input instead of infinities or NaN, and can test
    // for it.
    EXPECT_EQ(flat.Inverse(), Matrix4x4::Zero());
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({2.0f, 3.0f, 4.0f}).Determinant(), 24.0f);
}

TEST(Matrix4x4, PerspectiveMapsTheFrustumToClipSpace) {
    const float fov = 60.0f, aspect = 0.5f, zNear = 0.3f, zFar = 200.0f;
    const Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, zNear, zFar);
    // Near and far are positive distances, so the points on those planes have negative z.
    EXPECT_NEAR(p.MultiplyPoint({0.0f, 0.0f, -zNear}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint({0.0f, 0.0f, -zFar}).z, 1.0f, 1e-5f);
    // The top-right corner of the near plane lands on (1, 1).
    const float top = zNear * Mathf::Tan(fov * 0.5f * Mathf::Deg2Rad);
    // The half width of the near plane is its half height times aspect, so aspect means width over
    // height.
    EXPECT_TRUE(
        Approximately(p.MultiplyPoint({top * aspect, top, -zNear}), Vector3(1.0f, 1.0f, -1.0f), 1e-4f));
    // Clip w carries the eye distance, which is what the divide uses.
    EXPECT_FLOAT_EQ((p * Vector4(0.0f, 0.0f, -7.0f, 1.0f)).w, 7.0f);
}

TEST(Matrix4x4, OrthographicMapsTheBoxToTheCube) {
    // The bounds are off-centre, with the middle at x = 1 and y = 3, so the translation terms are
    // tested along with the scale.
    const Matrix4x4 o = Matrix4x4::Orthographic(-3.0f, 5.0f, -2.0f, 8.0f, 0.5f, 40.0f);
    EXPECT_TRUE(Approximately(o.MultiplyPoint({-3.0f, -2.0f, -0.5f}), Vector3(-1.0f, -1.0f, -1.0f)));
    EXPECT_TRUE(Approximately(o.MultiplyPoint({5.0f, 8.0f, -40.0f}), Vector3(1.0f, 1.0f, 1.0f)));
}

}  // namespace
}  // namespace engine
