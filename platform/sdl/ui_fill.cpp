/*
 * Works out which part of a rect a partly filled image covers, and fits a rect to an aspect ratio.
 * Fill amounts are clamped to 0..1. Nothing here draws or keeps state, so the functions can be
 * called in any order.
 */
#include "platform/sdl/ui_fill.h"

#include <cmath>

namespace engine::sdl {

Rect LinearFillRect(const Rect& rect, UiImage::Fill fill, float amount, int origin) {
    const float t = Mathf::Clamp01(amount);
    if (fill == UiImage::Fill::Horizontal) {
        const float width = rect.width * t;
        // Origin 1 fills from the right: for x 10, width 100 and amount 0.25 the strip starts at
        // 110 - 25 = 85.
        return {origin == 1 ? rect.xMax() - width : rect.x, rect.y, width, rect.height};
    }
    if (fill == UiImage::Fill::Vertical) {
        // Origin 0 is the bottom edge, which on screen is the larger y.
        const float height = rect.height * t;
        return {rect.x, origin == 1 ? rect.y : rect.yMax() - height, rect.width, height};
    }
    return rect;
}

std::vector<Vector2> RadialFillFan(const Rect& rect, float amount, int origin, bool clockwise) {
    const float t = Mathf::Clamp01(amount);
    if (t <= 0 || rect.width <= 0 || rect.height <= 0) return {};
    // Angles are measured in the unit square with y up; origins bottom, right, top, left.
    constexpr float originAngles[] = {-90, 0, 90, 180};
    // An origin outside 0..3 falls back to the bottom.
    const float start = originAngles[origin >= 0 && origin < 4 ? origin : 0];
    const float direction = clockwise ? -1.0f : 1.0f;
    const float sweep = 360 * t;
    const Vector2 centre = rect.center();
    const auto borderPoint = [&](float degrees) {
        const float radians = degrees * Mathf::Deg2Rad;
        const float dx = std::cos(radians), dy = std::sin(radians);
        // Stretches the direction until its longer component is 1, which lands on the square's
        // edge: at 45 degrees both components become 1, the corner.
        const float reach = 1.0f / Mathf::Max(Mathf::Abs(dx), Mathf::Abs(dy));
        return Vector2{centre.x + dx * reach * rect.width * 0.5f, centre.y - dy * reach * rect.height * 0.5f};
    };

    std::vector<Vector2> fan{centre, borderPoint(start)};
    // Corners of the square sit at 45 + 90k degrees; add each one the sweep passes.
    float toCorner = std::fmod(direction * (45.0f - start), 90.0f);
    if (toCorner <= 0) toCorner += 90.0f;
    for (float along = toCorner; along < sweep; along += 90.0f)
        fan.push_back(borderPoint(start + direction * along));
    fan.push_back(borderPoint(start + direction * sweep));
    return fan;
}

Rect FitPreservingAspect(const Rect& rect, float aspect) {
    if (aspect <= 0 || rect.height <= 0) return rect;
    // A 200 by 100 rect fitted to aspect 1 becomes 100 wide and moves right by 50.
    if (rect.width / rect.height > aspect) {
        const float width = rect.height * aspect;
        return {rect.x + (rect.width - width) * 0.5f, rect.y, width, rect.height};
    }
    const float height = rect.width / aspect;
    return {rect.x, rect.y + (rect.height - height) * 0.5f, rect.width, height};
}

}  // namespace engine::sdl
