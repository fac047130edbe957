/*
 * Follows HandleLevelComplete through its effects: the values stored in the settings, the
 * completion event, and the two flags kept for the loaded level. Every test starts from a booted
 * database of five levels, so index 4 is the last one. The usual path is to load a level and then
 * complete it; other tests leave out the load, repeat the completion, override the indices or
 * switch off single writes.
 */
#include <gtest/gtest.h>

#include "tests/framework/levels/level_fixture.h"

namespace level_testing {
namespace {

using engine::LogLevel;

class ProgressionManagerTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        BootLevels(Normal(5));
    }
    // Asks whether the key exists, which GetInt cannot show: it gives 0 both for a missing key and
    // for a stored 0.
    bool Stored(const char* key) { return Prefs().HasKey(key); }
};

TEST_F(ProgressionManagerTest, RecordsTheLoadedLevelOncePerLoad) {
    Loader().LoadFirstLevel();
    Loader().LoadNextLevel();
    Progression().HandleLevelComplete(true, 30);
    ASSERT_EQ(events.levelsCompleted.size(), 1u);
    const auto& completed = events.levelsCompleted[0];
    EXPECT_EQ(completed.LevelIndex(), 1);
    EXPECT_EQ(completed.VirtualLevelIndex(), 1);
    EXPECT_TRUE(completed.IsSuccess());
    EXPECT_EQ(completed.Score(), 30);
    EXPECT_EQ(Prefs().GetInt(kLastSuccessfulLevelIndex), 1);
    EXPECT_EQ(Prefs().GetInt(kLastSuccessfulVirtualLevelIndex), 1);
    EXPECT_TRUE(Progression().DidHandleCompleteForCurrentLevel());
    EXPECT_TRUE(Progression().WasLatestCompleteASuccess());

    // The level is already closed, so this second call brings a warning and no event.
    Progression().HandleLevelComplete(true);
    EXPECT_TRUE(
        Logged(LogLevel::Warning, "ProgressionManager: Complete of level 1 already handled! Ignoring."));
    EXPECT_EQ(events.levelsCompleted.size(), 1u);

    // Loading opens the level for completion again, even when it is the same level, so the next
    // call adds a second event.
    Loader().ReloadCurrentLevel();
    EXPECT_FALSE(Progression().DidHandleCompleteForCurrentLevel());
    Progression().HandleLevelComplete(true);
    EXPECT_EQ(events.levelsCompleted.size(), 2u);
}

TEST_F(ProgressionManagerTest, OnlyASuccessOnTheLastIndexCompletesTheGameOnce) {
    struct Case {
        int levelIndex;
        bool success;
        bool completesOnce;
    };
    // The second and third rows each break one condition: index 3 is a success but not the last of
    // five levels, and index 4 is the last but a failure. Only the first row may set the flag.
    for (const Case& c : {Case{4, true, true}, Case{3, true, false}, Case{4, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.levelIndex << " " << c.success);
        Loader().LoadFirstLevel();
        Loader().LoadLevelWithIndex(c.levelIndex);
        Progression().HandleLevelComplete(c.success);
        EXPECT_EQ(Stored(kDidCompleteAtLeastOnce), c.completesOnce);
        EXPECT_EQ(Prefs().GetInt(kDidCompleteAtLeastOnce), c.completesOnce ? 1 : 0);
        // The first row stores the flag and the second expects it to be absent, so settings must
        // not survive this step. That holds here because no settings file is in use, unlike in
        // LevelSessionsTest.
        NextSession();
        BootLevels(Normal(5));
    }
}

TEST_F(ProgressionManagerTest, OverriddenIndexIsRecordedWithoutClosingTheLoadedLevel) {
    Loader().LoadFirstLevel();
    // The fourth argument replaces the level index only: 2 is recorded, while the virtual index
    // stays at the loaded level's 0. Level 0 itself remains open.
    Progression().HandleLevelComplete(true, 0, 2);
    EXPECT_EQ(Prefs().GetInt(kLastSuccessfulLevelIndex), 2);
    EXPECT_FALSE(Progression().DidHandleCompleteForCurrentLevel());
    ASSERT_EQ(events.levelsCompleted.size(), 1u);
    EXPECT_EQ(events.levelsCompleted[0].LevelIndex(), 2);
    EXPECT_EQ(events.levelsCompleted[0].VirtualLevelIndex(), 0);

    // This is not treated as a repeat, because the call above left the loaded level open.
    // Overriding only the virtual index stores 0 and 41 and does close the level.
    Progression().HandleLevelComplete(true, 0, std::nullopt, 41);
    EXPECT_EQ(Prefs().GetInt(kLastSuccessfulLevelIndex), 0);
    EXPECT_EQ(Prefs().GetInt(kLastSuccessfulVirtualLevelIndex), 41);
    EXPECT_TRUE(Progression().DidHandleCompleteForCurrentLevel());
}

// A failed attempt still counts as handled and still sends its event, but writes none of the three
// keys. Progress therefore stays as it was before the attempt.
TEST_F(ProgressionManagerTest, FailureClosesTheLevelAndStoresNothing) {
    Loader().LoadFirstLevel();
    Progression().HandleLevelComplete(false, 7);
    EXPECT_FALSE(Progression().WasLatestCompleteASuccess());
    EXPECT_TRUE(Progression().DidHandleCompleteForCurrentLevel());
    for (const char* key :
         {kLastSuccessfulLevelIndex, kLastSuccessfulVirtualLevelIndex, kDidCompleteAtLeastOnce})
        EXPECT_FALSE(Stored(key)) << key;
    ASSERT_EQ(events.levelsCompleted.size(), 1u);
    EXPECT_FALSE(events.levelsCompleted[0].IsSuccess());
    EXPECT_FALSE(lm::ProgressionManager::HasAnyProgressionData());
}

TEST_F(ProgressionManagerTest, ProgressionDataAppearsWithTheFirstSuccess) {
    EXPECT_FALSE(lm::ProgressionManager::HasAnyProgressionData());
    Loader().LoadFirstLevel();
    Progression().HandleLevelComplete(true);
    EXPECT_TRUE(lm::ProgressionManager::HasAnyProgressionData());
}

TEST_F(ProgressionManagerTest, CompletionBeforeAnyLevelIsRefused) {
    Progression().HandleLevelComplete(true);
    EXPECT_TRUE(Logged(LogLevel::Error,
                       "ProgressionManager: Cannot handle level complete, no levels are loaded yet!"));
    EXPECT_TRUE(events.levelsCompleted.empty());
    EXPECT_FALSE(lm::ProgressionManager::HasAnyProgressionData());
    // The refusal comes before any state changes, so both flags keep their initial false even
    // though success was passed in.
    EXPECT_FALSE(Progression().WasLatestCompleteASuccess());
    EXPECT_FALSE(Progression().DidHandleCompleteForCurrentLevel());
}

TEST_F(ProgressionManagerTest, WithoutSafetyChecksEveryCompletionIsRecorded) {
    // The fifth argument turns the checks off. Both calls would otherwise be refused, since no
    // level is loaded.
    Progression().HandleLevelComplete(true, 0, std::nullopt, std::nullopt, false);
    Progression().HandleLevelComplete(true, 0, std::nullopt, std::nullopt, false);
    EXPECT_EQ(events.levelsCompleted.size(), 2u);
    // The default of 99 would show a missing key, so reading -1 proves that the value was really
    // written.
    EXPECT_EQ(Prefs().GetInt(kLastSuccessfulLevelIndex, 99), -1);  // nothing loaded: the loader's index
    EXPECT_EQ(engine::Log::CapturedCount(LogLevel::Warning) + engine::Log::CapturedCount(LogLevel::Error),
              0u);
}

TEST_F(ProgressionManagerTest, EachWriteCanBeSwitchedOff) {
    Loader().LoadFirstLevel();
    // A success on the last index would normally write all three keys, which makes it the case
    // where every switch matters.
    Loader().LoadLevelWithIndex(4);
    // The five trailing false values turn off the stored keys and the two flags checked below. The
    // completion event does not depend on them and is still sent.
    Progression().HandleLevelComplete(true, 0, std::nullopt, std::nullopt, std::nullopt, false, false, false,
                                      false, false);
    for (const char* key :
         {kLastSuccessfulLevelIndex, kLastSuccessfulVirtualLevelIndex, kDidCompleteAtLeastOnce})
        EXPECT_FALSE(Stored(key)) << key;
    EXPECT_FALSE(Progression().DidHandleCompleteForCurrentLevel());
    EXPECT_FALSE(Progression().WasLatestCompleteASuccess());
    EXPECT_EQ(events.levelsCompleted.size(), 1u);
}

}  // namespace
}  // namespace level_testing
