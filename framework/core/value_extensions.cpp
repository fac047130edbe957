/*
 * Holds the two helpers that are not inline: one shrinks a number's magnitude, the other draws
 * random points.
 */
#include "framework/core/value_extensions.h"

#include <cmath>
#include <limits>

#include "platform/core/random.h"

namespace Tovrin::Karrow::Common {

float Extensions::MoveTowardsZero(float value, float delta) {
    if (delta < 0) delta = 0;
    // Clamping at 0 stops an overshoot: 3 with delta 5 gives max(-2, 0) = 0.
    const float moved = value > 0 ? std::fmax(value - delta, 0.0f) : std::fmin(value + delta, 0.0f);
    const float magnitude = std::fabs(moved);
    // The relative part never exceeds the magnitude itself, so only results under 8 denormal
    // steps, about 1.1e-44, become 0.
    const float tolerance = std::fmax(1e-6f * magnitude, 8 * std::numeric_limits<float>::denorm_min());
    return magnitude < tolerance ? 0.0f : moved;
}

engine::Vector3 Utility::Vector3Utility::GetRandomXZUnit() {
    // Rejection keeps the density uniform over the disc.
    for (;;) {
        const float x = engine::Random::Range(-1.0f, 1.0f);
        const float y = engine::Random::Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return {x, 0, y};
    }
}

}  // namespace Tovrin::Karrow::Common
