/*
 * Exposes the rigidbody's two flags to reflection under the names isKinematic and useGravity.
 */
#include "platform/physics/rigidbody.h"

#include "platform/reflect/reflect.h"

namespace engine {

CLOCKRUN_DEFINE_OBJECT(Rigidbody)

void Rigidbody::Reflect(TypeBuilder<Rigidbody>& t) {
    t.Field("isKinematic", &Rigidbody::isKinematic).Field("useGravity", &Rigidbody::useGravity);
}

}  // namespace engine
