/*
 * Turns text labels into world-space triangles and checks the vertices by count, order and extent.
 * Build collects the vertices of one label from AppendWorldText, and Measure reduces them to a
 * bounding box. The checks on size and position leave some slack, because the ink of a glyph does
 * not fill its whole line.
 */
#include "platform/sdl/world_text.h"

#include <gtest/gtest.h>

#include "tests/sdl/font_fixture.h"

namespace engine::sdl {
namespace {

struct Bounds {
    // Starts inside out, so the first vertex replaces both corners. Measuring an empty list leaves
    // min above max.
    Vector3 min{1e9f, 1e9f, 1e9f}, max{-1e9f, -1e9f, -1e9f};
};

Bounds Measure(const std::vector<TextVertex>& vertices) {
    Bounds b;
    for (const TextVertex& v : vertices) {
        b.min = Vector3::Min(b.min, v.position);
        b.max = Vector3::Max(b.max, v.position);
    }
    return b;
}

std::vector<TextVertex> Build(const TextDraw& text) {
    std::vector<TextVertex> out;
    // The call appends to the vector, so a new one is used each time to make the counts belong to
    // this label alone.
    AppendWorldText(testing_support::SharedFonts(), text, out);
    return out;
}

TEST(WorldText, OneQuadPerVisibleGlyph) {
    TextDraw text;
    text.text = "A B";
    // A quad is two triangles, six vertices. "A" and "B" give 12 and the space gives none.
    EXPECT_EQ(Build(text).size(), 12u);
    text.spans = {{"xyz", Color::Red(), 0, false, false}};
    const auto fromSpans = Build(text);
    EXPECT_EQ(fromSpans.size(), 18u) << "spans replace the plain text";
    EXPECT_EQ(fromSpans[0].color, Color::Red());
}

TEST(WorldText, LinesAreCharacterSizeTallInTheModelsPlane) {
    TextDraw text;
    text.text = "Hg";
    text.anchor = TextAnchor::MiddleCenter;
    text.model = Matrix4x4::TRS({5, 2, 7}, Quaternion::Identity(), Vector3::One());
    const Bounds unit = Measure(Build(text));
    // Ink is a little less than the line: ascender to descender of "Hg".
    EXPECT_GT(unit.max.y - unit.min.y, 0.6f);
    EXPECT_LT(unit.max.y - unit.min.y, 1.05f);
    // The label is flat and not rotated, so every vertex keeps the model's z of 7.
    EXPECT_NEAR(unit.min.z, 7, 1e-4f);
    EXPECT_NEAR(unit.max.z, 7, 1e-4f);
    EXPECT_NEAR((unit.min.x + unit.max.x) / 2, 5, 0.1f) << "centred on the label's origin";

    text.characterSize = 2;
    const Bounds twice = Measure(Build(text));
    EXPECT_NEAR(twice.max.y - twice.min.y, 2 * (unit.max.y - unit.min.y), 1e-3f);
}

TEST(WorldText, UpperLeftAnchorHangsTextRightAndDown) {
    TextDraw text;
    text.text = "Label";
    text.anchor = TextAnchor::UpperLeft;
    const Bounds b = Measure(Build(text));
    EXPECT_GE(b.min.x, -0.05f);
    // World y points up, so text hanging from its top edge stays at or below 0.
    EXPECT_LE(b.max.y, 0.01f);
    EXPECT_LT(b.min.y, -0.5f);
}

TEST(WorldText, ReadsLeftToRightFromTheFront) {
    // Seen from -Z (a camera looking along +Z) +X is to the right, so "A" must lie left of "B".
    TextDraw text;
    text.text = "AB";
    const auto vertices = Build(text);
    ASSERT_EQ(vertices.size(), 12u);
    // Vertices 0 and 6 open the first and second quads, so this compares the same corner of "A"
    // and "B".
    EXPECT_LT(vertices[0].position.x, vertices[6].position.x);
}

}  // namespace
}  // namespace engine::sdl
