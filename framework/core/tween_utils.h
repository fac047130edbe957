#pragma once
// Tween state in one question, for code that holds a handle that may have ended.
#include "platform/tween/tween_handle.h"

namespace Tovrin::Karrow::Common::Utils {

// The handle names a tween that still exists, is active and is playing.
inline bool IsActiveAndPlaying(const engine::TweenRef& tween) {
    return tween.Lock() && tween.IsActive() && tween.IsPlaying();
}

}  // namespace Tovrin::Karrow::Common::Utils
