#pragma once
// Draws the frame's UI commands, in order, into an ImGui draw list: plain and rounded rects,
// sprites (simple, linear and radial fills, aspect-fitted), and styled text. UI rects are in
// drawable pixels; ImGui works in window points, so everything is scaled on the way in.
#include <span>

#include "platform/render/render_frame.h"

struct ImDrawList;

namespace engine::sdl {

class FontSet;
class TextureCache;

class UiPainter {
public:
    UiPainter(const FontSet& fonts, TextureCache& textures) : fonts_(fonts), textures_(textures) {}

    void Paint(ImDrawList& list, std::span<const UiCommand> commands, float pixelsToPoints);

private:
    void DrawImage(ImDrawList& list, const UiImage& image, float scale);
    void DrawText(ImDrawList& list, const UiText& text, float scale);

    const FontSet& fonts_;
    TextureCache& textures_;
};

}  // namespace engine::sdl
