#pragma once
// The screw motion between two poses: a turn about one fixed axis line plus a slide along it.
// Poses in between follow it, so a shape that turns about a pivot off its centre (an arm about its
// hinge) stays on its arc instead of cutting across the chord.
#include <LinearMath/btTransform.h>

namespace engine {

class PoseSweep {
public:
    PoseSweep(const btTransform& from, const btTransform& to);

    // The turn in radians, 0..pi.
    btScalar angle() const { return angle_; }
    // The pose at fraction s (0 gives `from`, 1 gives `to`).
    btTransform At(btScalar s) const;
    // How far any point within `radius` of the from-pose's origin travels along the sweep.
    btScalar Travel(btScalar radius) const;
    // How far such a point strays outside the box of its two end positions (the arc's bulge).
    btScalar Bulge(btScalar radius) const;

private:
    btScalar ArmLength(btScalar radius) const;

    btTransform from_;
    btVector3 axis_{0, 1, 0};
    btScalar angle_ = 0;
    btVector3 pivot_{0, 0, 0};  // a point on the axis line
    btVector3 slide_{0, 0, 0};  // the part of the motion along the axis
};

}  // namespace engine
