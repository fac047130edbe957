/*
 * Defines a small value type of two floats with its arithmetic inline and constexpr, while the
 * longer operations are only declared here. Most functions return a new vector; the compound
 * assignments, the member Normalize() and the writable index are what change one in place. The
 * free operators come after the struct, and Reflect is defined after them because its formula uses
 * them.
 */
#pragma once
// A 2D vector for screen positions, UI layout and touch input; +X right, +Y up.
#include <iosfwd>

#include "platform/math/mathf.h"

namespace engine {

// A declaration is enough because FromXY takes a reference. Including vector3.h instead would be
// circular, since that header includes this one.
struct Vector3;

struct Vector2 {
    float x = 0.0f, y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}
    // Drops z.
    static Vector2 FromXY(const Vector3& v);

    // These are functions because a class cannot hold static constexpr members of its own, still
    // incomplete, type.
    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    // There is no range check: index 0 reads x and every other index reads y.
    constexpr float operator[](int i) const { return i == 0 ? x : y; }
    constexpr float& operator[](int i) { return i == 0 ? x : y; }

    // Enough for comparing lengths without a root, provided the limit is squared too: (3, 4) gives
    // 25, to be tested against 5 * 5.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return Mathf::Sqrt(SqrMagnitude()); }
    // Unit length in the same direction; vectors too short to have a direction give zero.
    Vector2 Normalized() const;
    // Changes this vector, whereas the static overload below returns a normalized copy and leaves
    // its argument alone.
    void Normalize() { *this = Normalized(); }
    static Vector2 Normalize(const Vector2& v) { return v.Normalized(); }

    constexpr Vector2& operator+=(const Vector2& o) {
        x += o.x, y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(const Vector2& o) {
        x -= o.x, y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s, y *= s;
        return *this;
    }
    // The divisor is a copy, so v /= v.x divides both components by the original x. Zero is not
    // checked and yields infinities or NaN.
    constexpr Vector2& operator/=(float s) {
        x /= s, y /= s;
        return *this;
    }
    // Exact comparison, suited to values such as the Zero() that Normalized() returns. Use
    // Approximately for results that carry rounding error.
    constexpr bool operator==(const Vector2&) const = default;

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b);
    // t outside 0..1 extrapolates: from 0 to 10, t = 1.5 gives 15. At t = 1 rounding can leave the
    // result slightly off b.
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Steps towards target by at most maxDistanceDelta and stops on it; a negative delta moves
    // away from it.
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    // Unsigned angle in degrees, 0..180.
    static float Angle(const Vector2& from, const Vector2& to);
    // Counter-clockwise positive angle in degrees, -180..180.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    // The part of v along onNormal, or zero when onNormal is too short to give a direction.
    static Vector2 Project(const Vector2& v, const Vector2& onNormal);
    // Only declared here, as the vector operators it needs do not exist until after the struct.
    static constexpr Vector2 Reflect(const Vector2& direction, const Vector2& normal);
    // Rotated 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    // Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) {
    return {a.x - b.x, a.y - b.y};
}
// Component-wise, the same as Scale; use Dot for the scalar product.
constexpr Vector2 operator*(const Vector2& a, const Vector2& b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr Vector2 operator/(const Vector2& a, const Vector2& b) {
    return {a.x / b.x, a.y / b.y};
}
constexpr Vector2 operator-(const Vector2& v) {
    return {-v.x, -v.y};
}
constexpr Vector2 operator*(const Vector2& v, float s) {
    return {v.x * s, v.y * s};
}
constexpr Vector2 operator*(float s, const Vector2& v) {
    return {v.x * s, v.y * s};
}
constexpr Vector2 operator/(const Vector2& v, float s) {
    return {v.x / s, v.y / s};
}

// The normal must be unit length, because the formula does not divide by its squared length. (1,
// -1) off (0, 1) has dot -1, so 2 * (0, 1) is added and the result is (1, 1).
constexpr Vector2 Vector2::Reflect(const Vector2& direction, const Vector2& normal) {
    return direction - 2.0f * Dot(direction, normal) * normal;
}

// Every component within Mathf::Approximately(a, b, tolerance).
bool Approximately(const Vector2& a, const Vector2& b, float tolerance = 1e-5f);

// Prints "(1.00, 2.00)".
std::ostream& operator<<(std::ostream& out, const Vector2& v);

}  // namespace engine
