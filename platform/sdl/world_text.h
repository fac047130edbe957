#pragma once
// Turns world-space labels into glyph quads already placed in the world, so every label of a
// frame goes to the GPU in one batch.
#include <vector>

#include "platform/render/render_frame.h"

namespace engine::sdl {

class FontSet;

struct TextVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

// Appends six vertices (two triangles) per visible glyph.
void AppendWorldText(const FontSet& fonts, const TextDraw& text, std::vector<TextVertex>& out);

}  // namespace engine::sdl
