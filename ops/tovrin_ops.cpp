/*
 * Marks the host's scene object at Awake to survive scene loads.
 */
#include "ops/tovrin_ops.h"

#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"

CLOCKRUN_DEFINE_OBJECT(TovrinOps)

void TovrinOps::Awake() {
    engine::DontDestroyOnLoad(gameObject());
}
