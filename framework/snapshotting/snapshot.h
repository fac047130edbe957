#pragma once
// A recorded pose: position, rotation and scale, each read in world space or relative to the
// parent. A snapshot does not remember its spaces; whoever applies it chooses them again. It can
// be blended, compared approximately (==) or exactly (Equals), hashed and printed.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/snapshotting/space.h"
#include "platform/math/math.h"
#include "platform/scene/transform.h"

namespace engine {
template <typename C>
class TypeBuilder;
}

namespace Tovrin::Karrow::Common::Snapshotting {

struct Snapshot {
    static constexpr const char* kTypeName = "Snapshot";

    engine::Vector3 Position;
    engine::Quaternion Rotation;
    // The global scale (as the transform reports it) or the local scale; always written back as local.
    engine::Vector3 Scale = engine::Vector3::One();

    Snapshot() = default;
    Snapshot(const engine::Vector3& position, const engine::Quaternion& rotation,
             const engine::Vector3& scale)
        : Position(position), Rotation(rotation), Scale(scale) {}
    // Spaces are checked in the order position, rotation, scale, before anything is read.
    Snapshot(const engine::Transform& transform, Space positionGetSpace, Space rotationGetSpace,
             Space scaleGetSpace);
    // Position and rotation in getSpace; the local scale when getLocalScale, else the scale in getSpace.
    Snapshot(const engine::Transform& transform, Space getSpace, bool getLocalScale);

    // t is clamped to 0..1; position and scale blend linearly, rotation spherically.
    static Snapshot Lerp(const Snapshot& a, const Snapshot& b, float t);
    Snapshot LerpTowards(const Snapshot& other, float t) const { return Lerp(*this, other, t); }
    Snapshot WithPosition(const engine::Vector3& position) const { return {position, Rotation, Scale}; }
    Snapshot WithRotation(const engine::Quaternion& rotation) const { return {Position, rotation, Scale}; }
    Snapshot WithScale(const engine::Vector3& scale) const { return {Position, Rotation, scale}; }
    Snapshot Clone() const { return *this; }

    void SetTransform(engine::Transform& transform, bool setPosition, Space positionSetSpace,
                      bool setRotation, Space rotationSetSpace, bool setLocalScale) const;
    void SetTransform(engine::Transform& transform, Space setSpace, bool setPosition, bool setRotation,
                      bool setLocalScale) const;
    void SetTransformPosition(engine::Transform& transform, Space setSpace) const;
    void SetTransformRotation(engine::Transform& transform, Space setSpace) const;
    void SetTransformLocalScale(engine::Transform& transform) const;

    // Positions and scales within 1e-5 of each other and rotations with a dot product above
    // 0.999999; q and -q are the same orientation but do not pass.
    bool ApproxEquals(const Snapshot& other) const;
    // Exact float comparison; two NaN rotation components count as equal.
    bool Equals(const Snapshot& other) const;
    // Agrees with Equals, not with the approximate operators.
    int32_t GetHashCode() const;

    // "Snapshot[ P: (x, y, z) | R: (x, y, z, w) | S: (x, y, z) ]", each number in the numeric
    // format given ("F1" when empty), invariant culture.
    std::string ToString(std::string_view format = {}) const;

    friend bool operator==(const Snapshot& a, const Snapshot& b) { return a.ApproxEquals(b); }

    static void Reflect(engine::TypeBuilder<Snapshot>& t);
};

}  // namespace Tovrin::Karrow::Common::Snapshotting
