/*
 * Turns an object from its current rotation to an end given as Euler angles or a quaternion.
 * Startup reads the start and reduces the request to what the mode needs: one angle about one axis
 * for the shortest way, or an Euler change for the other modes. Render scales that by the eased
 * progress plus the loop increment and applies it to the start, so nothing accumulates from frame
 * to frame.
 */
#include "platform/tween/rotation_tween.h"

#include <cmath>

namespace engine {

RotationTween::RotationTween(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                             const Vector3& endEuler, float duration, RotateMode mode)
    : Tween(duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      mode_(mode),
      toQuaternion_(false),
      endEuler_(endEuler) {}

RotationTween::RotationTween(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                             const Quaternion& end, float duration)
    : Tween(duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      mode_(RotateMode::Fast),
      toQuaternion_(true),
      endRotation_(end) {}

bool RotationTween::Startup() {
    if (!getter_ || !setter_) return false;
    start_ = getter_();
    startEuler_ = start_.EulerAngles();
    switch (mode_) {
        case RotateMode::Fast:
            if (toQuaternion_)
                endRotation_ = relative() ? start_ * endRotation_ : endRotation_;
            else
                endRotation_ = Quaternion::Euler(relative() ? startEuler_ + endEuler_ : endEuler_);
            // q and -q are the same rotation: taking the delta's angle beyond 180 the other way
            // round keeps the turn the short one.
            (start_.Inverse() * endRotation_).ToAngleAxis(angle_, axis_);
            // A delta of 270 degrees becomes -90 about the same axis. The sign matters to Render,
            // while SpeedDistance takes the absolute value.
            if (angle_ > 180.0f) angle_ -= 360.0f;
            break;
        case RotateMode::FastBeyond360:
            if (relative()) endEuler_ = startEuler_ + endEuler_;
            // Plain subtraction per angle, with no wrapping: from 350 to 10 the change is -340,
            // the long way round.
            change_ = endEuler_ - startEuler_;
            break;
        case RotateMode::WorldAxisAdd:
        case RotateMode::LocalAxisAdd:
            // The given angles are already a change, so relative() makes no difference in these
            // two modes.
            change_ = endEuler_;
            break;
    }
    return true;
}

void RotationTween::Render(int loop, float eased) {
    const int increment = Increment(loop);
    const float k = eased + static_cast<float>(increment);
    switch (mode_) {
        case RotateMode::Fast:
            // Sets the exact end unless looping has moved the target on; the same holds for the
            // Euler end below.
            if (eased == 1.0f && increment == 0) return setter_(endRotation_);
            return setter_(start_ * Quaternion::AngleAxis(angle_ * k, axis_));
        case RotateMode::FastBeyond360:
            if (eased == 1.0f && increment == 0) return setter_(Quaternion::Euler(endEuler_));
            return setter_(Quaternion::Euler(startEuler_ + change_ * k));
        case RotateMode::WorldAxisAdd:
            // The order of the product selects the axes: the added turn on the left acts about the
            // outer space's axes, on the right, as in the next case, about the object's own.
            return setter_(Quaternion::Euler(change_ * k) * start_);
        case RotateMode::LocalAxisAdd:
            return setter_(start_ * Quaternion::Euler(change_ * k));
    }
}

float RotationTween::SpeedDistance() const {
    return mode_ == RotateMode::Fast ? std::abs(angle_) : change_.Magnitude();
}

}  // namespace engine
