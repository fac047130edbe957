/*
 * Lays a label out as flat text in pixels, then turns each visible glyph into two triangles in
 * world space. Sizes go up by a fixed factor before layout and come down by the same factor when
 * the corners are placed, so the factor affects which font is picked, not the label's size in the
 * world. Vertices are appended to the caller's vector, leaving earlier labels in place.
 */
#include "platform/sdl/world_text.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "platform/sdl/font_set.h"
#include "platform/sdl/text_layout.h"

namespace engine::sdl {
namespace {

// Labels are laid out in pixels of the biggest baked font, so their glyphs come from it; one font
// unit is that many layout pixels.
constexpr float kLayoutPixelsPerFontUnit = 7.2f;

}  // namespace

void AppendWorldText(const FontSet& fonts, const TextDraw& text, std::vector<TextVertex>& out) {
    // Backs the span view below when the label has no styled spans, so it must live as long as
    // that view.
    std::vector<TextSpan> plain;
    std::span<const TextSpan> spans = text.spans;
    if (spans.empty()) {
        plain.push_back({text.text, text.color, 0, text.bold, false});
        spans = plain;
    }
    const float fontSize = text.fontSize > 0 ? text.fontSize : 10;
    std::vector<TextSpan> scaled(spans.begin(), spans.end());
    // A span without a size of its own takes the label's. Size 10 becomes 72 layout pixels.
    for (TextSpan& span : scaled)
        span.fontSize = (span.fontSize > 0 ? span.fontSize : fontSize) * kLayoutPixelsPerFontUnit;

    TextLayoutOptions options;
    options.alignment = text.anchor;
    options.defaultSize = fontSize * kLayoutPixelsPerFontUnit;
    const TextLayout layout = LayoutText(fonts, scaled, options);

    // A font unit is characterSize / 10 world units; layout y grows downwards, local y upwards.
    const float worldPerPixel = text.characterSize / 10.0f / kLayoutPixelsPerFontUnit;
    const auto toWorld = [&](float x, float y) {
        return text.model.MultiplyPoint3x4({x * worldPerPixel, -y * worldPerPixel, 0});
    };
    for (const PlacedText& piece : layout.pieces) {
        // Glyph metrics are given at the font's baked size; this brings them to the size of the
        // piece.
        const float scale = piece.size / piece.font->FontSize;
        float penX = piece.position.x;
        const char* cursor = piece.text.data();
        const char* end = cursor + piece.text.size();
        while (cursor < end) {
            unsigned int c = 0;
            const int bytes = ImTextCharFromUtf8(&c, cursor, end);
            // Moves on by at least one byte, so a decoder result of 0 cannot stall the loop.
            cursor += bytes > 0 ? bytes : 1;
            const ImFontGlyph* glyph = piece.font->FindGlyph(static_cast<ImWchar>(c));
            if (!glyph) continue;
            // Blank glyphs such as spaces get no quad but still advance the pen below.
            if (glyph->Visible) {
                const float x0 = penX + glyph->X0 * scale, x1 = penX + glyph->X1 * scale;
                const float y0 = piece.position.y + glyph->Y0 * scale,
                            y1 = piece.position.y + glyph->Y1 * scale;
                const TextVertex topLeft{toWorld(x0, y0), {glyph->U0, glyph->V0}, piece.color};
                const TextVertex topRight{toWorld(x1, y0), {glyph->U1, glyph->V0}, piece.color};
                const TextVertex bottomLeft{toWorld(x0, y1), {glyph->U0, glyph->V1}, piece.color};
                const TextVertex bottomRight{toWorld(x1, y1), {glyph->U1, glyph->V1}, piece.color};
                // The triangles share the diagonal from bottom left to top right and wind the same
                // way.
                out.insert(out.end(), {bottomLeft, topRight, bottomRight, bottomLeft, topLeft, topRight});
            }
            penX += glyph->AdvanceX * scale;
        }
    }
}

}  // namespace engine::sdl
