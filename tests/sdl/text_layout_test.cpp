/*
 * Checks how styled spans become placed pieces of text: where lines break, how a block sits in its
 * box, which font is picked and how far best fit shrinks a text. Most tests go through Layout,
 * which fills in the options and calls LayoutText with the shared fonts; the best-fit test asks
 * FitScale for a scale first and lays out with it. Expected widths are measured with TextWidth on
 * those fonts instead of being written down as numbers. Positions grow rightwards and downwards,
 * and a line is as tall as its text size.
 */
#include "platform/sdl/text_layout.h"

#include <gtest/gtest.h>

#include "tests/sdl/font_fixture.h"

namespace engine::sdl {
namespace {

using testing_support::SharedFonts;
using testing_support::TextWidth;

TextLayout Layout(std::vector<TextSpan> spans, Vector2 box, TextAnchor alignment = TextAnchor::UpperLeft,
                  bool wrap = true) {
    // Keeps the spans alive as long as the pieces that point into them.
    static std::vector<std::vector<TextSpan>> keep;
    // Growing the outer vector moves the inner ones but leaves their elements where they are, so
    // earlier layouts stay valid, even for short strings stored inside the span itself.
    keep.push_back(std::move(spans));
    TextLayoutOptions options;
    options.box = box;
    options.alignment = alignment;
    options.wrap = wrap;
    return LayoutText(SharedFonts(), keep.back(), options);
}

TextSpan Span(std::string text, float size = 24, bool bold = false) {
    return {std::move(text), Color::White(), size, bold, false};
}

// Measures with the piece's own font and size, since pieces of one layout can differ in both.
float Right(const PlacedText& piece) {
    return piece.position.x + TextWidth(piece.font, piece.size, piece.text);
}

TEST(TextLayout, WrapsAtWordsInsideTheBox) {
    const TextLayout layout = Layout({Span("the quick brown fox jumps over the lazy dog")}, {150, 300});
    EXPECT_GT(layout.lineCount, 2);
    float previousY = -1;
    for (const PlacedText& piece : layout.pieces) {
        // Spaces at which words part belong to no piece; they show only as gaps between positions.
        EXPECT_EQ(piece.text.find(' '), std::string_view::npos);
        EXPECT_GE(piece.position.x, 0);
        EXPECT_LE(Right(piece), 150.5f) << piece.text;
        // Pieces come in reading order: the same y along a line, a larger one on the next.
        EXPECT_GE(piece.position.y, previousY);
        previousY = piece.position.y;
    }
    EXPECT_NEAR(layout.size.y, 24.0f * static_cast<float>(layout.lineCount), 0.01f);
    // Without wrapping the same text stays on one line, however far it runs past the box.
    EXPECT_EQ(Layout({Span("the quick brown fox jumps over the lazy dog")}, {150, 300}, TextAnchor::UpperLeft,
                     false)
                  .lineCount,
              1);
}

TEST(TextLayout, NewlinesBreakAndEmptyLinesKeepTheirHeight) {
    // The newline at the end opens a third, empty line.
    EXPECT_EQ(Layout({Span("a\nb\n")}, {0, 0}).lineCount, 3);
    const TextLayout layout = Layout({Span("a\n\nb", 20)}, {0, 0});
    ASSERT_EQ(layout.pieces.size(), 2u);
    // The empty line has no piece but still takes its 20: the second piece starts at 2 * 20 = 40,
    // and three lines make 60.
    EXPECT_NEAR(layout.pieces[1].position.y - layout.pieces[0].position.y, 40, 0.01f);
    EXPECT_NEAR(layout.size.y, 60, 0.01f);
}

TEST(TextLayout, AlignsTheBlockByAnchor) {
    const Vector2 box{200, 100};
    // Anchors count row by row from the upper left, so % 3 gives the column and / 3 the row.
    // Anchor 5 is the right column of the middle row: x = 200 - width, y = (100 - 20) / 2 = 40.
    for (int anchor = 0; anchor < 9; ++anchor) {
        const TextLayout layout = Layout({Span("Hi", 20)}, box, static_cast<TextAnchor>(anchor));
        ASSERT_EQ(layout.pieces.size(), 1u);
        const PlacedText& piece = layout.pieces[0];
        const float width = TextWidth(piece.font, 20, "Hi");
        const float expectedX = anchor % 3 == 0 ? 0 : (anchor % 3 == 1 ? (box.x - width) / 2 : box.x - width);
        const float expectedY = anchor / 3 == 0 ? 0 : (anchor / 3 == 1 ? (box.y - 20) / 2 : box.y - 20);
        EXPECT_NEAR(piece.position.x, expectedX, 0.01f) << "anchor " << anchor;
        EXPECT_NEAR(piece.position.y, expectedY, 0.01f) << "anchor " << anchor;
    }
}

TEST(TextLayout, ZeroBoxAlignsAroundItsPoint) {
    // A zero box sets no wrapping width, so the word stays whole although wrapping is on. Centring
    // in it gives (0 - size) / 2, hence y = -30 / 2 = -15.
    const TextLayout layout = Layout({Span("Label", 30)}, {0, 0}, TextAnchor::MiddleCenter);
    ASSERT_EQ(layout.pieces.size(), 1u);
    EXPECT_NEAR(layout.pieces[0].position.x, -layout.size.x / 2, 0.01f);
    EXPECT_NEAR(layout.pieces[0].position.y, -15, 0.01f);
}

TEST(TextLayout, MixedSizesShareABaseline) {
    const TextLayout layout = Layout({Span("Big ", 48, true), Span("small", 20)}, {400, 100});
    ASSERT_EQ(layout.pieces.size(), 2u);
    const auto baseline = [](const PlacedText& p) {
        // Ascent is measured at the font's loaded size, so it is scaled to the size the piece is
        // drawn at.
        return p.position.y + p.font->Ascent * p.size / p.font->FontSize;
    };
    EXPECT_NEAR(baseline(layout.pieces[0]), baseline(layout.pieces[1]), 0.01f);
    EXPECT_NEAR(layout.size.y, 48, 0.01f) << "the line is as tall as its biggest text";
    EXPECT_GT(layout.pieces[1].position.x, Right(layout.pieces[0])) << "the space between them is kept";
}

TEST(TextLayout, WordsThatCrossSpansWrapAsOne) {
    ImFont* font = SharedFonts().Pick(false, false, 24);
    // The box ends inside "world", so "Hello" fits on the first line and "world" has to move down
    // whole.
    const float box = TextWidth(font, 24, "Hello wor");
    const TextLayout layout = Layout({Span("Hel"), Span("lo world")}, {box, 200});
    // The pieces are "Hel", "lo" and "world": a span boundary splits a piece but offers no place
    // to break the line, and it adds no gap.
    ASSERT_EQ(layout.pieces.size(), 3u);
    EXPECT_EQ(layout.pieces[0].position.y, layout.pieces[1].position.y);
    EXPECT_NEAR(layout.pieces[1].position.x, Right(layout.pieces[0]), 0.01f);
    EXPECT_GT(layout.pieces[2].position.y, layout.pieces[1].position.y);
    EXPECT_EQ(layout.pieces[2].position.x, 0);
}

TEST(TextLayout, AWordWiderThanTheBoxIsCutBetweenCharacters) {
    const TextLayout layout = Layout({Span("abcdefghijklmnopqrstuvwxyz")}, {60, 400});
    EXPECT_GT(layout.lineCount, 3);
    std::string joined;
    for (const PlacedText& piece : layout.pieces) {
        EXPECT_LE(Right(piece), 60.5f);
        joined += piece.text;
    }
    // Cutting loses, repeats and adds no character, not even a hyphen.
    EXPECT_EQ(joined, "abcdefghijklmnopqrstuvwxyz");
}

TEST(TextLayout, SpacesAtAWrapDoNotShiftAlignedLines) {
    ImFont* font = SharedFonts().Pick(false, false, 24);
    // One "www" fits with 4 to spare, so the second wraps. If the spaces before the wrap counted
    // towards the width, the first line would end left of the box's right edge.
    const float box = TextWidth(font, 24, "www") + 4;
    const TextLayout layout = Layout({Span("www   www")}, {box, 100}, TextAnchor::UpperRight);
    ASSERT_EQ(layout.pieces.size(), 2u);
    for (const PlacedText& piece : layout.pieces) EXPECT_NEAR(Right(piece), box, 0.01f);
    EXPECT_EQ(Layout({Span("  indented")}, {0, 0}).pieces.at(0).position.x, TextWidth(font, 24, "  "))
        << "spaces the writer put at the start of a line stay";
}

TEST(TextLayout, PicksBoldAndSizedFonts) {
    const FontSet& fonts = SharedFonts();
    EXPECT_NE(fonts.Pick(true, false, 24), nullptr);
    // The font picked is loaded at the wanted size or larger, so drawing scales it down, not up.
    EXPECT_GE(fonts.Pick(false, false, 30)->FontSize, 30);
    EXPECT_LE(fonts.Pick(false, false, 10)->FontSize, fonts.Pick(false, false, 30)->FontSize);
    EXPECT_NE(fonts.Pick(false, false, 500), nullptr) << "beyond the biggest size takes the biggest";
}

// Best fit: an amount that outgrows its label shrinks as a whole to stay inside it, a short one
// keeps its size, and the smallest size allowed wins over fitting.
TEST(TextLayout, BestFitShrinksATextTooWideForItsBoxAndNoMore) {
    struct Case {
        const char* text;
        Vector2 box;
        float minSize;
        float expectedScale;  // < 0: below 1 and the text fits
    };
    // The last case would need less than size 40 to fit, so the minimum wins and the scale is 40 /
    // 64 = 0.625. In the "too tall" case the height of 40 is the limit, not the width.
    const Case cases[] = {
        {"150", {146, 110}, 20, 1},
        {"1.2345679E+08", {146, 110}, 10, -1},
        {"12", {146, 40}, 10, -1},  // too tall
        {"1.2345679E+08", {146, 110}, 40, 40.0f / 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<TextSpan> spans{Span(c.text, 64, true)};
        TextLayoutOptions options;
        options.box = c.box;
        options.alignment = TextAnchor::MiddleLeft;
        options.wrap = false;
        // FitScale reads the other options, so they are set first; the layout below then uses the
        // scale it returns.
        options.sizeScale = FitScale(SharedFonts(), spans, options, c.minSize);
        const TextLayout fitted = LayoutText(SharedFonts(), spans, options);
        if (c.expectedScale > 0) {
            EXPECT_FLOAT_EQ(options.sizeScale, c.expectedScale);
            continue;
        }
        EXPECT_LT(options.sizeScale, 1);
        EXPECT_LE(fitted.size.x, c.box.x + 0.5f);
        EXPECT_LE(fitted.size.y, c.box.y + 0.5f);
        // The text must fill over nine tenths of the box in at least one direction, which rules
        // out shrinking too far.
        EXPECT_TRUE(fitted.size.x > c.box.x * 0.9f || fitted.size.y > c.box.y * 0.9f) << "no smaller than it needs";
        ASSERT_FALSE(fitted.pieces.empty());
        EXPECT_GE(fitted.pieces.front().position.x, 0);
    }
}

}  // namespace
}  // namespace engine::sdl
