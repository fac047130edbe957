/*
 * Implements the 3D vector operations that are kept out of line: lengths, angles, projections,
 * limited steps, damping and printing. Angles are built from Cross and Dot, and SignedAngle only
 * adds a sign to what Angle returns. ProjectOnPlane likewise subtracts the result of Project, so
 * both share its handling of a very short normal. SmoothDamp is the one function here that takes
 * caller state by writable reference.
 */
#include "platform/math/vector3.h"

#include <cstdio>
#include <ostream>

namespace engine {

Vector3 Vector3::Normalized() const {
    const float length = Magnitude();
    // The short case must stay exactly zero: Quaternion's AngleAxis, LookRotation and
    // FromToRotation compare the result with Zero() to detect a missing direction.
    return length > 1e-5f ? *this / length : Zero();
}

float Vector3::Distance(const Vector3& a, const Vector3& b) {
    return (a - b).Magnitude();
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float distance = toTarget.Magnitude();
    // The zero-distance test protects the division when maxDistanceDelta is negative.
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + toTarget / distance * maxDistanceDelta;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                            float smoothTime, float deltaTime, float maxSpeed) {
    // Each axis is damped on its own with its own velocity component. maxSpeed is also passed per
    // axis, so it does not bound the length of the combined velocity.
    return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime, maxSpeed),
            Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime, maxSpeed),
            Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime, maxSpeed)};
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    const float sqrLength = v.SqrMagnitude();
    // A zero vector returns here, so the division below has a positive root.
    if (sqrLength <= maxLength * maxLength) return v;
    return v * (maxLength / Mathf::Sqrt(sqrLength));
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    // atan2 of |cross| and dot stays accurate for tiny and near-opposite angles, where acos does not.
    return Mathf::Atan2(Cross(from, to).Magnitude(), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float angle = Angle(from, to);
    // Only the side that axis lies on matters, not its length, and the angle is not measured in
    // the plane perpendicular to it. Right to Forward about Up has cross (0, -1, 0), hence -90. A
    // zero dot keeps the angle positive.
    return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    const float sqrLength = onNormal.SqrMagnitude();
    if (sqrLength < Mathf::Epsilon * Mathf::Epsilon) return Zero();
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    // Removes the part along the normal: (1, 2, 3) with normal Up becomes (1, 0, 3). If the normal
    // is too short, Project gives zero and v comes back unchanged.
    return v - Project(v, planeNormal);
}

bool Approximately(const Vector3& a, const Vector3& b, float tolerance) {
    // Compares axis by axis, not by the distance between the points.
    return Mathf::Approximately(a.x, b.x, tolerance) && Mathf::Approximately(a.y, b.y, tolerance) &&
           Mathf::Approximately(a.z, b.z, tolerance);
}

std::ostream& operator<<(std::ostream& out, const Vector3& v) {
    char text[96];
    // Formatting into a local buffer leaves the stream's own precision and flags unchanged.
    // snprintf cuts the text at the buffer size, which extremely large components can reach.
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
    return out << text;
}

}  // namespace engine
