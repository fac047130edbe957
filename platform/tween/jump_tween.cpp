/*
 * Moves a position along a straight line and adds a hop on top of it. Startup fixes the two ends
 * of the line, and Render combines the line with the height factor from JumpArc.
 */
#include "platform/tween/jump_tween.h"

#include <algorithm>
#include <cmath>

#include "platform/math/mathf.h"

namespace engine {

float JumpArc(float t, int jumps) {
    t = Mathf::Clamp01(t);
    // The whole part of x counts finished hops and the fraction is the progress in the current
    // one. With 2 jumps, t = 0.25 is a peak (u = 0.5) and t = 0.5 a landing (u = 0).
    const float x = t * static_cast<float>(std::max(1, jumps));
    const float u = x - std::floor(x);
    return 4.0f * u * (1.0f - u);
}

JumpTween::JumpTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, const Vector3& end,
                     float power, int jumps, float duration, const Vector3& up)
    : Tween(duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      end_(end),
      up_(up),
      power_(power),
      jumps_(std::max(1, jumps)) {}

bool JumpTween::Startup() {
    if (!getter_ || !setter_) return false;
    start_ = getter_();
    // Makes the end absolute; running this twice would add the start twice.
    if (relative()) end_ = start_ + end_;
    return true;
}

void JumpTween::Render(int loop, float eased) {
    const int increment = Increment(loop);
    // Writes the stored end itself, free of rounding from the sum below.
    if (eased == 1.0f && increment == 0) return setter_(end_);
    const Vector3 change = end_ - start_;
    const Vector3 ground = start_ + change * (eased + static_cast<float>(increment));
    setter_(ground + up_ * (power_ * JumpArc(eased, jumps_)));
}

}  // namespace engine
