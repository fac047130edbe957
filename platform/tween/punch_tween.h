#pragma once
// Punch: a vector value (position, scale, Euler angles) kicked by `punch` that swings around its
// start and settles back on it exactly.
//
// The curve, over the eased time t in 0..1: 2 × vibrato half-swings of equal length, each a half
// sine. Half-swing k (k = 0, 1, ...) peaks at (1 − k / (2 × vibrato)) × punch; the odd ones swing
// the other way, scaled by elasticity. So the first swing reaches the full punch, the swings shrink
// linearly to nothing, elasticity 0 never passes the start, and t = 1 is the start again.
#include <functional>

#include "platform/math/vector3.h"
#include "platform/tween/tween.h"

namespace engine {

// The factor of `punch` added to the start at time t (0 at both ends).
float PunchCurve(float t, int vibrato, float elasticity);

class PunchTween final : public Tween {
public:
    // vibrato: oscillations over the duration (at least 1); elasticity: 0..1.
    PunchTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, const Vector3& punch,
               float duration, int vibrato, float elasticity);

private:
    bool Startup() override;
    void Render(int loop, float eased) override;

    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    Vector3 punch_, start_;
    int vibrato_;
    float elasticity_;
};

}  // namespace engine
