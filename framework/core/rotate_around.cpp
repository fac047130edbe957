/*
 * Spins an object by applying a one-axis rotation in each Update.
 */
#include "framework/core/rotate_around.h"

#include "platform/reflect/reflect.h"
#include "platform/scene/transform.h"

namespace Tovrin::Karrow::Common {

CLOCKRUN_DEFINE_OBJECT(RotateAround)

void RotateAround::Reflect(engine::TypeBuilder<RotateAround>& t) {
    t.Field("rotateAxis", &RotateAround::rotateAxis).Field("rotateSpeed", &RotateAround::rotateSpeed);
}

void RotateAround::Update() {
    engine::Vector3 angles;
    // The enumerator is the component index: y writes angles[1]. Its values must therefore stay
    // within 0 to 2.
    angles[static_cast<int>(rotateAxis)] = rotateSpeed;
    transform().Rotate(angles);
}

}  // namespace Tovrin::Karrow::Common
