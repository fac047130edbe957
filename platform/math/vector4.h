/*
 * Holds four floats with componentwise arithmetic that can run at compile time. The compound
 * operators change the vector in place, while the free operators and static helpers return a new
 * one. Lengths and projections rest on the sums of products in SqrMagnitude and Dot. Equality is
 * exact; Approximately compares within a tolerance.
 */
#pragma once
// A 4D vector: homogeneous points for matrix work and packed shader parameters.
#include <iosfwd>

#include "platform/math/mathf.h"
#include "platform/math/vector3.h"

namespace engine {

struct Vector4 {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // In homogeneous use w is 1 for a point, which a matrix translation then moves, and 0 for a
    // direction, which it leaves alone.
    constexpr Vector4(const Vector3& v, float w) : x(v.x), y(v.y), z(v.z), w(w) {}

    static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    constexpr Vector3 XYZ() const { return {x, y, z}; }

    // Indexes are not range checked: 0, 1 and 2 pick x, y and z, and every other value, negative
    // ones included, picks w.
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    // The squares overflow float once a component passes about 1.8e19, which makes Magnitude
    // infinite.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return Mathf::Sqrt(SqrMagnitude()); }
    Vector4 Normalized() const;
    // A vector no longer than 1e-5 becomes zero here, not unit length, since Normalized guards the
    // division.
    void Normalize() { *this = Normalized(); }
    static Vector4 Normalize(const Vector4& v) { return v.Normalized(); }

    constexpr Vector4& operator+=(const Vector4& o) {
        x += o.x, y += o.y, z += o.z, w += o.w;
        return *this;
    }
    constexpr Vector4& operator-=(const Vector4& o) {
        x -= o.x, y -= o.y, z -= o.z, w -= o.w;
        return *this;
    }
    constexpr Vector4& operator*=(float s) {
        x *= s, y *= s, z *= s, w *= s;
        return *this;
    }
    constexpr Vector4& operator/=(float s) {
        x /= s, y /= s, z /= s, w /= s;
        return *this;
    }
    constexpr bool operator==(const Vector4&) const = default;

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b);
    // At t = 1 rounding can miss b: going from 1e8 to 1, the float difference rounds to -1e8 and
    // the result is 0.
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    // t is clamped to 0..1 first, so 1.5 gives the same result as 1 and does not run past b.
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static Vector4 Project(const Vector4& v, const Vector4& onNormal);
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
// Multiplies componentwise like Scale; the scalar product is Dot.
constexpr Vector4 operator*(const Vector4& a, const Vector4& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
}
constexpr Vector4 operator/(const Vector4& a, const Vector4& b) {
    return {a.x / b.x, a.y / b.y, a.z / b.z, a.w / b.w};
}
constexpr Vector4 operator-(const Vector4& v) {
    return {-v.x, -v.y, -v.z, -v.w};
}
constexpr Vector4 operator*(const Vector4& v, float s) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
constexpr Vector4 operator*(float s, const Vector4& v) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
// The caller must rule out s == 0, which gives infinities, or NaN for a zero component.
constexpr Vector4 operator/(const Vector4& v, float s) {
    return {v.x / s, v.y / s, v.z / s, v.w / s};
}

// Every component within Mathf::Approximately(a, b, tolerance).
bool Approximately(const Vector4& a, const Vector4& b, float tolerance = 1e-5f);

// Prints "(1.00, 2.00, 3.00, 4.00)".
std::ostream& operator<<(std::ostream& out, const Vector4& v);

}  // namespace engine
