/*
 * Checks where UI elements end up on the screen, in pixels with y growing upwards, from their
 * anchors, pivot, offset and size. Elements are created under a canvas made by the shared fixture,
 * and their world rects are compared with values worked out by hand. Each parent rect feeds the
 * layout of its children, and the canvas scaler sets how many pixels a canvas unit takes.
 * Screen::Set therefore has to come before the rects that depend on it are read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/platform/ui/ui_test_support.h"

using namespace engine;

namespace {

class RectTransformTest : public ui_test::UiTest {};

// Compares field by field within a thousandth of a pixel, since anchors and scales leave float
// rounding. The label tells which case failed, as many cases share one call.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

// Per axis, the size is the anchor span times the parent's size plus sizeDelta. The pivot sits at
// its own fraction between the anchors plus anchoredPosition, and the rect starts pivot times size
// before it. "Stretched with margins" gives a width of 1080 - 40 = 1040 and a pivot at 540, so x =
// 540 - 520 = 20.
TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheElementInItsParent) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect expected;  // screen pixels on a 1080 x 1920 canvas
    } cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {490, 935, 100, 50}},
        {"centred, pivot at its corner",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {100, 50},
         {540, 960, 100, 50}},
        {"bottom left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        {"top right", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {970, 1850, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}, {20, 30, 1040, 1860}},
        {"stretched and shifted", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, -5}, {-40, -60}, {25, 25, 1040, 1860}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200}, {0, 1720, 1080, 200}},
        {"left half", {0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0}, {0, 0}, {0, 0, 540, 1920}},
    };
    GameObject& canvas = Canvas("Canvas");
    for (const auto& c : cases) {
        GameObject& e = ui::CreateElement(c.name, canvas.transform(), c.anchorMin, c.anchorMax,
                                          c.anchoredPosition, c.sizeDelta, c.pivot);
        ExpectRect(e.GetComponent<RectTransform>()->worldRect(), c.expected, c.name);
    }
}

// The panel covers 100 to 300 on both axes. The inset is 200 - 20 = 180 wide around its centre at
// 200, so it starts at 110 and ends at 290, and the corner hangs from there: 290 - 50 = 240.
TEST_F(RectTransformTest, ChildrenLayOutInTheirParentsRect) {
    GameObject& canvas = Canvas("Canvas");
    GameObject& panel =
        ui::CreateElement("Panel", canvas.transform(), {0, 0}, {0, 0}, {100, 100}, {200, 200}, {0, 0});
    GameObject& inset = ui::CreateElement("Inset", panel.transform(), {0, 0}, {1, 1}, {}, {-20, -20});
    GameObject& corner = ui::CreateElement("Corner", inset.transform(), {1, 1}, {1, 1}, {}, {50, 50}, {1, 1});
    ExpectRect(inset.GetComponent<RectTransform>()->worldRect(), {110, 110, 180, 180}, "inset");
    ExpectRect(corner.GetComponent<RectTransform>()->worldRect(), {240, 240, 50, 50}, "corner");
    // Unlike worldRect(), rect() is measured from the element's own pivot: half of 180 lies to the
    // left of a centred pivot.
    EXPECT_NEAR(inset.GetComponent<RectTransform>()->rect().x, -90, 1e-4f);

    // An object without a RectTransform passes its parent's rect through.
    GameObject& plain = GameObject::Create("Plain", &panel.transform());
    GameObject& fill = ui::CreateStretched("Fill", plain.transform());
    ExpectRect(fill.GetComponent<RectTransform>()->worldRect(), {100, 100, 200, 200},
               "through a plain object");
}

// The screen is half the 1080 x 1920 reference, so a canvas unit is half a pixel. The box's pivot
// at (200, 300) lands on (100, 150) and its 100 units become 50 pixels, starting at (75, 125).
TEST_F(RectTransformTest, TheCanvasScalesWithTheScreenAndTransformsFollowInPixels) {
    Screen::Set(540, 960, 200);
    GameObject& canvas = Canvas("Canvas");
    GameObject& inset = ui::CreateElement("Inset", canvas.transform(), {0, 0}, {1, 1}, {}, {-40, -60});
    GameObject& box = ui::CreateElement("Box", canvas.transform(), {0, 0}, {0, 0}, {200, 300}, {100, 100});
    ExpectRect(inset.GetComponent<RectTransform>()->worldRect(), {10, 15, 520, 930}, "half-size screen");
    ExpectRect(box.GetComponent<RectTransform>()->worldRect(), {75, 125, 50, 50}, "box at half scale");
    // A UI object's world position is its pivot in screen pixels.
    Vector3 p = box.transform().position();
    EXPECT_NEAR(p.x, 100, 1e-3f);
    EXPECT_NEAR(p.y, 150, 1e-3f);
    // Scaling the Transform scales the rect about the pivot (a punch on an icon).
    box.transform().SetLocalScale({2, 2, 1});
    // The 50 pixels double to 100 while the pivot stays at (100, 150), which moves the origin from
    // (75, 125) to (50, 100).
    ExpectRect(box.GetComponent<RectTransform>()->worldRect(), {50, 100, 100, 100}, "scaled box");
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheElementAndAnchorsHoldOnAResize) {
    GameObject& canvas = Canvas("Canvas");
    GameObject& badge =
        ui::CreateElement("Badge", canvas.transform(), {1, 1}, {1, 1}, {-60, -60}, {100, 100});
    RectTransform& rt = *badge.GetComponent<RectTransform>();
    ExpectRect(rt.worldRect(), {970, 1810, 100, 100}, "placed");

    // A tween moves the world position; the element goes there and its anchored position follows.
    badge.transform().SetPosition({500, 1000, 0});
    ExpectRect(rt.worldRect(), {450, 950, 100, 100}, "moved by its transform");
    // The offset is counted from the anchor on the right edge, x = 1080, so it becomes -580. The
    // resize below relies on this new offset, not on the original -60.
    EXPECT_NEAR(rt.anchoredPosition().x, 500 - 1080, 1e-3f);

    // A wider screen keeps it at the same offset from the top-right corner.
    Screen::Set(2160, 1920, 400);
    // Matching the height keeps the scale at 1920 / 1920 = 1, so the canvas grows to 2160 units
    // and the offset keeps its length in pixels. Matching the width would give a scale of 2 and
    // double it.
    canvas.GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(1);
    ExpectRect(rt.worldRect(), {450 + 1080, 950, 100, 100}, "after the resize");

    rt.SetAnchoredPosition({-60, -60});
    ExpectRect(rt.worldRect(), {2160 - 110, 1810, 100, 100}, "anchored again");
}

// The blend is geometric: (width / 1080)^(1 - match) * (height / 1920)^match. Twice the width at a
// match of 0.5 gives the square root of 2, where a linear blend would give 1.5.
TEST_F(RectTransformTest, TheScalerBlendsWidthAndHeightRatios) {
    struct Case {
        int width, height;
        float match, expected;
    } cases[] = {
        {1080, 1920, 0, 1},
        {540, 960, 0, 0.5f},
        {540, 960, 1, 0.5f},
        {2160, 1920, 0, 2},
        {2160, 1920, 1, 1},
        {2160, 1920, 0.5f, std::sqrt(2.0f)},
        {1080, 3840, 0.25f, std::pow(2.0f, 0.25f)},
    };
    CanvasScaler scaler;
    for (const auto& c : cases) {
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler.ScaleFor(c.width, c.height), c.expected, 1e-4f)
            << c.width << "x" << c.height << " match " << c.match;
    }
    // In this mode the screen size and the match value left by the loop no longer count; the
    // factor comes back as it was set.
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler.SetScaleFactor(3);
    EXPECT_EQ(scaler.ScaleFor(100, 100), 3);
}

// A portrait layout on a landscape window: the scaler follows the height there and the canvas is a
// 9:16 column in the middle, so corner widgets stay in the column, while an element anchored to
// the screen still covers all of it; screens no wider than 9:16 scale as before.
TEST_F(RectTransformTest, AColumnOnAWideScreenAndElementsThatCoverTheScreenBesideIt) {
    struct Case {
        int width, height;
        float scale;
        Vector2 size;
    } cases[] = {
        {540, 960, 0.5f, {1080, 1920}},
        {540, 1170, 0.5f, {1080, 2340}},
        {1280, 720, 0.375f, {1080, 1920}},
        {2160, 1920, 1, {1080, 1920}},
    };
    // Once the window is wider than 9:16 the height alone sets the scale: 1280 x 720 gives 720 /
    // 1920 = 0.375, and the canvas stays 1080 units wide instead of 1280 / 0.375 = 3413. The
    // taller 540 x 1170 keeps its width scale of 0.5 and gains height, 1170 / 0.5 = 2340.
    CanvasScaler scaler;
    scaler.SetColumnOnWideScreens(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_NEAR(scaler.ScaleFor(c.width, c.height), c.scale, 1e-4f);
        const Vector2 size = scaler.CanvasSize(c.width, c.height);
        EXPECT_NEAR(size.x, c.size.x, 0.01f);
        EXPECT_NEAR(size.y, c.size.y, 0.01f);
    }

    Screen::Set(1280, 720, 160);
    GameObject& canvas = Canvas("Canvas");
    canvas.GetComponent<CanvasScaler>()->SetColumnOnWideScreens(true);
    GameObject& coins = ui::CreateElement("Coins", canvas.transform(), {0, 1}, {0, 1}, {40, -70}, {270, 110}, {0, 1});
    GameObject& veil = ui::CreateElement("Veil", canvas.transform(), {0, 0}, {1, 1}, {}, {0, 0});
    // Without this call the full stretch would fill only the canvas column, leaving the sides of
    // the window uncovered.
    veil.GetComponent<RectTransform>()->SetAnchorToScreen(true);
    // The column is 405 pixels wide at the scale of 0.375, from x = 437.5.
    ExpectRect(coins.GetComponent<RectTransform>()->worldRect(), {437.5f + 15, 720 - 26.25f - 41.25f, 101.25f, 41.25f},
               "the coins at the column's top left");
    ExpectRect(veil.GetComponent<RectTransform>()->worldRect(), {0, 0, 1280, 720}, "the veil over the whole screen");
}

}  // namespace
