/*
 * Copies a transform's pose into plain values, writes it back part by part, and compares, hashes
 * and prints it. The constructors check the spaces and then read through the helpers below; both
 * SetTransform overloads end in the per-part setters. Equality comes in two strengths, a tolerant
 * ApproxEquals and an exact Equals, and GetHashCode follows the exact one. SameFloat and FloatHash
 * therefore have to agree on zeros and NaN: a change to one needs the matching change in the
 * other.
 */
#include "framework/snapshotting/snapshot.h"

#include <bit>
#include <cmath>

#include "platform/reflect/reflect.h"
#include "platform/text/format.h"

namespace Tovrin::Karrow::Common::Snapshotting {
namespace {

// Bounds the scale difference too, not only the position.
constexpr float kPositionEpsilon = 0.00001f;
// For unit quaternions the dot product is the cosine of half the angle between them, so this
// allows about 0.16 degrees.
constexpr float kRotationDotThreshold = 0.999999f;

// Any value other than World reads the local position, so the space has to be checked before the
// call; the two readers below work alike.
engine::Vector3 ReadPosition(const engine::Transform& t, Space space) {
    return space == Space::World ? t.position() : t.localPosition();
}
engine::Quaternion ReadRotation(const engine::Transform& t, Space space) {
    return space == Space::World ? t.rotation() : t.localRotation();
}
engine::Vector3 ReadScale(const engine::Transform& t, Space space) {
    return space == Space::World ? t.lossyScale() : t.localScale();
}

bool SameFloat(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// The bit pattern, with both zeros and every NaN folded together so that equal values hash alike.
int32_t FloatHash(float v) {
    // Unsigned, so that -0's bit pattern minus one wraps instead of overflowing.
    uint32_t bits = std::bit_cast<uint32_t>(v);
    // Zero minus one wraps to 0xFFFFFFFF, which passes the masked test, and the final mask leaves
    // 0 for either sign. A NaN such as 0x7FC00000 becomes 0x7F800000, the hash of positive
    // infinity: a collision, but a harmless one.
    if (((bits - 1u) & 0x7FFFFFFFu) >= 0x7F800000u) bits &= 0x7F800000u;
    return std::bit_cast<int32_t>(bits);
}

// The shifts make the axes count differently; with a plain XOR, equal x and y would cancel out.
int32_t VectorHash(const engine::Vector3& v) {
    return FloatHash(v.x) ^ (FloatHash(v.y) << 2) ^ (FloatHash(v.z) >> 2);
}

// 32-bit wrap-around multiply (signed overflow is undefined, unsigned is not).
int32_t Times397(int32_t v) {
    return static_cast<int32_t>(static_cast<uint32_t>(v) * 397u);
}

}  // namespace

Snapshot::Snapshot(const engine::Transform& transform, Space positionGetSpace, Space rotationGetSpace,
                   Space scaleGetSpace) {
    CheckSpace(positionGetSpace, "positionGetSpace");
    CheckSpace(rotationGetSpace, "rotationGetSpace");
    CheckSpace(scaleGetSpace, "scaleGetSpace");
    Position = ReadPosition(transform, positionGetSpace);
    Rotation = ReadRotation(transform, rotationGetSpace);
    Scale = ReadScale(transform, scaleGetSpace);
}

Snapshot::Snapshot(const engine::Transform& transform, Space getSpace, bool getLocalScale)
    : Snapshot(transform, getSpace, getSpace, getLocalScale ? Space::Self : getSpace) {}

Snapshot Snapshot::Lerp(const Snapshot& a, const Snapshot& b, float t) {
    // Clamped once for all three parts, since the vector blends below do not clamp: t = 1.5 gives
    // b's position and scale, not a point beyond them.
    t = engine::Mathf::Clamp01(t);
    return {engine::Vector3::LerpUnclamped(a.Position, b.Position, t),
            engine::Quaternion::Slerp(a.Rotation, b.Rotation, t),
            engine::Vector3::LerpUnclamped(a.Scale, b.Scale, t)};
}

void Snapshot::SetTransform(engine::Transform& transform, bool setPosition, Space positionSetSpace,
                            bool setRotation, Space rotationSetSpace, bool setLocalScale) const {
    // Each space is checked only when its part is written: a skipped part's space is not looked
    // at, and the position is already set when rotationSetSpace is checked.
    if (setPosition) SetTransformPosition(transform, positionSetSpace);
    if (setRotation) SetTransformRotation(transform, rotationSetSpace);
    if (setLocalScale) SetTransformLocalScale(transform);
}

void Snapshot::SetTransform(engine::Transform& transform, Space setSpace, bool setPosition, bool setRotation,
                            bool setLocalScale) const {
    SetTransform(transform, setPosition, setSpace, setRotation, setSpace, setLocalScale);
}

void Snapshot::SetTransformPosition(engine::Transform& transform, Space setSpace) const {
    CheckSpace(setSpace, "");
    if (setSpace == Space::World)
        transform.SetPosition(Position);
    else
        transform.SetLocalPosition(Position);
}

void Snapshot::SetTransformRotation(engine::Transform& transform, Space setSpace) const {
    CheckSpace(setSpace, "");
    if (setSpace == Space::World)
        transform.SetRotation(Rotation);
    else
        transform.SetLocalRotation(Rotation);
}

// No conversion from a global scale takes place: a recorded 6 is written as local 6 even under a
// parent scaled by 2.
void Snapshot::SetTransformLocalScale(engine::Transform& transform) const {
    transform.SetLocalScale(Scale);
}

bool Snapshot::ApproxEquals(const Snapshot& other) const {
    // Squared to match SqrMagnitude, which spares a square root. The bound is on the length, not
    // on each axis: 0.000008 off in both x and y gives 1.28e-10, above 1e-10, and fails.
    constexpr float bound = kPositionEpsilon * kPositionEpsilon;
    return (Position - other.Position).SqrMagnitude() < bound &&
           engine::Quaternion::Dot(Rotation, other.Rotation) > kRotationDotThreshold &&
           (Scale - other.Scale).SqrMagnitude() < bound;
}

bool Snapshot::Equals(const Snapshot& other) const {
    return Position == other.Position && Scale == other.Scale && SameFloat(Rotation.x, other.Rotation.x) &&
           SameFloat(Rotation.y, other.Rotation.y) && SameFloat(Rotation.z, other.Rotation.z) &&
           SameFloat(Rotation.w, other.Rotation.w);
}

int32_t Snapshot::GetHashCode() const {
    const int32_t p = VectorHash(Position);
    // w has a shift of its own so that it does not cancel against an equal x.
    const int32_t r = FloatHash(Rotation.x) ^ (FloatHash(Rotation.y) << 2) ^ (FloatHash(Rotation.z) >> 2) ^
                      (FloatHash(Rotation.w) >> 1);
    const int32_t s = VectorHash(Scale);
    // Multiplying between the XORs makes the order of the parts matter. With p = 1, r = 2 and s =
    // 3: 397 ^ 2 = 399, times 397 = 158403, ^ 3 = 158400.
    return Times397(Times397(p) ^ r) ^ s;
}

std::string Snapshot::ToString(std::string_view format) const {
    // With one decimal, snapshots that differ under both comparisons can print the same text; pass
    // a finer format to tell them apart.
    const std::string_view f = format.empty() ? std::string_view("F1") : format;
    auto n = [f](float v) { return engine::FormatNumber(v, f); };
    auto vector = [&n](const engine::Vector3& v) {
        return "(" + n(v.x) + ", " + n(v.y) + ", " + n(v.z) + ")";
    };
    const engine::Quaternion& q = Rotation;
    return "Snapshot[ P: " + vector(Position) + " | R: (" + n(q.x) + ", " + n(q.y) + ", " + n(q.z) + ", " +
           n(q.w) + ") | S: " + vector(Scale) + " ]";
}

void Snapshot::Reflect(engine::TypeBuilder<Snapshot>& t) {
    t.Field("Position", &Snapshot::Position)
        .Field("Rotation", &Snapshot::Rotation)
        .Field("Scale", &Snapshot::Scale);
}

}  // namespace Tovrin::Karrow::Common::Snapshotting
