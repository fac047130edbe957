/*
 * Supplies the object definition for RectMask, which declares no fields.
 */
#include "platform/ui/rect_mask.h"

#include "platform/reflect/reflect.h"

namespace engine {

CLOCKRUN_DEFINE_OBJECT(RectMask)

}  // namespace engine
