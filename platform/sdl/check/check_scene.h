#pragma once
// A hand-built frame that exercises every drawing path of the presenter: lit primitives on a
// ground plane, a scrolling textured belt, shadows, a transparent and an emissive object, world
// text, particles, and a UI with a button, a counter, a progress bar and a radial timer.
#include "platform/render/render_frame.h"

namespace engine::sdl {

// frameIndex animates the belt, the objects and the particles.
RenderFrame BuildCheckFrame(int frameIndex, Vector2 screen);

// Where the green start button sits on a screen of this size, and its colour; the screenshot
// test looks for that colour there.
Rect CheckButtonRect(Vector2 screen);
inline constexpr Color kCheckButtonColor{0.22f, 0.78f, 0.29f, 1};

}  // namespace engine::sdl
