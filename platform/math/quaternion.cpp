#include "platform/math/quaternion.h"

#include <cstdio>
#include <ostream>

namespace engine {
namespace {

// Wraps radians into degrees in [0, 360); Repeat alone can round a tiny negative up to 360.
float WrapDegrees(float radians) {
    const float degrees = Mathf::Repeat(radians * Mathf::Rad2Deg, 360.0f);
    return degrees >= 360.0f ? 0.0f : degrees;
}

// Quaternion of the rotation matrix whose columns are the images of Right, Up and Forward.
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
    const float m00 = right.x, m10 = right.y, m20 = right.z;
    const float m01 = up.x, m11 = up.y, m21 = up.z;
    const float m02 = forward.x, m12 = forward.y, m22 = forward.z;
    // Divide by the largest of the four candidates so nothing blows up near 180 degrees.
    const float trace = m00 + m11 + m22;
    if (trace > 0.0f) {
        const float s = Mathf::Sqrt(trace + 1.0f) * 2.0f;
        return Quaternion((m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s).Normalized();
    }
    if (m00 > m11 && m00 > m22) {
        const float s = Mathf::Sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        return Quaternion(0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s).Normalized();
    }
    if (m11 > m22) {
        const float s = Mathf::Sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        return Quaternion((m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s).Normalized();
    }
    const float s = Mathf::Sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    return Quaternion((m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s).Normalized();
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    return AngleAxis(y, Vector3::Up()) * AngleAxis(x, Vector3::Right()) * AngleAxis(z, Vector3::Forward());
}

Vector3 Quaternion::EulerAngles() const {
    const Quaternion q = Normalized();
    // The rotation matrix entries that R = Ry * Rx * Rz exposes directly:
    // m12 = -sin x, (m02, m22) = cos x (sin y, cos y), (m10, m11) = cos x (sin z, cos z).
    const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);

    const float cosX = Mathf::Sqrt(m10 * m10 + m11 * m11);
    const float x = Mathf::Atan2(-m12, cosX);
    if (cosX < 1e-4f) {
        // Gimbal lock: Y and Z turn about the same axis, so Y takes the whole turn.
        return {WrapDegrees(x), WrapDegrees(Mathf::Atan2(-m20, m00)), 0.0f};
    }
    return {WrapDegrees(x), WrapDegrees(Mathf::Atan2(m02, m22)), WrapDegrees(Mathf::Atan2(m10, m11))};
}

Quaternion Quaternion::AngleAxis(float angleDegrees, const Vector3& axis) {
    const Vector3 unit = axis.Normalized();
    if (unit == Vector3::Zero()) return Identity();
    const float half = angleDegrees * Mathf::Deg2Rad * 0.5f;
    const float s = Mathf::Sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, Mathf::Cos(half)};
}

void Quaternion::ToAngleAxis(float& angleDegrees, Vector3& axis) const {
    const Quaternion q = Normalized();
    angleDegrees = 2.0f * Mathf::Acos(Mathf::Clamp(q.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    const Vector3 v{q.x, q.y, q.z};
    const float s = v.Magnitude();
    if (s < 1e-6f) {
        angleDegrees = 0.0f;
        axis = Vector3::Right();
        return;
    }
    axis = v / s;
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) return Identity();
    Vector3 right = Vector3::Cross(up, f);
    if (right.SqrMagnitude() < 1e-12f) return FromToRotation(Vector3::Forward(), f);
    right.Normalize();
    return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a == Vector3::Zero() || b == Vector3::Zero()) return Identity();
    const float d = Vector3::Dot(a, b);
    if (d < -1.0f + 1e-6f) {
        // Opposite directions: any axis perpendicular to `from` gives the half turn.
        Vector3 axis = Vector3::Cross(a, Vector3::Up());
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(a, Vector3::Right());
        axis.Normalize();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    // (sin t, 1 + cos t) along the axis points at the half angle t / 2, so normalizing it is the answer.
    const Vector3 c = Vector3::Cross(a, b);
    return Quaternion(c.x, c.y, c.z, 1.0f + d).Normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float cosTheta = Dot(a, b);
    Quaternion end = b;
    if (cosTheta < 0.0f) {
        cosTheta = -cosTheta;
        end = {-b.x, -b.y, -b.z, -b.w};
    }
    if (cosTheta > 0.9995f) return LerpUnclamped(a, end, t);  // sin(theta) too small to divide by
    const float theta = Mathf::Acos(cosTheta);
    const float sinTheta = Mathf::Sin(theta);
    const float wa = Mathf::Sin((1.0f - t) * theta) / sinTheta;
    const float wb = Mathf::Sin(t * theta) / sinTheta;
    return Quaternion(wa * a.x + wb * end.x, wa * a.y + wb * end.y, wa * a.z + wb * end.z,
                      wa * a.w + wb * end.w)
        .Normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    return Quaternion(Mathf::LerpUnclamped(a.x, sign * b.x, t), Mathf::LerpUnclamped(a.y, sign * b.y, t),
                      Mathf::LerpUnclamped(a.z, sign * b.z, t), Mathf::LerpUnclamped(a.w, sign * b.w, t))
        .Normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f || angle <= maxDegreesDelta) return to;
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // atan2 on the relative rotation keeps small angles accurate, unlike acos of the dot product.
    const Quaternion r = Inverse(a) * b;
    const float s = Vector3(r.x, r.y, r.z).Magnitude();
    return 2.0f * Mathf::Atan2(s, Mathf::Abs(r.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    const float sqrLength = Dot(q, q);
    if (sqrLength < 1e-12f) return Identity();
    return {-q.x / sqrLength, -q.y / sqrLength, -q.z / sqrLength, q.w / sqrLength};
}

Quaternion Quaternion::Normalized() const {
    const float length = Mathf::Sqrt(Dot(*this, *this));
    if (length < 1e-6f) return Identity();
    return {x / length, y / length, z / length, w / length};
}

bool Approximately(const Quaternion& a, const Quaternion& b, float tolerance) {
    const auto near = [tolerance](const Quaternion& p, const Quaternion& q, float sign) {
        return Mathf::Abs(p.x - sign * q.x) <= tolerance && Mathf::Abs(p.y - sign * q.y) <= tolerance &&
               Mathf::Abs(p.z - sign * q.z) <= tolerance && Mathf::Abs(p.w - sign * q.w) <= tolerance;
    };
    return near(a, b, 1.0f) || near(a, b, -1.0f);
}

std::ostream& operator<<(std::ostream& out, const Quaternion& q) {
    char text[128];
    std::snprintf(text, sizeof text, "(%.5f, %.5f, %.5f, %.5f)", q.x, q.y, q.z, q.w);
    return out << text;
}

}  // namespace engine
