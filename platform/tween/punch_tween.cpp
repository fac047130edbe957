/*
 * Swings a value around its start by a fading sine. Startup reads the centre once, and Render adds
 * the punch scaled by PunchCurve, ignoring the loop number so that repeated loops swing about the
 * same centre.
 */
#include "platform/tween/punch_tween.h"

#include <algorithm>
#include <cmath>

#include "platform/math/mathf.h"

namespace engine {

float PunchCurve(float t, int vibrato, float elasticity) {
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    const int halves = 2 * std::max(1, vibrato);
    const float x = t * static_cast<float>(halves);
    // Rounding can lift x to halves when t is just below 1; the cap keeps k on the last
    // half-swing.
    const int k = std::min(static_cast<int>(x), halves - 1);
    float amplitude = 1.0f - static_cast<float>(k) / static_cast<float>(halves);
    // With vibrato 2 and elasticity 0.5, t = 0.375 gives x = 1.5 and k = 1: the amplitude 0.75
    // becomes -0.375, reached in full because the sine is at its peak.
    if (k % 2 == 1) amplitude *= -Mathf::Clamp01(elasticity);
    return amplitude * std::sin(Mathf::PI * (x - static_cast<float>(k)));
}

PunchTween::PunchTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                       const Vector3& punch, float duration, int vibrato, float elasticity)
    : Tween(duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      punch_(punch),
      vibrato_(std::max(1, vibrato)),
      elasticity_(Mathf::Clamp01(elasticity)) {}

bool PunchTween::Startup() {
    if (!getter_ || !setter_) return false;
    start_ = getter_();
    return true;
}

void PunchTween::Render(int, float eased) {
    // Overshooting eases may leave 0..1; the punch only has a shape inside it.
    setter_(start_ + punch_ * PunchCurve(eased, vibrato_, elasticity_));
}

}  // namespace engine
