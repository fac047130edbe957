/*
 * Registers the two surrogate classes with the platform's object system; they add no behaviour.
 */
#include "framework/core/behaviour_surrogates.h"

#include "platform/reflect/reflect.h"

namespace Tovrin::Karrow::Common {

CLOCKRUN_DEFINE_OBJECT(GlobalMonoBehaviourSurrogate)
CLOCKRUN_DEFINE_OBJECT(SceneMonoBehaviourSurrogate)

}  // namespace Tovrin::Karrow::Common
