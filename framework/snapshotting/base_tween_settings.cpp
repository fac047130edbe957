/*
 * Binds each tween setting to the name under which data refers to it; renaming a member in C++
 * leaves data readable as long as its string stays the same.
 */
#include "framework/snapshotting/base_tween_settings.h"

#include "platform/reflect/reflect.h"

namespace Tovrin::Karrow::Common::Snapshotting {

void BaseTweenSettings::Reflect(engine::TypeBuilder<BaseTweenSettings>& t) {
    t.Field("duration", &BaseTweenSettings::duration)
        .Field("delay", &BaseTweenSettings::delay)
        .Field("speedBased", &BaseTweenSettings::speedBased)
        .Field("customCurve", &BaseTweenSettings::customCurve)
        .Field("ease", &BaseTweenSettings::ease)
        .Field("curve", &BaseTweenSettings::curve);
}

}  // namespace Tovrin::Karrow::Common::Snapshotting
