/*
 * Implements the 2D vector operations that are not constexpr, mostly those needing a square root,
 * an arctangent or formatted text. Each returns a fresh value and leaves its input vectors
 * untouched. Where a length or squared length becomes a divisor, a test before it catches zero and
 * picks a fallback such as the zero vector or the target.
 */
#include "platform/math/vector2.h"

#include <cstdio>
#include <ostream>

#include "platform/math/vector3.h"

namespace engine {

Vector2 Vector2::FromXY(const Vector3& v) {
    return {v.x, v.y};
}

// Lengths up to 1e-5 give exactly zero instead of magnifying rounding noise. (3, 4) has length 5
// and becomes (0.6, 0.8).
Vector2 Vector2::Normalized() const {
    const float length = Magnitude();
    return length > 1e-5f ? *this / length : Zero();
}

float Vector2::Distance(const Vector2& a, const Vector2& b) {
    return (a - b).Magnitude();
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    const Vector2 toTarget = target - current;
    const float distance = toTarget.Magnitude();
    // Returning target itself lands exactly on it and prevents overshoot. The separate zero test
    // matters for a negative delta, where the first test fails at distance 0 and the division
    // below would give NaN.
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + toTarget / distance * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    const float sqrLength = v.SqrMagnitude();
    // Comparing squares avoids the root for vectors already short enough. (6, 8) limited to 5 has
    // 100 > 25, so it is scaled by 5 / 10 to (3, 4).
    if (sqrLength <= maxLength * maxLength) return v;
    return v * (maxLength / Mathf::Sqrt(sqrLength));
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    return Mathf::Abs(SignedAngle(from, to));
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    // atan2 of cross and dot stays accurate for tiny and near-opposite angles, where acos does not.
    const float cross = from.x * to.y - from.y * to.x;
    // Cross and dot both carry the factor |from| * |to|, which cancels inside atan2, so the inputs
    // need not be unit length. Right to Up gives atan2(1, 0), or +90.
    return Mathf::Atan2(cross, Dot(from, to)) * Mathf::Rad2Deg;
}

Vector2 Vector2::Project(const Vector2& v, const Vector2& onNormal) {
    const float sqrLength = onNormal.SqrMagnitude();
    if (sqrLength < Mathf::Epsilon * Mathf::Epsilon) return Zero();
    // Dividing by the squared length lets onNormal have other lengths than 1: (3, 4) onto (2, 0)
    // is (2, 0) * 6 / 4 = (3, 0).
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

bool Approximately(const Vector2& a, const Vector2& b, float tolerance) {
    return Mathf::Approximately(a.x, b.x, tolerance) && Mathf::Approximately(a.y, b.y, tolerance);
}

std::ostream& operator<<(std::ostream& out, const Vector2& v) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", v.x, v.y);
    return out << text;
}

}  // namespace engine
