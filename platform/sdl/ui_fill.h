#pragma once
// The geometry of filled and aspect-fitted UI images, kept apart from drawing so it can be checked
// on its own. Rects are in screen pixels with y growing downwards.
#include <vector>

#include "platform/render/render_frame.h"

namespace engine::sdl {

// The part of `rect` a horizontal or vertical fill covers (empty when nothing is filled).
Rect LinearFillRect(const Rect& rect, UiImage::Fill fill, float amount, int origin);

// A fan covering the radially filled part of `rect`: the centre, then points along the border in
// sweep order. The sweep runs uniformly in the rect's normalised square, as a clock hand would on a
// square dial, starting at the `origin` side. Empty when nothing is filled.
std::vector<Vector2> RadialFillFan(const Rect& rect, float amount, int origin, bool clockwise);

// The largest rect of the given width / height ratio centred inside `rect`.
Rect FitPreservingAspect(const Rect& rect, float aspect);

}  // namespace engine::sdl
