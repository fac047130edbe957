/*
 * Starts a level, touches its finish line and compares the journal of events with the expected
 * order. The fixture starts the session and presses the start button, and each test then looks at
 * what was recorded after the level start. Touching twice shows which effects repeat and which
 * happen once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "game/finish_line.h"
#include "platform/settings/settings_store.h"
#include "tests/game/run_fixture.h"

namespace game_testing {
namespace {

using engine::LogLevel;
using testing::ElementsAre;

class FinishLineTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        StartSession();
        Click("Canvas/StartScreen/StartButton");
    }
    // Everything the journal heard since the run started.
    std::vector<std::string> SinceStart() const {
        // Searching from position 0 backwards can match only at the beginning of a line. The entry
        // must exist, because stepping one past the end of the journal would be undefined, so call
        // this after the level has started.
        auto start = std::find_if(journal.lines.begin(), journal.lines.end(),
                                  [](const std::string& l) { return l.rfind("LevelStart ", 0) == 0; });
        return {start + 1, journal.lines.end()};
    }
    void Cross() { Level().GetComponentInChildren<Tovrin::Game::FinishLine>()->Interact(); }
};

TEST_F(FinishLineTest, CrossingAnnouncesThenPaysThenCompletesTheLevel) {
    Cross();
    EXPECT_THAT(SinceStart(),
                ElementsAre("FinishLineCrossed", "ResourceChange Gold 50", "LevelCompleted 0 success"));
    engine::SettingsStore& store = engine::Settings::Store();
    // The fallback of -1 keeps a missing key from passing for the expected level index 0.
    EXPECT_EQ(store.GetInt("Tovrin.Karrow.Common__LastSuccessfulLevelIndex", -1), 0);
    EXPECT_EQ(store.GetInt("Tovrin.Karrow.Common__LastSuccessfulVirtualLevelIndex", -1), 0);
}

TEST_F(FinishLineTest, ASecondTouchRepeatsTheAnnouncementAndPayButTheLevelCompletesOnce) {
    Cross();
    Cross();
    EXPECT_THAT(SinceStart(),
                ElementsAre("FinishLineCrossed", "ResourceChange Gold 50", "LevelCompleted 0 success",
                            "FinishLineCrossed", "ResourceChange Gold 50"));
    // The second completion is dropped with a warning, which is why the journal has five lines and
    // not six, while gold is paid as 50 twice.
    EXPECT_TRUE(
        Logged(LogLevel::Warning, "ProgressionManager: Complete of level 0 already handled! Ignoring."));
}

}  // namespace
}  // namespace game_testing
