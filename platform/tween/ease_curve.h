#pragma once
// A designer-drawn curve used as a custom ease: keys of (time, value) joined by cubic Hermite
// segments whose slopes are the keys' tangents. A tween maps its time 0..1 onto the first..last
// key; outside its keys the curve holds the first or last value.
#include <vector>

namespace engine {

template <typename C>
class TypeBuilder;

struct EaseCurve {
    static constexpr const char* kTypeName = "EaseCurve";

    struct Key {
        static constexpr const char* kTypeName = "EaseCurveKey";
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;   // slope arriving at the key
        float outTangent = 0.0f;  // slope leaving the key
        static void Reflect(TypeBuilder<Key>& t);
    };

    std::vector<Key> keys;  // in increasing time

    EaseCurve() = default;
    explicit EaseCurve(std::vector<Key> keys) : keys(std::move(keys)) {}
    // A straight line (both tangents are the slope, so the Hermite segment is exactly linear).
    static EaseCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at both ends: a smooth step from start to end.
    static EaseCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static EaseCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;
    // Time of the first and last key (0 for an empty curve).
    float StartTime() const { return keys.empty() ? 0.0f : keys.front().time; }
    float EndTime() const { return keys.empty() ? 0.0f : keys.back().time; }

    static void Reflect(TypeBuilder<EaseCurve>& t);
};

}  // namespace engine
