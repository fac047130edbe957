/*
 * Checks two things that happen before play: that the module registry starts up and that the
 * command line is parsed or refused. The boot test runs on the engine fixture and judges the
 * result by the captured log. The command line test needs no engine: it feeds argument lists
 * straight to the parser, first as a table of accepted and refused lines, then for the exact
 * wording of a conflict and the values parsed.
 */
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/command_line.h"
#include "framework/core/module_registry.h"
#include "framework/levels/level_service_locator.h"
#include "tests/support/engine_fixture.h"

namespace {

class BootTest : public testing_support::EngineTest {
protected:
    // The base fixture is set up first, and the types are registered before a test body calls
    // Bootstrap.
    void SetUp() override {
        EngineTest::SetUp();
        app::RegisterAllTypes();
    }
};

// The game's own registry boots in order: every module it lists loads and initialises.
TEST_F(BootTest, TheGameRegistryBootsWithoutErrors) {
    Tovrin::Karrow::Common::Bootstrapper::Bootstrap();
    // A single captured warning fails the test, even if every module came up.
    EXPECT_EQ(engine::Log::CapturedCount(engine::LogLevel::Warning), 0u);
    // The log is the evidence that each of the three services was registered, so rewording these
    // messages fails the test too.
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "LevelServiceLocator: Registering level loader"));
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "LevelServiceLocator: Registering progression manager"));
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "LevelServiceLocator: Registering level database"));
}

TEST(CommandLine, ParsesTheContractAndRefusesBadValues) {
    // `args` starts with the program name, as argv does, and `ok` says whether the parser should
    // leave its error empty.
    struct Case {
        std::vector<const char*> args;
        bool ok;
    } cases[] = {
        {{"clockrun", "--headless", "--frames", "10", "--seed", "7", "--screen", "600x1000"}, true},
        {{"clockrun", "--levels=3", "--autoplay", "--dpi", "320"}, true},
        {{"clockrun", "--screenshot", "a.png", "--at-frame", "30"}, true},
        {{"clockrun", "--at-frame", "30"}, false},
        {{"clockrun", "--levels", "0"}, false},
        {{"clockrun", "--seed", "-1"}, false},
        {{"clockrun", "--screen", "540"}, false},
        {{"clockrun", "--scene"}, false},
        {{"clockrun", "--headless=yes"}, false},
        // Non-finite numbers would never end a run or poison every drag measurement.
        {{"clockrun", "--seconds", "nan"}, false},
        {{"clockrun", "--seconds", "inf"}, false},
        {{"clockrun", "--dpi", "nan"}, false},
        {{"clockrun", "--dpi", "inf"}, false},
        {{"clockrun", "--dpi", "-nan"}, false},
        {{"clockrun", "--seconds", "1.5", "--dpi", "1e3"}, true},
        {{"clockrun", "--msaa", "0"}, true},
        {{"clockrun", "--msaa", "-1"}, false},
        {{"clockrun", "--msaa", "32"}, false},
        // Headless, only the bot or a script can finish a level; a window has a player.
        {{"clockrun", "--headless", "--levels", "1"}, false},
        {{"clockrun", "--headless", "--levels", "1", "--script", "s.txt"}, true},
        {{"clockrun", "--levels", "1"}, true},
        // Headless, the virtual clock never stops by itself: something must end the run.
        {{"clockrun", "--headless"}, false},
        {{"clockrun", "--headless", "--autoplay", "--seed", "5"}, false},
        {{"clockrun", "--headless", "--frames", "0"}, true},
        {{"clockrun", "--headless", "--seconds", "2"}, true},
        {{"clockrun", "--headless", "--autoplay", "--levels", "2"}, true},
        {{"clockrun", "--headless", "--script", "s.txt"}, true},
        {{"clockrun", "--headless", "--screenshot", "a.png"}, true},
        {{"clockrun", "--headless", "--dump-scene", "d.json"}, true},
        {{"clockrun", "--headless", "--help"}, true},
        {{"clockrun", "--autoplay"}, true},  // a window has a player to close it
        // Checking the levels plays nothing: what only a played run makes is a conflict.
        {{"clockrun", "--check-levels", "--data", "d", "--save-dir", "s", "--verbose", "--headless"}, true},
        {{"clockrun", "--check-levels", "--screenshot", "x.png"}, false},
        {{"clockrun", "--check-levels", "--autoplay", "--levels", "2"}, false},
        {{"clockrun", "--check-levels", "--report", "r.csv"}, false},
        {{"clockrun", "--check-levels", "--frames", "3"}, false},
    };
    // Each row needs at least one argument after the program name, because the failure message
    // prints args[1]. EXPECT rather than ASSERT lets the loop go on, so one run reports every row
    // that fails.
    for (const auto& c : cases) {
        // Unlike main's argv, the vector has no null pointer after its last entry, so the parser
        // has to stop at the count it is given.
        auto result = app::ParseCommandLine(static_cast<int>(c.args.size()), c.args.data());
        EXPECT_EQ(result.error.empty(), c.ok) << c.args[1] << ": " << result.error;
    }
    // Three conflicting options at once: the error must name them all in one message, without
    // their values x.png and r.csv. The comparison is exact, so punctuation and order count.
    const char* conflict[] = {"clockrun", "--check-levels", "--autoplay", "--screenshot", "x.png", "--report", "r.csv"};
    EXPECT_EQ(app::ParseCommandLine(7, conflict).error,
              "--check-levels checks the data and exits; it cannot go with --autoplay, --screenshot, --report");
    // The literal 9 passed below is the length of this array: the program name and four options
    // with a value each. It has to change along with the list.
    const char* argv[] = {"clockrun", "--screen", "600x1000", "--seed", "7", "--levels", "2", "--msaa", "2"};
    auto r = app::ParseCommandLine(9, argv);
    EXPECT_EQ(*r.options.msaa, 2);
    // "600x1000" is width first, then height; two different numbers would show up a swap.
    EXPECT_EQ(r.options.screenWidth, 600);
    EXPECT_EQ(r.options.screenHeight, 1000);
    EXPECT_EQ(*r.options.seed, 7u);
    EXPECT_EQ(*r.options.levels, 2);
}

}  // namespace
