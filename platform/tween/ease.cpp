/*
 * Maps a tween's progress to eased progress with one closed formula per ease. Evaluate settles
 * both ends first and then picks the formula, so the formulas only deal with times strictly
 * between 0 and 1. In-out eases squeeze an ease-in into the first half and its mirror image into
 * the second, meeting at 0.5. The back and elastic families also read the options and can leave
 * the 0..1 range on the way.
 */
#include "platform/tween/ease.h"

#include <cmath>

#include "platform/math/mathf.h"

namespace engine {
namespace {

constexpr float kHalfPi = Mathf::PI * 0.5f;
constexpr float kTwoPi = Mathf::PI * 2.0f;

// Four parabolas of the same steepness, joined where each reaches 1. As n is d squared, the first
// gets to 1 at t = 1 / d. The next ones are centred on 1.5 / d, 2.25 / d and 2.625 / d and dip to
// 0.75, 0.9375 and 0.984375: at t = 2 / d the second gives 0.25 + 0.75 = 1. Changing one constant
// alone would open a jump at a joint.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Penner's elastic terms: the phase shift that makes the swing start at the right height.
float ElasticShift(float amplitude, float period) {
    // Needs an amplitude of at least 1, since asin is undefined above 1. Amplitude 1 gives a
    // quarter period, so a period of 0.3 shifts by 0.075.
    return period / kTwoPi * std::asin(1.0f / amplitude);
}

}  // namespace

float Eases::Evaluate(Ease ease, float t, const EaseOptions& o) {
    // Several formulas miss their ends slightly: InExpo would give 2^-10, about 0.001, at 0.
    // Returning here makes the ends exact and keeps the square roots of the circular eases from
    // going negative.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float s = o.overshoot;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -(std::cos(Mathf::PI * t) - 1.0f) * 0.5f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            // The second half is the first one turned about the midpoint: t = 0.75 gives 1 - 0.5 *
            // 0.5 * 0.5 = 0.875, against 0.125 at t = 0.25. The higher powers follow the same
            // pattern.
            return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) * 0.5f;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) * 0.5f;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1.0f - std::pow(1.0f - t, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8.0f * std::pow(t, 4.0f) : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) * 0.5f;
        case Ease::InQuint:
            return std::pow(t, 5.0f);
        case Ease::OutQuint:
            return 1.0f - std::pow(1.0f - t, 5.0f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16.0f * std::pow(t, 5.0f) : 1.0f - std::pow(-2.0f * t + 2.0f, 5.0f) * 0.5f;
        case Ease::InExpo:
            return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) * 0.5f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) * 0.5f;
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f
                            : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) * 0.5f;
        case Ease::InBack:
            // Negative until t reaches s / (s + 1), about 0.63 with the default overshoot, and
            // lowest near t = 0.42 at about -0.1.
            return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: {
            float u = t - 1.0f;
            return 1.0f + u * u * ((s + 1.0f) * u + s);
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, which would shrink the pull; the larger factor
            // keeps it near 10 % for the default overshoot.
            float s2 = s * 1.525f;
            float u = 2.0f * t;
            if (u < 1.0f) return u * u * ((s2 + 1.0f) * u - s2) * 0.5f;
            u -= 2.0f;
            return (u * u * ((s2 + 1.0f) * u + s2) + 2.0f) * 0.5f;
        }
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic: {
            const bool inOut = ease == Ease::InOutElastic;
            const float p = o.period > 0.0f ? o.period : (inOut ? 0.45f : 0.3f);
            // Raised to 1 to stay within the domain of ElasticShift.
            const float a = Mathf::Max(o.amplitude, 1.0f);
            const float w = kTwoPi / p, shift = ElasticShift(a, p);
            if (ease == Ease::InElastic)
                return -a * std::pow(2.0f, 10.0f * (t - 1.0f)) * std::sin((t - 1.0f - shift) * w);
            if (ease == Ease::OutElastic)
                return a * std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * w) + 1.0f;
            // u runs from -1 to 1 with the halves meeting at 0. There the shift makes the sine -1
            // / a, so both branches give 0.5 whatever the amplitude.
            const float u = 2.0f * t - 1.0f;
            if (u < 0.0f) return -0.5f * a * std::pow(2.0f, 10.0f * u) * std::sin((u - shift) * w);
            return 0.5f * a * std::pow(2.0f, -10.0f * u) * std::sin((u - shift) * w) + 1.0f;
        }
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
    }
    return t;
}

}  // namespace engine
