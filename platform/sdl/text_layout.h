#pragma once
// Lays out styled text spans into positioned pieces: word wrapping, '\n' breaks, mixed sizes on a
// shared baseline, and the nine alignments. Both the UI painter and world-space labels draw from
// the same layout, so text looks alike on screen and in the world.
#include <span>
#include <string_view>
#include <vector>

#include "platform/render/render_frame.h"

struct ImFont;

namespace engine::sdl {

class FontSet;

struct PlacedText {
    ImFont* font = nullptr;
    float size = 0;
    // Top left of the piece's line box (as ImGui's AddText takes it), relative to the box's top left.
    Vector2 position;
    Color color;
    std::string_view text;
};

struct TextLayoutOptions {
    // The box the text aligns in; a zero box aligns around its top-left point (world labels).
    Vector2 box;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = false;
    float lineSpacing = 1;
    // Size for spans that give none.
    float defaultSize = 24;
    // Every span's size is multiplied by this (FitScale finds the one that makes a text fit).
    float sizeScale = 1;
};

struct TextLayout {
    std::vector<PlacedText> pieces;
    // The extent of the laid-out block and how many lines it took.
    Vector2 size;
    int lineCount = 0;
};

// The pieces point into the spans' strings, so the spans must outlive the layout.
TextLayout LayoutText(const FontSet& fonts, std::span<const TextSpan> spans,
                      const TextLayoutOptions& options);

// The largest size scale, at most 1, at which the text fits inside options.box (a zero side of the
// box does not bound), keeping the biggest span at least minSize: a label too long for its rect
// shrinks as a whole instead of running past it.
float FitScale(const FontSet& fonts, std::span<const TextSpan> spans, const TextLayoutOptions& options,
               float minSize);

}  // namespace engine::sdl
