/*
 * Builds and samples curves made of cubic segments between keys. The factories express common
 * shapes purely through two keys and their tangents, so Evaluate needs no special case for them.
 * Evaluate holds the end values outside the keys and otherwise blends the two keys around the
 * given time.
 */
#include "platform/tween/ease_curve.h"

#include <algorithm>

#include "platform/reflect/reflect.h"

namespace engine {

void EaseCurve::Key::Reflect(TypeBuilder<Key>& t) {
    t.Field("time", &Key::time)
        .Field("value", &Key::value)
        .Field("inTangent", &Key::inTangent)
        .Field("outTangent", &Key::outTangent);
}

void EaseCurve::Reflect(TypeBuilder<EaseCurve>& t) {
    t.Field("keys", &EaseCurve::keys);
}

EaseCurve EaseCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Two keys at the same time have no slope; 0 avoids dividing by zero. The outer tangents stay
    // 0 because Evaluate never reads them.
    float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
    return EaseCurve({{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}});
}

EaseCurve EaseCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return EaseCurve({{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}});
}

EaseCurve EaseCurve::Constant(float timeStart, float timeEnd, float value) {
    return EaseCurve({{timeStart, value, 0.0f, 0.0f}, {timeEnd, value, 0.0f, 0.0f}});
}

float EaseCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The checks above leave a time strictly between the first and last key, so with sorted keys
    // next has a neighbour on both sides. Where inner keys share a time, the last of them starts
    // the following segment, which makes a step.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    // Cubic Hermite basis; tangents are slopes per unit time, hence the span factor.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
           (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

}  // namespace engine
