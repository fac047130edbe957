#pragma once
// A constant spinner: turns its object about one of its own local axes by a fixed angle every
// frame. The angle is per frame, not per second, so the spin rate follows the frame rate.
#include "platform/core/enum_names.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Karrow::Common {

enum class RotateAxis : int { x = 0, y = 1, z = 2 };

class RotateAround : public engine::Behaviour {
    CLOCKRUN_OBJECT(RotateAround, engine::Behaviour)
public:
    RotateAxis rotateAxis = RotateAxis::x;
    float rotateSpeed = 0;  // degrees per frame

    static void Reflect(engine::TypeBuilder<RotateAround>& t);

protected:
    void Update() override;
};

}  // namespace Tovrin::Karrow::Common

CLOCKRUN_ENUM_NAMES(Tovrin::Karrow::Common::RotateAxis, {0, "x"}, {1, "y"}, {2, "z"})
