#include "platform/physics/pose_sweep.h"

#include <cmath>

namespace engine {
namespace {
constexpr btScalar kNoTurn = btScalar(1e-5);  // radians below which the motion is a straight slide
}  // namespace

PoseSweep::PoseSweep(const btTransform& from, const btTransform& to) : from_(from) {
    const btTransform delta = to * from.inverse();
    btQuaternion turn = delta.getRotation();
    if (turn.w() < 0) turn = -turn;  // the shorter way round
    const btVector3 move = delta.getOrigin();
    const btScalar halfSin = btVector3(turn.x(), turn.y(), turn.z()).length();
    angle_ = 2 * std::atan2(halfSin, turn.w());
    if (angle_ < kNoTurn) {
        angle_ = 0;
        slide_ = move;
        return;
    }
    axis_ = btVector3(turn.x(), turn.y(), turn.z()) / halfSin;
    slide_ = axis_ * axis_.dot(move);
    // A turn by angle about a pivot c moves the origin by (I - R) c; solved in the turning plane.
    const btVector3 across = move - slide_;
    pivot_ = btScalar(0.5) * (across + axis_.cross(across) / std::tan(angle_ / 2));
}

btTransform PoseSweep::At(btScalar s) const {
    if (angle_ == 0) return btTransform(from_.getRotation(), from_.getOrigin() + slide_ * s);
    const btQuaternion turn(axis_, angle_ * s);
    const btVector3 origin = pivot_ + quatRotate(turn, from_.getOrigin() - pivot_) + slide_ * s;
    return btTransform(turn * from_.getRotation(), origin);
}

btScalar PoseSweep::ArmLength(btScalar radius) const {
    const btVector3 offset = from_.getOrigin() - pivot_;
    return (offset - axis_ * axis_.dot(offset)).length() + radius;
}

btScalar PoseSweep::Travel(btScalar radius) const {
    if (angle_ == 0) return slide_.length();
    return angle_ * ArmLength(radius) + slide_.length();
}

btScalar PoseSweep::Bulge(btScalar radius) const {
    if (angle_ == 0) return 0;
    return ArmLength(radius) * (1 - std::cos(angle_ / 2));
}

}  // namespace engine
