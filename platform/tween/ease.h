#pragma once
// Easing functions: how a tween's progress (0..1 of its time) maps to progress of its value. The
// families are the classic Penner equations; every ease gives exactly 0 at 0 and 1 at 1.
#include "platform/core/enum_names.h"

namespace engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Tunes the back and elastic families; the defaults give the classic curves.
struct EaseOptions {
    float overshoot = 1.70158f;  // back: how far it pulls past the ends (1.70158 = 10 %)
    float amplitude = 1.0f;      // elastic: swing height, at least 1
    float period = 0.0f;         // elastic: seconds per swing of a 1 s tween; 0 = 0.3 (0.45 in-out)
};

struct Eases {
    static float Evaluate(Ease ease, float t, const EaseOptions& options = {});
};

}  // namespace engine

CLOCKRUN_ENUM_NAMES(engine::Ease, {0, "Linear"}, {1, "InSine"}, {2, "OutSine"}, {3, "InOutSine"},
                    {4, "InQuad"}, {5, "OutQuad"}, {6, "InOutQuad"}, {7, "InCubic"}, {8, "OutCubic"},
                    {9, "InOutCubic"}, {10, "InQuart"}, {11, "OutQuart"}, {12, "InOutQuart"}, {13, "InQuint"},
                    {14, "OutQuint"}, {15, "InOutQuint"}, {16, "InExpo"}, {17, "OutExpo"}, {18, "InOutExpo"},
                    {19, "InCirc"}, {20, "OutCirc"}, {21, "InOutCirc"}, {22, "InBack"}, {23, "OutBack"},
                    {24, "InOutBack"}, {25, "InElastic"}, {26, "OutElastic"}, {27, "InOutElastic"},
                    {28, "InBounce"}, {29, "OutBounce"}, {30, "InOutBounce"})
