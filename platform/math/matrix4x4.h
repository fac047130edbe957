#pragma once
// 4x4 float matrices for transforms and projections, stored column-major (m[col * 4 + row]) so a
// matrix uploads to OpenGL as is. Vectors are columns: (A * B) * v == A * (B * v).
#include <iosfwd>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"

namespace engine {

struct Matrix4x4 {
    float m[16] = {0.0f};

    static constexpr Matrix4x4 Zero() { return {}; }
    static constexpr Matrix4x4 Identity() {
        Matrix4x4 r;
        r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
        return r;
    }
    static Matrix4x4 Translate(const Vector3& offset);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Scale(const Vector3& scale);
    // Scales, then rotates, then translates.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    // OpenGL projection of a right-handed eye space looking down -Z: eye depth -near maps to clip
    // z = -1 and -far to +1. A left-handed view (camera looking along +Z) must flip Z first.
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float zNear, float zFar);

    constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }
    constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
    Vector4 GetColumn(int col) const { return {m[col * 4], m[col * 4 + 1], m[col * 4 + 2], m[col * 4 + 3]}; }
    Vector4 GetRow(int row) const { return {m[row], m[4 + row], m[8 + row], m[12 + row]}; }
    void SetColumn(int col, const Vector4& v);
    void SetRow(int row, const Vector4& v);
    // The translation part.
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    float Determinant() const;
    // The zero matrix when this one is singular.
    Matrix4x4 Inverse() const;
    static Matrix4x4 Inverse(const Matrix4x4& matrix) { return matrix.Inverse(); }
    Matrix4x4 Transpose() const;
    static Matrix4x4 Transpose(const Matrix4x4& matrix) { return matrix.Transpose(); }

    // Full transform with the perspective divide.
    Vector3 MultiplyPoint(const Vector3& point) const;
    // Affine transform (ignores the bottom row): faster, right for TRS matrices.
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    // Direction transform: no translation.
    Vector3 MultiplyVector(const Vector3& vector) const;

    bool operator==(const Matrix4x4&) const = default;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, const Vector4& v);

// Every element within Mathf::Approximately(a, b, tolerance).
bool Approximately(const Matrix4x4& a, const Matrix4x4& b, float tolerance = 1e-5f);

// Prints the four rows, one per line.
std::ostream& operator<<(std::ostream& out, const Matrix4x4& matrix);

}  // namespace engine
