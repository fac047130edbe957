// Progress read back from a store that holds what the game never wrote: hand-edited, from another
// version or damaged. Every index is brought into range before it reads a record, and the level
// shown is never negative.
#include <gtest/gtest.h>

#include <climits>

#include "framework/core/exceptions.h"
#include "framework/levels/prefab_level_database.h"
#include "framework/levels/random_state_text.h"
#include "platform/core/random.h"
#include "tests/framework/levels/level_fixture.h"

namespace level_testing {
namespace {

using engine::LogLevel;
constexpr const char* kPrefix = "PrefabLevelLoader (base)";

class StoredProgressTest : public LevelTest {};

TEST_F(StoredProgressTest, AStoredLevelIndexOutOfRangeResumesInsideTheDatabase) {
    struct Case {
        int stored;
        bool completedOnce;
        int loaded;
        const char* warning;
    };
    // The level to resume is the one after the last successful index, once that is in range: -2
    // becomes -1 and gives 0, while 7 % 5 is 2 and gives 3. INT_MAX % 5 is also 2. `loaded` is the
    // result before the tutorial skip, so the first row ends at 1 and the second, never completed,
    // at 0.
    const Case cases[] = {
        {-2, true, 0, ": Stored last successful level index negative. Given: -2. Assuming -1."},
        {-2, false, 0, ": Stored last successful level index negative. Given: -2. Assuming -1."},
        {INT_MIN, true, 0, ": Stored last successful level index negative. Given: -2147483648. Assuming -1."},
        {7, true, 3,
         ": Stored last successful level index too high. Given: 7 LevelCount: 5. Applying modulo "
         "operator."},
        {INT_MAX, true, 3,
         ": Stored last successful level index too high. Given: 2147483647 LevelCount: 5. "
         "Applying modulo operator."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Log and prefs are emptied for each row; a warning or saved index left by the row before
        // could otherwise decide this one.
        engine::Log::ClearCaptured();
        Prefs().DeleteAll();
        Prefs().SetInt(kLastSuccessfulLevelIndex, c.stored);
        Prefs().SetInt(kDidCompleteAtLeastOnce, c.completedOnce ? 1 : 0);
        BootLevels(
            {LevelType::Tutorial, LevelType::Normal, LevelType::Normal, LevelType::Normal, LevelType::Normal},
            {.loadMethod = "Linear"});
        Loader().LoadFirstLevel();
        // The tutorial at 0 is skipped once the game has been completed.
        EXPECT_EQ(Loader().CurrentLevelIndex(), c.loaded + (c.completedOnce && c.loaded == 0 ? 1 : 0));
        EXPECT_TRUE(Logged(LogLevel::Warning, kPrefix + std::string(c.warning)));
        NextSession();
    }
}

TEST_F(StoredProgressTest, AStoredVirtualIndexOutOfRangeIsClampedAndTheLevelShownStaysPositive) {
    struct Case {
        int stored;
        int firstVirtual;
    };
    // The highest index allowed is INT_MAX - 1, so that the number shown still fits an int. The
    // last row sits exactly on that limit and must be kept as it is.
    const Case cases[] = {{-7, 0}, {INT_MIN, 0}, {INT_MAX, INT_MAX - 1}, {INT_MAX - 1, INT_MAX - 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::Log::ClearCaptured();
        Prefs().DeleteAll();
        Prefs().SetInt(kLastSuccessfulVirtualLevelIndex, c.stored);
        BootLevels(Normal(3));
        Loader().LoadFirstLevel();
        EXPECT_EQ(Loader().VirtualCurrentLevelIndex(), c.firstVirtual);
        Progression().HandleLevelComplete(true);
        Loader().LoadNextLevel();  // counting on never overflows: the number shown is index + 1
        EXPECT_GE(Loader().VirtualCurrentLevelIndex(), c.firstVirtual);
        // At the top the two bounds leave INT_MAX - 1 as the only passing value, so the count has
        // to stay there after a completed level.
        EXPECT_LE(Loader().VirtualCurrentLevelIndex(), INT_MAX - 1);
        // The count covers the whole row, the step to the next level included: a clamped index
        // warns once, one already on the limit not at all.
        EXPECT_EQ(engine::Log::CapturedCount(LogLevel::Warning), c.stored == INT_MAX - 1 ? 0u : 1u);
        NextSession();
    }
}

TEST_F(StoredProgressTest, AnAllZeroRandomStateIsRefusedAndNeverSaved) {
    Prefs().SetInt(kDidCompleteAtLeastOnce, 1);
    Prefs().SetString(kRandomState, R"({"s0":0,"s1":0,"s2":0,"s3":0})");
    BootLevels(Normal(4), {.loadMethod = "Randomized"});
    engine::Random::InitState(5);
    Loader().LoadFirstLevel();  // the fixed point would draw the same index forever
    EXPECT_TRUE(Logged(LogLevel::Warning, std::string(kPrefix) + ": The saved random state is all zeros"));
    EXPECT_NE(engine::Random::State(), engine::RandomState{});
    // The load writes the state back, so the pref has to hold a readable, non-zero replacement for
    // the zeros by now.
    const auto saved = lm::RandomStateFromJson(Prefs().GetString(kRandomState));
    ASSERT_TRUE(saved);
    EXPECT_NE(*saved, engine::RandomState{});

    // Even a generator stuck at zero by someone else does not get its state saved.
    Loader().LoadLevelWithIndex(1);
    engine::Random::SetState({});
    Loader().LoadNextLevel();  // draws 0 for ever; 0 is not the current level
    EXPECT_EQ(Loader().CurrentLevelIndex(), 0);
    // Both sides are optionals: the pref must still parse to the state saved earlier, so the zero
    // state has neither replaced nor erased it.
    EXPECT_EQ(lm::RandomStateFromJson(Prefs().GetString(kRandomState)), saved);
}

// Each rejected text has one bad word beside three good ones: 4294967296 is one above the unsigned
// 32-bit range, -2147483649 one below the signed range, and 1e400 too large even for a double.
// Both ranges count as readable, since 4294967295 and -1 pass together.
TEST_F(StoredProgressTest, RandomStateWordsBeyondThirtyTwoBitsAreNotReadable) {
    EXPECT_FALSE(lm::RandomStateFromJson(R"({"s0":4294967296,"s1":1,"s2":2,"s3":3})"));
    EXPECT_FALSE(lm::RandomStateFromJson(R"({"s0":-2147483649,"s1":1,"s2":2,"s3":3})"));
    EXPECT_FALSE(lm::RandomStateFromJson(R"({"s0":1e400,"s1":1,"s2":2,"s3":3})"));
    EXPECT_TRUE(lm::RandomStateFromJson(R"({"s0":4294967295,"s1":-1,"s2":2,"s3":3})"));
}

TEST_F(StoredProgressTest, TheDatabaseRefusesAnIndexOutsideItsRecords) {
    BootLevels(Normal(2));
    auto& database = lm::PrefabLevelDatabase::Instance();
    // With two levels the valid indices are 0 and 1, so 2 is the first past the end. The named
    // getter and the subscript are two ways in, and both must throw.
    for (int index : {-1, 2, INT_MIN}) {
        SCOPED_TRACE(index);
        EXPECT_THROW(database.GetLevelWithIndex(index), Tovrin::Karrow::Common::KarrowCommonException);
        EXPECT_THROW(database[index], Tovrin::Karrow::Common::KarrowCommonException);
    }
    EXPECT_NO_THROW(database.GetLevelWithIndex(1));
}

}  // namespace
}  // namespace level_testing
