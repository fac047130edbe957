#pragma once
// Small value helpers: vectors with one component replaced or kept, 2D clamps, colours with
// another alpha, layer-mask tests, range conversions and moving a value towards zero or a target.
#include "platform/math/math.h"

namespace Tovrin::Karrow::Common::Extensions {

inline engine::Vector3 WithX(const engine::Vector3& v, float x) {
    return {x, v.y, v.z};
}
inline engine::Vector3 WithY(const engine::Vector3& v, float y) {
    return {v.x, y, v.z};
}
inline engine::Vector3 WithZ(const engine::Vector3& v, float z) {
    return {v.x, v.y, z};
}
inline engine::Vector3 OnlyX(const engine::Vector3& v) {
    return {v.x, 0, 0};
}
inline engine::Vector3 OnlyY(const engine::Vector3& v) {
    return {0, v.y, 0};
}
inline engine::Vector3 OnlyZ(const engine::Vector3& v) {
    return {0, 0, v.z};
}

inline engine::Vector2 Clamp(const engine::Vector2& v, float min, float max) {
    return {engine::Mathf::Clamp(v.x, min, max), engine::Mathf::Clamp(v.y, min, max)};
}
inline engine::Vector2 ClampNeg1Pos1(const engine::Vector2& v) {
    return Clamp(v, -1, 1);
}

inline engine::Color WithAlpha(const engine::Color& color, float alpha) {
    return color.WithAlpha(alpha);
}

// Bit (rawLayer mod 32) of mask.
inline bool ContainsLayerRaw(int mask, int rawLayer) {
    return (static_cast<unsigned>(mask) >> (static_cast<unsigned>(rawLayer) & 31u)) & 1u;
}
// Every bit of shiftedLayer is set in mask (0 gives true).
inline bool ContainsLayerShifted(int mask, int shiftedLayer) {
    return (mask & shiftedLayer) == shiftedLayer;
}

// Unclamped; a zero range gives the floating-point result.
inline float ConvertRange(float value, float curMin, float curMax, float newMin, float newMax) {
    return (value - curMin) * (newMax - newMin) / (curMax - curMin) + newMin;
}
inline float ConvertRangeFrom01(float value, float newMin, float newMax) {
    return (newMax - newMin) * value + newMin;
}
inline float ConvertRangeTo01(float value, float curMin, float curMax) {
    return (value - curMin) / (curMax - curMin);
}
inline float NormalizeRange(float value, float curMin, float curMax) {
    return ConvertRangeTo01(value, curMin, curMax);
}

// Towards 0 by delta without passing it (a negative delta counts as 0); a result too close to 0 to
// tell apart is exactly 0.
float MoveTowardsZero(float value, float delta);
inline float MoveTowards(float value, float target, float delta) {
    return MoveTowardsZero(value - target, delta) + target;
}

}  // namespace Tovrin::Karrow::Common::Extensions

namespace Tovrin::Karrow::Common::Utility {

namespace MathUtility {
// 1 above 0, -1 below, 0 otherwise.
inline float Sign(float f) {
    return f > 0 ? 1.0f : (f < 0 ? -1.0f : 0.0f);
}
inline float InverseLerpUnclamped(float min, float max, float val) {
    return (val - min) / (max - min);
}
}  // namespace MathUtility

namespace Vector3Utility {
inline constexpr engine::Vector3 MinValue{-3.4028235e38f, -3.4028235e38f, -3.4028235e38f};
inline constexpr engine::Vector3 MaxValue{3.4028235e38f, 3.4028235e38f, 3.4028235e38f};
inline engine::Vector3 Divide(const engine::Vector3& a, const engine::Vector3& b) {
    return {a.x / b.x, a.y / b.y, a.z / b.z};
}
// A uniformly random point of the unit disc, lying in the XZ plane.
engine::Vector3 GetRandomXZUnit();
}  // namespace Vector3Utility

}  // namespace Tovrin::Karrow::Common::Utility
