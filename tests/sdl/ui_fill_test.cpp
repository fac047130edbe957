#include "platform/sdl/ui_fill.h"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

// Shoelace area and centroid of a fan (a simple polygon starting at the centre).
float Area(const std::vector<Vector2>& polygon) {
    float twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vector2& a = polygon[i];
        const Vector2& b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return Mathf::Abs(twice) * 0.5f;
}

Vector2 Centroid(const std::vector<Vector2>& polygon) {
    Vector2 sum;
    for (const Vector2& p : polygon) sum += p;
    return sum / static_cast<float>(polygon.size());
}

TEST(LinearFill, CoversTheFilledPartFromItsOrigin) {
    const Rect rect{10, 20, 100, 40};
    struct Case {
        UiImage::Fill fill;
        int origin;
        float amount;
        Rect expected;
    };
    const Case cases[] = {
        {UiImage::Fill::Horizontal, 0, 0.25f, {10, 20, 25, 40}},
        {UiImage::Fill::Horizontal, 1, 0.25f, {85, 20, 25, 40}},
        {UiImage::Fill::Vertical, 0, 0.5f, {10, 40, 100, 20}},  // bottom up: the lower half on screen
        {UiImage::Fill::Vertical, 1, 0.5f, {10, 20, 100, 20}},
        {UiImage::Fill::Horizontal, 0, 1.7f, rect},
        {UiImage::Fill::Horizontal, 0, -1, {10, 20, 0, 40}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LinearFillRect(rect, c.fill, c.amount, c.origin), c.expected)
            << "origin " << c.origin << " amount " << c.amount;
    }
}

TEST(RadialFill, CoversThePartOfTheAreaItsAmountSays) {
    const Rect rect{0, 0, 80, 40};
    for (int origin = 0; origin < 4; ++origin) {
        for (const bool clockwise : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << "origin " << origin << (clockwise ? " clockwise" : " counter-clockwise"));
            EXPECT_TRUE(RadialFillFan(rect, 0, origin, clockwise).empty());
            // Symmetric amounts cover exactly their share of a rect swept in its normalised square.
            for (const float amount : {0.25f, 0.5f, 0.75f, 1.0f}) {
                EXPECT_NEAR(Area(RadialFillFan(rect, amount, origin, clockwise)), amount * 80 * 40, 0.5f)
                    << amount;
            }
        }
    }
}

TEST(RadialFill, SweepsLikeAClockHandFromTheOrigin) {
    const Rect rect{0, 0, 100, 100};
    const Vector2 centre = rect.center();
    // A quarter from the bottom, clockwise on screen, is the lower-left quarter (y grows downwards).
    const Vector2 clockwise = Centroid(RadialFillFan(rect, 0.25f, 0, true));
    EXPECT_LT(clockwise.x, centre.x);
    EXPECT_GT(clockwise.y, centre.y);
    const Vector2 counter = Centroid(RadialFillFan(rect, 0.25f, 0, false));
    EXPECT_GT(counter.x, centre.x);
    EXPECT_GT(counter.y, centre.y);
    // An eighth from the bottom starts at the bottom's middle and ends on the lower-left corner.
    const std::vector<Vector2> eighth = RadialFillFan(rect, 0.125f, 0, true);
    ASSERT_GE(eighth.size(), 3u);
    EXPECT_TRUE(Approximately(eighth[1], {50, 100}, 1e-3f)) << eighth[1];
    EXPECT_TRUE(Approximately(eighth.back(), {0, 100}, 1e-3f)) << eighth.back();
    // From the top, clockwise, the first quarter is the upper right.
    const Vector2 fromTop = Centroid(RadialFillFan(rect, 0.25f, 2, true));
    EXPECT_GT(fromTop.x, centre.x);
    EXPECT_LT(fromTop.y, centre.y);
    // Every point stays on the rect.
    for (const Vector2& p : RadialFillFan(rect, 0.6f, 1, true)) {
        EXPECT_GE(p.x, -1e-3f);
        EXPECT_LE(p.x, 100 + 1e-3f);
        EXPECT_GE(p.y, -1e-3f);
        EXPECT_LE(p.y, 100 + 1e-3f);
    }
}

TEST(PreserveAspect, CentresTheLargestFittingRect) {
    EXPECT_EQ(FitPreservingAspect({0, 0, 200, 100}, 1.0f), Rect(50, 0, 100, 100));
    EXPECT_EQ(FitPreservingAspect({0, 0, 100, 200}, 2.0f), Rect(0, 75, 100, 50));
    EXPECT_EQ(FitPreservingAspect({5, 5, 10, 10}, 0.0f), Rect(5, 5, 10, 10));
}

}  // namespace
}  // namespace engine::sdl
