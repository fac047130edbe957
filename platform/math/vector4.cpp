/*
 * Implements the Vector4 operations that need a square root, a guard against tiny lengths or text
 * formatting, on top of the header's arithmetic.
 */
#include "platform/math/vector4.h"

#include <cstdio>
#include <ostream>

namespace engine {

Vector4 Vector4::Normalized() const {
    const float length = Magnitude();
    return length > 1e-5f ? *this / length : Zero();
}

float Vector4::Distance(const Vector4& a, const Vector4& b) {
    return (a - b).Magnitude();
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    const Vector4 toTarget = target - current;
    const float distance = toTarget.Magnitude();
    // Returning target itself avoids overshoot; the zero test matters for a negative
    // maxDistanceDelta, where the division below would be 0 / 0.
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + toTarget / distance * maxDistanceDelta;
}

Vector4 Vector4::Project(const Vector4& v, const Vector4& onNormal) {
    const float sqrLength = onNormal.SqrMagnitude();
    if (sqrLength < Mathf::Epsilon * Mathf::Epsilon) return Zero();
    // Dividing by the squared length allows onNormal to have any length: (3, 4, 0, 0) onto (2, 0,
    // 0, 0) gives 6 / 4 * 2 = 3 in x.
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

bool Approximately(const Vector4& a, const Vector4& b, float tolerance) {
    return Mathf::Approximately(a.x, b.x, tolerance) && Mathf::Approximately(a.y, b.y, tolerance) &&
           Mathf::Approximately(a.z, b.z, tolerance) && Mathf::Approximately(a.w, b.w, tolerance);
}

std::ostream& operator<<(std::ostream& out, const Vector4& v) {
    char text[128];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f, %.2f)", v.x, v.y, v.z, v.w);
    return out << text;
}

}  // namespace engine
