#pragma once
// Jump: a position that travels from its start to an end while hopping, landing exactly on the end.
//
// The curve, over the eased time t in 0..1: the point moves along the straight line from start to
// end by t, and rises above it by power × 4u(1 − u), where u is the progress through the current of
// `jumps` equal hops. Both depend on the same t, so in space each hop is a parabola of height
// `power` that touches down at the hop's end; the last one lands on the end value.
#include <functional>

#include "platform/math/vector3.h"
#include "platform/tween/tween.h"

namespace engine {

// Height factor (0..1) above the straight line at time t: 0 at every landing, 1 at every peak.
float JumpArc(float t, int jumps);

class JumpTween final : public Tween {
public:
    // `up` is the direction of the hops (world up for positions, the parent's up for local ones).
    JumpTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, const Vector3& end,
              float power, int jumps, float duration, const Vector3& up = Vector3::Up());

private:
    bool Startup() override;
    void Render(int loop, float eased) override;
    float SpeedDistance() const override { return (end_ - start_).Magnitude(); }

    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    Vector3 start_, end_, up_;
    float power_;
    int jumps_;
};

}  // namespace engine
