#pragma once
// An axis-aligned 2D rectangle for UI layout and screen areas: (x, y) is the minimum corner.
#include "platform/math/vector2.h"

namespace engine {

struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    // The minimum edges are inside, the maximum edges outside, so tiled rects never share a point.
    constexpr bool Contains(const Vector2& p) const {
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    // True when the interiors intersect; rects that only touch along an edge do not overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }

    constexpr bool operator==(const Rect&) const = default;
};

// The part two rects share; of zero size (at the first's corner) when they do not overlap.
constexpr Rect Intersection(const Rect& a, const Rect& b) {
    const float x0 = a.xMin() > b.xMin() ? a.xMin() : b.xMin(), y0 = a.yMin() > b.yMin() ? a.yMin() : b.yMin();
    const float x1 = a.xMax() < b.xMax() ? a.xMax() : b.xMax(), y1 = a.yMax() < b.yMax() ? a.yMax() : b.yMax();
    if (x1 <= x0 || y1 <= y0) return Rect(a.x, a.y, 0, 0);
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

}  // namespace engine
