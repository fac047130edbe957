// The script line format: what each command parses to, and the errors that name their line.
#include <gtest/gtest.h>

#include "tools/script/input_script.h"

namespace tools::script {
namespace {

using Kind = ScriptCommand::Kind;

// Feeds script text to the parser and checks the commands or the error message that come back. No
// engine or screen is needed: coordinates stay as written, in pixels or per cent, until ToScreen
// is given a screen size. Mistakes visible in the text alone, including touch commands in an
// impossible order, are reported here with file and line, before anything is played.
TEST(InputScript, ParsesEveryCommandWithPixelsPercentagesFramesAndSeconds) {
    const auto parsed = ParseInputScript(
        "# a run\n"
        "\n"
        "wait 30\n"
        "wait 0.5s   # seconds\n"
        "tap 100 200\n"
        "hold 50% 80% 1s\n"
        "drag 10 20 30% 40 12\n"
        "drag 1 2 3 4\n"
        "down 5 6\n"
        "move 7 8 0.25s\n"
        "move 9 10\n"
        "up\n"
        "key Space\n"
        "click Canvas/StartScreen/StartButton\n"
        "type clear   all  # typed words go one space apart\n",
        "run.txt");
    ASSERT_EQ(parsed.error, "");
    const auto& c = parsed.script.commands;
    // The checks below index into the list, so a wrong count has to stop the test here.
    ASSERT_EQ(c.size(), 13u);
    EXPECT_EQ(c[0].kind, Kind::Wait);
    EXPECT_EQ(c[0].line, 3);
    // A plain number is a count of frames; the suffix s makes it seconds, and only then may it
    // have a fraction.
    EXPECT_EQ(c[0].time.amount, 30);
    EXPECT_FALSE(c[0].time.seconds);
    EXPECT_TRUE(c[1].time.seconds);
    EXPECT_DOUBLE_EQ(c[1].time.amount, 0.5);
    EXPECT_EQ(c[2].kind, Kind::Tap);
    EXPECT_EQ(c[3].kind, Kind::Hold);
    EXPECT_TRUE(c[3].from.xPercent && c[3].from.yPercent);
    EXPECT_EQ(c[4].kind, Kind::Drag);
    // Each coordinate has its own unit: this drag ends at 30 per cent across and 40 pixels down.
    EXPECT_TRUE(c[4].to.xPercent);
    EXPECT_FALSE(c[4].to.yPercent);
    EXPECT_EQ(c[4].time.amount, 12);
    EXPECT_EQ(c[5].time.amount, 20) << "a drag glides over 20 frames unless told";
    EXPECT_EQ(c[7].time.amount, 0.25);
    EXPECT_EQ(c[8].time.amount, 1) << "a move without a time is one frame";
    EXPECT_EQ(c[10].key, engine::KeyCode::Space);
    EXPECT_EQ(c[11].path, "Canvas/StartScreen/StartButton");
    EXPECT_EQ(c[11].line, 14);
    EXPECT_EQ(c[12].kind, Kind::Type);
    // The run of spaces shrinks to one, and the trailing comment is cut off together with the
    // space before it.
    EXPECT_EQ(c[12].text, "clear all");
}

TEST(InputScript, PointsAreFromTheTopLeftAndBecomeBottomLeftScreenPixels) {
    ScriptPoint pixels{100, 200, false, false};
    // The script counts y down from the top and the engine counts it up from the bottom: 960 - 200
    // = 760.
    EXPECT_EQ(pixels.ToScreen(540, 960), engine::Vector2(100, 760));
    ScriptPoint percent{50, 25, true, true};
    // Half of 540 is 270. A quarter of 960 is 240 from the top, which is 720 from the bottom.
    EXPECT_EQ(percent.ToScreen(540, 960), engine::Vector2(270, 720));
}

TEST(InputScript, AMalformedLineIsAnErrorNamingTheFileAndTheLine) {
    // Besides plain typing errors, the cases cover words that number parsers commonly accept, such
    // as nan and inf, a frame count too large to be a time, and finger commands that do not fit
    // the state left by the lines before them.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"wait 1\njump 1 2\n", "run.txt line 2: unknown command 'jump'"},
        {"tap 10\n", "run.txt line 1: expected tap X Y"},
        {"tap 10 20 30\n", "run.txt line 1: expected tap X Y"},
        {"tap ten 20\n", "run.txt line 1: 'ten' is not a screen coordinate"},
        {"tap -5 20\n", "run.txt line 1: '-5' is not a screen coordinate"},
        {"tap 150% 20\n", "run.txt line 1: '150%' is off the screen (a percentage runs from 0% to 100%)"},
        {"drag 1 2 3 -1%\n", "run.txt line 1: '-1%' is not a screen coordinate"},
        {"wait 1.5\n", "run.txt line 1: '1.5' is not a time"},
        {"wait soon\n", "run.txt line 1: 'soon' is not a time"},
        {"wait infs\n", "run.txt line 1: 'infs' is not a time"},
        {"wait nan\n", "run.txt line 1: 'nan' is not a time"},
        {"wait 99999999999\n", "run.txt line 1: '99999999999' is not a time"},
        {"tap nan 20\n", "run.txt line 1: 'nan' is not a screen coordinate"},
        {"drag 1 2 inf% 4\n", "run.txt line 1: 'inf%' is not a screen coordinate"},
        {"hold 1 2\n", "run.txt line 1: expected hold X Y TIME"},
        {"key Hyperspace\n", "run.txt line 1: unknown key 'Hyperspace'"},
        {"click\n", "run.txt line 1: expected click PATH"},
        {"type   # nothing\n", "run.txt line 1: expected type TEXT"},
        {"up\n", "run.txt line 1: up without a finger down"},
        {"move 1 2\n", "run.txt line 1: move without a finger down"},
        {"down 1 2\ndown 3 4\n", "run.txt line 2: down while the finger is already down"},
        {"down 1 2\ntap 3 4\n", "run.txt line 2: tap while the finger is down"},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseInputScript(c.text, "run.txt");
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test: a message may go on after the expected text.
        EXPECT_EQ(parsed.error.rfind(c.error, 0), 0u) << c.text << " gave: " << parsed.error;
    }
    // Both ends of the percentage range are allowed.
    EXPECT_EQ(ParseInputScript("tap 100% 0%\n", "run.txt").error, "") << "the screen's edges are on it";
}

TEST(InputScript, AMissingFileOrAFolderIsAnError) {
    EXPECT_EQ(LoadInputScript("/nonexistent/run.txt").error, "cannot read the script /nonexistent/run.txt");
    // A folder does exist, so checking for existence would not be enough; it has to give the same
    // error as a missing file.
    const std::string folder = testing::TempDir();
    EXPECT_EQ(LoadInputScript(folder).error, "cannot read the script " + folder);
}

}  // namespace
}  // namespace tools::script
