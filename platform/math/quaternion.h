#pragma once
// Unit quaternions for orientations. Euler angles are in degrees and apply Z first, then X, then Y
// (q = qy * qx * qz), so Euler(0, 90, 0) turns Forward into Right and Euler(90, 0, 0) pitches it Down.
#include <iosfwd>

#include "platform/math/vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // The angles Euler() would need to build this rotation, each in [0, 360). X is kept within
    // +-90 degrees (as 0..90 or 270..360); when X is at +-90, Z is reported as 0.
    Vector3 EulerAngles() const;

    // Rotation by angle degrees about axis (need not be unit length).
    static Quaternion AngleAxis(float angleDegrees, const Vector3& axis);
    // Angle in [0, 360] degrees and a unit axis; the identity reports 0 about Right.
    void ToAngleAxis(float& angleDegrees, Vector3& axis) const;
    // Turns Forward onto `forward` and Up as close as possible to `up`. A zero forward gives the
    // identity; an up parallel to forward falls back to the shortest turn from Forward.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up());
    // The shortest rotation turning direction `from` onto direction `to`.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

    // Spherical interpolation along the shorter arc; Slerp clamps t to 0..1.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalized linear interpolation along the shorter arc: cheaper, not constant speed.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns `from` towards `to` by at most maxDegreesDelta, never past `to`.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    // The angle in degrees (0..180) of the rotation that takes a to b.
    static float Angle(const Quaternion& a, const Quaternion& b);

    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static Quaternion Inverse(const Quaternion& q);
    Quaternion Inverse() const { return Inverse(*this); }
    Quaternion Normalized() const;
    void Normalize() { *this = Normalized(); }
    static Quaternion Normalize(const Quaternion& q) { return q.Normalized(); }

    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    // Exact component equality; q and -q are the same rotation but compare unequal here.
    constexpr bool operator==(const Quaternion&) const = default;
};

// Composition: (a * b) * v == a * (b * v), so b applies first.
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates v by a unit quaternion.
constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
    const Vector3 axis{q.x, q.y, q.z};
    const Vector3 t = 2.0f * Vector3::Cross(axis, v);
    return v + q.w * t + Vector3::Cross(axis, t);
}

inline Quaternion& operator*=(Quaternion& a, const Quaternion& b) {
    return a = a * b;
}

// Same rotation within tolerance per component, treating q and -q as equal.
bool Approximately(const Quaternion& a, const Quaternion& b, float tolerance = 1e-5f);

// Prints "(0.00000, 0.00000, 0.00000, 1.00000)".
std::ostream& operator<<(std::ostream& out, const Quaternion& q);

}  // namespace engine
