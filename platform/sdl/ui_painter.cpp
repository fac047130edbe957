/*
 * Turns each UI command into ImGui draw list calls, converting from drawable pixels to window
 * points at the last step, so all geometry before that stays in pixels. Images become a rotated
 * shape, a rounded rect, a clipped rect or a triangle fan, depending on rotation and fill; text is
 * laid out first and then drawn piece by piece. Commands are drawn in the order given, so later
 * ones cover earlier ones. Clip rects and textures pushed for one command are popped before the
 * next.
 */
#include "platform/sdl/ui_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <imgui.h>

#include "platform/math/mathf.h"
#include "platform/sdl/font_set.h"
#include "platform/sdl/text_layout.h"
#include "platform/sdl/texture_cache.h"
#include "platform/sdl/ui_fill.h"

namespace engine::sdl {
namespace {

ImU32 ToImColor(const Color& c) {
    return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a});
}
ImVec2 ToPoints(const Vector2& v, float scale) {
    return {v.x * scale, v.y * scale};
}
ImTextureID ToTextureId(GLuint id) {
    return reinterpret_cast<ImTextureID>(static_cast<intptr_t>(id));
}

// Textures are stored bottom row first, so the top of a rect samples v = 1.
const ImVec2 kTopLeftUv{0, 1};
const ImVec2 kBottomRightUv{1, 0};

void DrawRect(ImDrawList& list, const Rect& rect, const Texture* texture, ImU32 color, float rounding,
              float scale) {
    const ImVec2 min = ToPoints(rect.min(), scale), max = ToPoints(rect.max(), scale);
    if (texture) {
        list.AddImageRounded(ToTextureId(texture->id), min, max, kTopLeftUv, kBottomRightUv, color,
                             rounding * scale);
    } else {
        list.AddRectFilled(min, max, color, rounding * scale);
    }
}

// Writes vertices and indices straight into the list. Every triangle shares the first point, so a
// fan of 6 points gives 4 triangles and 12 indices; fewer than 3 points draw nothing.
void DrawFan(ImDrawList& list, const std::vector<Vector2>& fan, const Rect& rect, const Texture* texture,
             ImU32 color, float scale) {
    if (fan.size() < 3) return;
    // The texture has to be current before space is reserved, because the indices join the draw
    // command that is open at that moment.
    if (texture) list.PushTextureID(ToTextureId(texture->id));
    const int count = static_cast<int>(fan.size());
    list.PrimReserve((count - 2) * 3, count);
    // Read after PrimReserve, which may restart vertex numbering for a large list, and before the
    // vertices are written, since each write advances the counter.
    const auto base = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
    for (const Vector2& point : fan) {
        // Maps the point's place in the whole rect to the sprite, so a partial fan shows part of
        // the image instead of squeezing it. With x 100 and width 200, a point at 150 gets u =
        // 0.25. An untextured fan samples the font atlas's white pixel, which leaves the vertex
        // colour as it is.
        const ImVec2 uv =
            texture ? ImVec2{(point.x - rect.x) / rect.width, 1.0f - (point.y - rect.y) / rect.height}
                    : ImGui::GetFontTexUvWhitePixel();
        list.PrimWriteVtx(ToPoints(point, scale), uv, color);
    }
    for (int i = 1; i + 1 < count; ++i) {
        list.PrimWriteIdx(base);
        list.PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
        list.PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 1));
    }
    if (texture) list.PopTextureID();
}

// A rect turned `degrees` counter-clockwise about a point of it (0..1 from its top left), its corners
// rounded: the outline is built unrotated, each point turned, then filled (a sprite maps onto the
// turned quad, without rounding).
void DrawRotatedRect(ImDrawList& list, const Rect& rect, Vector2 pivot, float degrees, const Texture* texture,
                     ImU32 color, float rounding, float scale) {
    const float radians = degrees * Mathf::Deg2Rad;
    const float c = std::cos(radians), s = std::sin(radians);
    const Vector2 origin{rect.x + pivot.x * rect.width, rect.y + pivot.y * rect.height};
    // Screen y runs down, so a counter-clockwise turn takes +x towards -y.
    auto turn = [&](Vector2 p) {
        // At 90 degrees c is 0 and s is 1, so a point 10 pixels right of the pivot ends 10 pixels
        // above it. Scaling comes after the turn, so the pivot and offsets are both in pixels.
        const Vector2 d = p - origin;
        return ToPoints(origin + Vector2(d.x * c + d.y * s, -d.x * s + d.y * c), scale);
    };
    if (texture) {
        list.AddImageQuad(ToTextureId(texture->id), turn({rect.xMin(), rect.yMin()}),
                          turn({rect.xMax(), rect.yMin()}), turn({rect.xMax(), rect.yMax()}),
                          turn({rect.xMin(), rect.yMax()}), kTopLeftUv, {kBottomRightUv.x, kTopLeftUv.y},
                          kBottomRightUv, {kTopLeftUv.x, kBottomRightUv.y}, color);
        return;
    }
    // Capped at half the shorter side so neighbouring arcs cannot overlap: a 100 by 20 rect with a
    // rounding of 16 gets 10.
    const float r = std::min(rounding, std::min(rect.width, rect.height) * 0.5f);
    constexpr int kArcSteps = 6;
    // Corner centres and their arcs' start angles, clockwise on the screen from the top left.
    const struct {
        Vector2 centre;
        float start;
    } corners[] = {{{rect.xMin() + r, rect.yMin() + r}, 180},
                   {{rect.xMax() - r, rect.yMin() + r}, 270},
                   {{rect.xMax() - r, rect.yMax() - r}, 0},
                   {{rect.xMin() + r, rect.yMax() - r}, 90}};
    for (const auto& corner : corners) {
        // A rounded corner takes 7 points, 15 degrees apart; with no radius one point is enough,
        // the corner itself. The points must keep running clockwise, as ImGui's anti-aliased fill
        // expects.
        for (int i = 0; i <= (r > 0 ? kArcSteps : 0); ++i) {
            const float a = (corner.start + 90.0f * static_cast<float>(i) / kArcSteps) * Mathf::Deg2Rad;
            list.PathLineTo(turn(corner.centre + Vector2(std::cos(a), std::sin(a)) * r));
        }
    }
    list.PathFillConvex(color);
}

}  // namespace

void UiPainter::Paint(ImDrawList& list, std::span<const UiCommand> commands, float pixelsToPoints) {
    for (const UiCommand& command : commands) {
        if (command.clip) {
            // The final true intersects this clip with the one already on the list, so a command
            // cannot draw outside an enclosing clip.
            list.PushClipRect(ToPoints(command.clip->min(), pixelsToPoints),
                              ToPoints(command.clip->max(), pixelsToPoints), true);
        }
        if (const auto* image = std::get_if<UiImage>(&command.item)) {
            DrawImage(list, *image, pixelsToPoints);
        } else if (const auto* text = std::get_if<UiText>(&command.item)) {
            DrawText(list, *text, pixelsToPoints);
        }
        if (command.clip) list.PopClipRect();
    }
}

void UiPainter::DrawImage(ImDrawList& list, const UiImage& image, float scale) {
    if (image.color.a <= 0 || image.rect.width <= 0 || image.rect.height <= 0) return;
    // No sprite means a null texture, which the draw helpers take as a plain coloured shape.
    const Texture* texture = image.sprite.empty() ? nullptr : &textures_.Get(image.sprite);
    Rect rect = image.rect;
    if (texture && image.preserveAspect && texture->height > 0) {
        // Fitting comes before rotation and fill, so the pivot and the filled share are measured
        // on the fitted rect, not on the one in the command.
        rect = FitPreservingAspect(rect,
                                   static_cast<float>(texture->width) / static_cast<float>(texture->height));
    }
    const ImU32 color = ToImColor(image.color);
    // A rotated image is drawn whole and returns here; the fill settings below apply to unrotated
    // images.
    if (image.rotation != 0) {
        DrawRotatedRect(list, rect, image.rotationPivot, image.rotation, texture, color, image.cornerRadius,
                        scale);
        return;
    }
    switch (image.fill) {
        case UiImage::Fill::None:
            DrawRect(list, rect, texture, color, image.cornerRadius, scale);
            break;
        case UiImage::Fill::Horizontal:
        case UiImage::Fill::Vertical: {
            // Cutting the drawing to the filled part keeps rounded corners and sprites intact.
            const Rect filled = LinearFillRect(rect, image.fill, image.fillAmount, image.fillOrigin);
            if (filled.width <= 0 || filled.height <= 0) break;
            list.PushClipRect(ToPoints(filled.min(), scale), ToPoints(filled.max(), scale), true);
            DrawRect(list, rect, texture, color, image.cornerRadius, scale);
            list.PopClipRect();
            break;
        }
        case UiImage::Fill::Radial360:
            if (image.fillAmount >= 1) {
                // Rounding is 0 because the fan has square corners too; the shape's corners
                // therefore do not change when the amount reaches 1.
                DrawRect(list, rect, texture, color, 0, scale);
            } else {
                DrawFan(list, RadialFillFan(rect, image.fillAmount, image.fillOrigin, image.fillClockwise),
                        rect, texture, color, scale);
            }
            break;
    }
}

void UiPainter::DrawText(ImDrawList& list, const UiText& text, float scale) {
    TextLayoutOptions options;
    options.box = text.rect.size();
    options.alignment = text.alignment;
    options.wrap = text.wrap;
    options.lineSpacing = text.lineSpacing;
    // Must follow the lines above: the fit is measured with the same box, wrapping and line
    // spacing that the layout then uses.
    if (text.bestFit) options.sizeScale = FitScale(fonts_, text.runs, options, text.minFontSize);
    const TextLayout layout = LayoutText(fonts_, text.runs, options);
    for (const PlacedText& piece : layout.pieces) {
        if (piece.color.a <= 0) continue;
        const ImVec2 position = ToPoints(text.rect.position() + piece.position, scale);
        // Position and font size shrink together: at a scale of 0.5, a rect at (100, 50) with a
        // piece at (20, 10) draws at (60, 30), and size 24 becomes 12. The end pointer is passed
        // because a string_view need not end in a zero.
        list.AddText(piece.font, piece.size * scale, position, ToImColor(piece.color), piece.text.data(),
                     piece.text.data() + piece.text.size());
    }
}

}  // namespace engine::sdl
