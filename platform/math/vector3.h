/*
 * Defines the three-float value type that the quaternion and matrix code build on. Simple
 * arithmetic is constexpr and inline, and the rest is declared here for separate compilation. A
 * Vector2 converts to it implicitly with z = 0, while going back takes an explicit
 * Vector2::FromXY, so z is not dropped by accident. Reflect is defined last because it relies on
 * the free operators that follow the struct.
 */
#pragma once
// A 3D vector for positions, directions and scales. World axes: +X right, +Y up, +Z forward
// (left-handed). Cross follows the usual formula, so Cross(Right, Up) == Forward.
#include <iosfwd>

#include "platform/math/mathf.h"
#include "platform/math/vector2.h"

namespace engine {

// Nothing ties the components together and unit length is not tracked, so a function that needs a
// unit vector depends on the caller to normalize it.
struct Vector3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;

    constexpr Vector3() = default;
    // z may be left out, so Vector3(1, 2) lies in the z = 0 plane.
    constexpr Vector3(float x, float y, float z = 0.0f) : x(x), y(y), z(z) {}
    // A 2D vector lifts into the z = 0 plane.
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

    // Unchecked: 0 is x, 1 is y, and every other index falls through to z.
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    // Cheaper than Magnitude() for comparisons, but the threshold must be squared as well;
    // LookRotation tests it against 1e-12, which means a length of 1e-6.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return Mathf::Sqrt(SqrMagnitude()); }
    // Unit length in the same direction; vectors too short to have a direction give zero.
    Vector3 Normalized() const;
    // The member overwrites this vector and returns nothing; the static form returns a copy. A
    // vector too short to normalize becomes zero here.
    void Normalize() { *this = Normalized(); }
    static Vector3 Normalize(const Vector3& v) { return v.Normalized(); }

    constexpr Vector3& operator+=(const Vector3& o) {
        x += o.x, y += o.y, z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(const Vector3& o) {
        x -= o.x, y -= o.y, z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s) {
        x *= s, y *= s, z *= s;
        return *this;
    }
    // No zero check: dividing by 0 leaves infinities or NaN in the components.
    constexpr Vector3& operator/=(float s) {
        x /= s, y /= s, z /= s;
        return *this;
    }
    // Exact per component, so tiny rounding differences make vectors unequal, and a NaN component
    // makes a vector unequal even to itself.
    constexpr bool operator==(const Vector3&) const = default;

    // For unit vectors this is the cosine of the angle between them: 1 when aligned, 0 when
    // perpendicular, -1 when opposite.
    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    // Order matters, since swapping the arguments negates the result: Cross(Up, Forward) is Right
    // but Cross(Forward, Up) is Left. Parallel or zero inputs give zero, which LookRotation uses
    // to notice an up direction along forward.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b);
    // Not limited to the segment: t = -0.5 from (0, 0, 0) to (10, 0, 0) gives (-5, 0, 0).
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Clamping t first keeps the result between a and b, so a t that overruns 1 holds at the end
    // point.
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Returns target itself once it is within maxDistanceDelta, so repeated calls with a positive
    // delta can be ended by an equality test.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    // Per-axis version of Mathf::SmoothDamp.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                              float smoothTime, float deltaTime, float maxSpeed = Mathf::Infinity);
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // Shortens v to maxLength if it is longer and keeps its direction; shorter vectors are
    // returned as they are.
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    // Unsigned angle in degrees, 0..180; 0 if either vector is zero.
    static float Angle(const Vector3& from, const Vector3& to);
    // Angle in degrees, -180..180, signed so that Quaternion::AngleAxis(angle, axis) turns `from`
    // towards `to` (Forward to Right about Up is +90).
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    // onNormal may have a length other than 1, unlike the normal given to Reflect.
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    static constexpr Vector3 Reflect(const Vector3& direction, const Vector3& normal);
    // Taken per axis, so with Max it yields the two corners of the box around a and b.
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
};

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
// Multiplies axis by axis, as Scale does; it is neither the dot nor the cross product.
constexpr Vector3 operator*(const Vector3& a, const Vector3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
// Divides axis by axis, so a zero in b affects just that component.
constexpr Vector3 operator/(const Vector3& a, const Vector3& b) {
    return {a.x / b.x, a.y / b.y, a.z / b.z};
}
constexpr Vector3 operator-(const Vector3& v) {
    return {-v.x, -v.y, -v.z};
}
constexpr Vector3 operator*(const Vector3& v, float s) {
    return {v.x * s, v.y * s, v.z * s};
}
constexpr Vector3 operator*(float s, const Vector3& v) {
    return {v.x * s, v.y * s, v.z * s};
}
constexpr Vector3 operator/(const Vector3& v, float s) {
    return {v.x / s, v.y / s, v.z / s};
}

// Subtracting the part along the normal once would flatten direction onto the plane; twice mirrors
// it. (1, -1, 0) off Up has dot -1 and becomes (1, 1, 0). The normal must be unit length: at
// length 2 the correction would be four times too large.
constexpr Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal) {
    return direction - 2.0f * Dot(direction, normal) * normal;
}

// Every component within Mathf::Approximately(a, b, tolerance).
bool Approximately(const Vector3& a, const Vector3& b, float tolerance = 1e-5f);

// Prints "(1.00, 2.00, 3.00)".
std::ostream& operator<<(std::ostream& out, const Vector3& v);

}  // namespace engine
