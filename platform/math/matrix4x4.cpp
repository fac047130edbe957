/*
 * Builds, combines and inverts 4x4 transforms that act on column vectors, with the translation in
 * column 3. In a * b, b is applied first. Inverse and Determinant share one set of 2x2 minors, and
 * the point and vector methods differ in whether they use the translation and the divide by w.
 */
#include "platform/math/matrix4x4.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace engine {

Matrix4x4 Matrix4x4::Translate(const Vector3& offset) {
    Matrix4x4 r = Identity();
    r(0, 3) = offset.x;
    r(1, 3) = offset.y;
    r(2, 3) = offset.z;
    return r;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) {
    return TRS(Vector3::Zero(), rotation, Vector3::One());
}

Matrix4x4 Matrix4x4::Scale(const Vector3& scale) {
    Matrix4x4 r = Identity();
    r(0, 0) = scale.x;
    r(1, 1) = scale.y;
    r(2, 2) = scale.z;
    return r;
}

// Scales first, then rotates, then translates. Each of the first three columns is a rotated axis
// times its scale, which holds only for a unit quaternion. For 90 degrees about z, zz and wz are
// both 0.5, so column 0 is (0, 1, 0): x turns into y.
Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const Quaternion& q = rotation;
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r;
    r.SetColumn(0, Vector4(1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy), 0.0f) * scale.x);
    r.SetColumn(1, Vector4(2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx), 0.0f) * scale.y);
    r.SetColumn(2, Vector4(2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy), 0.0f) * scale.z);
    r.SetColumn(3, Vector4(position, 1.0f));
    return r;
}

// The camera looks down -z, and depth maps to -1 at zNear and 1 at zFar. With near 1 and far 3 the
// depth row is -2 and -3, so z = -3 gives (6 - 3) / 3 = 1. The aspect must not be zero, nor the
// two planes equal.
Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
    const float f = 1.0f / std::tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
    // The entries not assigned below must be zero, so this depends on what a default matrix holds.
    Matrix4x4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    r(2, 2) = (zFar + zNear) / (zNear - zFar);
    r(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
    // Puts -z into w, so the later divide by w shrinks distant points.
    r(3, 2) = -1.0f;
    return r;
}

// Maps the box to -1..1 on each axis without perspective. For left 0 and right 200 the scale is
// 0.01 and the offset -1, so x = 50 lands at -0.5. Opposite edges must differ, or the divisions
// fail.
Matrix4x4 Matrix4x4::Orthographic(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r = Identity();
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = -2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

void Matrix4x4::SetColumn(int col, const Vector4& v) {
    for (int row = 0; row < 4; ++row) (*this)(row, col) = v[row];
}

void Matrix4x4::SetRow(int row, const Vector4& v) {
    for (int col = 0; col < 4; ++col) (*this)(row, col) = v[col];
}

namespace {

// 2x2 minors of the top two rows (s) and bottom two rows (c); the Laplace expansion along them
// gives the determinant and every cofactor from these twelve numbers.
struct Minors {
    // Numbered by column pair: 01, 02, 03, 12, 13, 23, the same for s and c.
    float s0, s1, s2, s3, s4, s5;
    float c0, c1, c2, c3, c4, c5;

    explicit Minors(const Matrix4x4& a)
        : s0(a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1)),
          s1(a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2)),
          s2(a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3)),
          s3(a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2)),
          s4(a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3)),
          s5(a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3)),
          c0(a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1)),
          c1(a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2)),
          c2(a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3)),
          c3(a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2)),
          c4(a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3)),
          c5(a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3)) {}

    // Each s is paired with the c of the two columns it leaves out, such as s0 (01) with c5 (23);
    // the signs follow from the order of the columns.
    float Determinant() const { return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0; }
};

}  // namespace

float Matrix4x4::Determinant() const {
    return Minors(*this).Determinant();
}

Matrix4x4 Matrix4x4::Inverse() const {
    const Matrix4x4& a = *this;
    const Minors k(a);
    const float det = k.Determinant();
    // Also catches a NaN determinant and one so small that its reciprocal overflows, such as
    // 1e-40. Callers get the zero matrix instead of infinities.
    if (det == 0.0f || !std::isfinite(1.0f / det)) return Zero();
    const float d = 1.0f / det;
    Matrix4x4 r;
    // Each entry is the cofactor of the mirrored position over the determinant. Columns 0 and 1
    // combine top-row entries with the c minors, columns 2 and 3 bottom-row entries with the s
    // minors. With 2, 1, 1, 1 on the diagonal, the determinant is 2 and this entry is 0.5.
    r(0, 0) = (a(1, 1) * k.c5 - a(1, 2) * k.c4 + a(1, 3) * k.c3) * d;
    r(0, 1) = (-a(0, 1) * k.c5 + a(0, 2) * k.c4 - a(0, 3) * k.c3) * d;
    r(0, 2) = (a(3, 1) * k.s5 - a(3, 2) * k.s4 + a(3, 3) * k.s3) * d;
    r(0, 3) = (-a(2, 1) * k.s5 + a(2, 2) * k.s4 - a(2, 3) * k.s3) * d;
    r(1, 0) = (-a(1, 0) * k.c5 + a(1, 2) * k.c2 - a(1, 3) * k.c1) * d;
    r(1, 1) = (a(0, 0) * k.c5 - a(0, 2) * k.c2 + a(0, 3) * k.c1) * d;
    r(1, 2) = (-a(3, 0) * k.s5 + a(3, 2) * k.s2 - a(3, 3) * k.s1) * d;
    r(1, 3) = (a(2, 0) * k.s5 - a(2, 2) * k.s2 + a(2, 3) * k.s1) * d;
    r(2, 0) = (a(1, 0) * k.c4 - a(1, 1) * k.c2 + a(1, 3) * k.c0) * d;
    r(2, 1) = (-a(0, 0) * k.c4 + a(0, 1) * k.c2 - a(0, 3) * k.c0) * d;
    r(2, 2) = (a(3, 0) * k.s4 - a(3, 1) * k.s2 + a(3, 3) * k.s0) * d;
    r(2, 3) = (-a(2, 0) * k.s4 + a(2, 1) * k.s2 - a(2, 3) * k.s0) * d;
    r(3, 0) = (-a(1, 0) * k.c3 + a(1, 1) * k.c1 - a(1, 2) * k.c0) * d;
    r(3, 1) = (a(0, 0) * k.c3 - a(0, 1) * k.c1 + a(0, 2) * k.c0) * d;
    r(3, 2) = (-a(3, 0) * k.s3 + a(3, 1) * k.s1 - a(3, 2) * k.s0) * d;
    r(3, 3) = (a(2, 0) * k.s3 - a(2, 1) * k.s1 + a(2, 2) * k.s0) * d;
    return r;
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) r(col, row) = (*this)(row, col);
    return r;
}

// Handles projections through the divide by w; a point whose w comes out as 0 gives no finite
// result.
Vector3 Matrix4x4::MultiplyPoint(const Vector3& point) const {
    const Vector4 v = *this * Vector4(point, 1.0f);
    return v.XYZ() / v.w;
}

// Ignores the bottom row, so it matches MultiplyPoint only when that row is (0, 0, 0, 1).
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& point) const {
    return MultiplyVector(point) + GetPosition();
}

// Leaves the translation out, as suits directions and offsets.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, col);
            r(row, col) = sum;
        }
    return r;
}

Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
    // Sums the columns weighted by the vector, so w = 0 drops the translation and w = 1 applies it
    // in full.
    return a.GetColumn(0) * v.x + a.GetColumn(1) * v.y + a.GetColumn(2) * v.z + a.GetColumn(3) * v.w;
}

bool Approximately(const Matrix4x4& a, const Matrix4x4& b, float tolerance) {
    for (int i = 0; i < 16; ++i)
        if (!Mathf::Approximately(a.m[i], b.m[i], tolerance)) return false;
    return true;
}

std::ostream& operator<<(std::ostream& out, const Matrix4x4& matrix) {
    for (int row = 0; row < 4; ++row) {
        char text[128];
        // The line break comes before every row but the first, so the output does not end in one.
        std::snprintf(text, sizeof text, "%s%.5f\t%.5f\t%.5f\t%.5f", row == 0 ? "" : "\n", matrix(row, 0),
                      matrix(row, 1), matrix(row, 2), matrix(row, 3));
        out << text;
    }
    return out;
}

}  // namespace engine
