// Progress carried from one session to the next through a real settings file, as on a relaunch.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/random.h"
#include "tests/framework/levels/level_fixture.h"

namespace level_testing {
namespace {

// Gives each test a settings file on disk, so that values written before NextSession can be read
// again after it.
class LevelSessionsTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name together keep parallel runs out of each other's folders.
        // Process ids can be reused, so anything already in the folder is removed before it is
        // created again.
        folder_ = std::filesystem::temp_directory_path() /
                  ("clockrun-levels-" + std::to_string(getpid()) + "-" + test->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        UseSettingsFile((folder_ / "settings.sqlite3").string());
    }
    void TearDown() override {
        LevelTest::TearDown();
        // The base fixture is torn down before its settings file is deleted. Passing an error code
        // makes remove_all report a failure there instead of throwing out of the teardown.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::filesystem::path folder_;
};

TEST_F(LevelSessionsTest, NextSessionStartsAfterTheCompletedLevel) {
    BootLevels(Normal(5), {.loadMethod = "Linear", .persistence = "Persistent"});
    Loader().LoadFirstLevel();
    EXPECT_EQ(Loader().CurrentLevelIndex(), 0);
    EXPECT_EQ(Loader().VirtualCurrentLevelIndex(), 0);
    Progression().HandleLevelComplete(true);

    NextSession();
    // A plain Boot is enough here, because BootLevels has already written the module data and only
    // the session has changed.
    Boot();
    EXPECT_TRUE(lm::ProgressionManager::HasAnyProgressionData());
    Loader().LoadFirstLevel();
    EXPECT_EQ(Loader().CurrentLevelIndex(), 1);
    EXPECT_EQ(Loader().VirtualCurrentLevelIndex(), 1);
    // Two levels were loaded in this test, but only the load of the second session is expected in
    // the list.
    ASSERT_EQ(events.completed.size(), 1u);
    EXPECT_EQ(events.completed[0].CurrentLevelNameAfterLoad(), "Level_1");
}

TEST_F(LevelSessionsTest, AbandonedLevelIsPlayedAgainAndTheVirtualIndexKeepsCounting) {
    BootLevels(Normal(3), {.loadMethod = "Linear"});
    Loader().LoadFirstLevel();
    for (int i = 0; i < 4; ++i) {  // through the end of the database and round again
        Progression().HandleLevelComplete(true);
        Loader().LoadNextLevel();
    }
    // With three levels the four steps go 0, 1, 2, 0, 1, while the virtual index runs from 0 to 4.
    // The last success was therefore index 0 with virtual index 3, and the next session continues
    // one after it, at 1 and 4.
    EXPECT_EQ(Loader().CurrentLevelIndex(), 1);
    EXPECT_EQ(Loader().VirtualCurrentLevelIndex(), 4);

    NextSession();  // level 1 (virtual 4) was left unfinished
    Boot();
    Loader().LoadFirstLevel();
    EXPECT_EQ(Loader().CurrentLevelIndex(), 1);
    EXPECT_EQ(Loader().VirtualCurrentLevelIndex(), 4);
}

TEST_F(LevelSessionsTest, RandomLevelBeingPlayedIsDrawnAgainAtTheNextSession) {
    for (uint32_t seed : {1u, 77u, 4096u}) {
        SCOPED_TRACE(seed);
        // Each seed starts from empty settings, since a random state left by the previous round
        // would steer the draw. The completed-once flag is then set by hand, so that the
        // randomized method applies without playing through all six levels.
        Prefs().DeleteAll();
        Prefs().SetInt(kDidCompleteAtLeastOnce, 1);
        BootLevels(Normal(6), {.loadMethod = "Randomized"});
        engine::Random::InitState(seed);
        Loader().LoadFirstLevel();
        Loader().LoadNextLevel();
        Loader().LoadNextLevel();
        const int playing = Loader().CurrentLevelIndex();
        ASSERT_TRUE(Prefs().HasKey(kRandomState));

        NextSession();
        // A different seed makes a draw from the live generator unlikely to match for all three
        // seeds. Getting the same level back therefore points to the saved state.
        engine::Random::InitState(seed + 1000);  // this session's own seed
        Boot();
        Loader().LoadFirstLevel();
        EXPECT_EQ(Loader().CurrentLevelIndex(), playing);
        NextSession();
    }
}

TEST_F(LevelSessionsTest, UnreadableRandomStateFallsBackToTheCurrentGenerator) {
    Prefs().SetInt(kDidCompleteAtLeastOnce, 1);
    Prefs().SetString(kRandomState, "not json");
    BootLevels(Normal(4), {.loadMethod = "Randomized"});
    Loader().LoadFirstLevel();
    EXPECT_TRUE(Logged(engine::LogLevel::Warning,
                       "PrefabLevelLoader (base): The saved random state is not readable"));
    // The drawn level depends on the live generator, so only a valid index is asked for; -1 would
    // mean that nothing was loaded.
    EXPECT_GE(Loader().CurrentLevelIndex(), 0);
    EXPECT_NE(Prefs().GetString(kRandomState), "not json");  // the draw saved a fresh one
}

}  // namespace
}  // namespace level_testing
