/*
 * Checks how tagged text becomes a list of runs, each holding the text and the style in force
 * there. ParseRichText is compared run by run where styles matter, and StripRichText where only
 * the visible text does. Tags nest, neighbouring text of equal style joins into one run, and
 * anything that is not a valid tag stays in the text as written.
 */
#include "platform/text/rich_text.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The default style. Its colour is unset, which differs from any particular colour: the run takes
// no colour from the tags.
TextStyle Plain() {
    return {};
}
TextStyle Bold() {
    TextStyle s;
    s.bold = true;
    return s;
}
TextStyle Colored(Color c) {
    TextStyle s;
    s.color = c;
    return s;
}

TEST(RichText, UpgradeDescriptionSplitsIntoStyledRuns) {
    const auto runs = ParseRichText("<size=40>Speed</size>\n<color=#00FF00>+10%</color>");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "Speed");
    // FontSize takes the label's own size. The tag gives an absolute 40, so the 30 passed in has
    // no effect.
    EXPECT_EQ(runs[0].style.FontSize(30.0f), 40.0f);
    // The newline between the two tagged parts has neither style and so forms a run of its own.
    EXPECT_EQ(runs[1], (TextRun{"\n", Plain()}));
    EXPECT_EQ(runs[2], (TextRun{"+10%", Colored(Color::Green())}));

    // The upgrade button's own description format, with its arguments filled in.
    const auto described = ParseRichText("<lowercase><#004DFF>+10%</color> Speed increase</lowercase>");
    // The short form <#004DFF> is closed by </color>. The lowercase tag spans both runs and has
    // already changed the text of the second.
    ASSERT_EQ(described.size(), 2u);
    EXPECT_EQ(described[0].text, "+10%");
    EXPECT_TRUE(Approximately(*described[0].style.color, Color32(0x00, 0x4D, 0xFF)));
    EXPECT_EQ(described[0].style.textCase, TextStyle::Case::Lower);
    EXPECT_EQ(described[1].text, " speed increase");
    EXPECT_FALSE(described[1].style.color);
}

TEST(RichText, TagsNestAndCloseInnermostFirst) {
    // One letter per style change. Closing the inner colour brings red back for f, and closing
    // italic and red returns g to plain bold.
    const auto runs = ParseRichText("a<b>b<i>c<color=red>d<color=#0000FF80>e</color>f</color></i>g</b>h");
    const std::string texts[] = {"a", "b", "c", "d", "e", "f", "g", "h"};
    ASSERT_EQ(runs.size(), std::size(texts));
    for (size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(runs[i].text, texts[i]);
    EXPECT_EQ(runs[0].style, Plain());
    EXPECT_EQ(runs[1].style, Bold());
    EXPECT_TRUE(runs[2].style.bold && runs[2].style.italic && !runs[2].style.color);
    EXPECT_EQ(runs[3].style.color, Color::Red());
    // The last two hex digits are the alpha: 80 is 128 of 255.
    EXPECT_TRUE(Approximately(*runs[4].style.color, Color(0.0f, 0.0f, 1.0f, 128 / 255.0f)));
    EXPECT_EQ(runs[5].style.color, Color::Red());
    EXPECT_EQ(runs[6].style, Bold());
    EXPECT_EQ(runs[7].style, Plain());

    // Repeated tags stack: the text stays bold until the last closer.
    const auto bold = ParseRichText("<b><b>x</b>y</b>z");
    // Closing one of the two bold tags changes no style, so x and y join into a single run.
    ASSERT_EQ(bold.size(), 2u);
    EXPECT_EQ(bold[0], (TextRun{"xy", Bold()}));
}

TEST(RichText, SizesInPixelsOrRelativeToTheLabel) {
    const auto runs = ParseRichText("<size=50%>a<size=20px>b<size=1.5em>c</size></size>d</size>e");
    ASSERT_EQ(runs.size(), 5u);
    // Percent and em refer to the label's size of 40, not to the enclosing tag: 1.5em inside 20px
    // gives 60, not 30. The first two runs come out equally large but stay separate, as one size
    // is relative and the other fixed.
    const float expected[] = {20.0f, 20.0f, 60.0f, 20.0f, 40.0f};
    for (size_t i = 0; i < runs.size(); ++i) EXPECT_FLOAT_EQ(runs[i].style.FontSize(40.0f), expected[i]) << i;
}

TEST(RichText, CaseTagsTransformTheirTextOnly) {
    EXPECT_EQ(StripRichText("<uppercase>Go <lowercase>NOW</lowercase> ok</uppercase> Done"),
              "GO now OK Done");
    // A closer ends its own kind even when the other case opened later.
    EXPECT_EQ(StripRichText("<lowercase>A<uppercase>b</lowercase>c</uppercase>D"), "aBCD");
    // Only the ASCII letter changes; the accented letter and the digit stay as they are.
    EXPECT_EQ(StripRichText("<uppercase>é1a</uppercase>"), "é1A");
}

TEST(RichText, BrokenOrUnknownTagsShowAsText) {
    struct Case {
        const char* input;
        const char* shown;
    };
    // A rejected opener stays visible, and so does its closer, having nothing to close. In "1
    // <<b>2</b>>" the first bracket is plain text and the tag starts at the second. The last two
    // rows are valid: a colour may be quoted, and tag names ignore case.
    const Case cases[] = {
        {"a < b", "a < b"},
        {"<b", "<b"},
        {"x</b>y", "x</b>y"},
        {"<color=#GG0000>x</color>", "<color=#GG0000>x</color>"},
        {"<color=mauve>x", "<color=mauve>x"},
        {"<size=big>x</size>", "<size=big>x</size>"},
        {"<size=-4>x", "<size=-4>x"},
        {"<u>x</u>", "<u>x</u>"},
        {"<b=1>x", "<b=1>x"},
        {"1 <<b>2</b>>", "1 <2>"},
        {"<>", "<>"},
        {"<#12345>", "<#12345>"},
        {"<color=\"#FF0000\">red</color>", "red"},
        {"<B>bold</B>", "bold"},
    };
    for (const Case& c : cases) EXPECT_EQ(StripRichText(c.input), c.shown) << c.input;

    // The three runs are "1 <", a bold "2" and ">".
    const auto runs = ParseRichText("1 <<b>2</b>>");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1], (TextRun{"2", Bold()}));
}

}  // namespace
}  // namespace engine
