/*
 * Holds the CLOCKRUN_DEFINE_OBJECT line for PointerProbe, outside the header.
 */
#include "tests/platform/ui/ui_test_support.h"

#include "platform/reflect/reflect.h"

namespace ui_test {
CLOCKRUN_DEFINE_OBJECT(PointerProbe)
}
