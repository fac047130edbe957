#pragma once
// Clips the drawing of its object's descendants to its own rect (the presenter cuts with scissor
// rectangles), and lets pointers reach them only inside it. Masks nest: a child of two masks shows
// where both overlap. The object's own graphics are not clipped.
#include "platform/scene/behaviour.h"

namespace engine {

class RectMask final : public Behaviour {
    CLOCKRUN_OBJECT(RectMask, Behaviour)
};

}  // namespace engine
