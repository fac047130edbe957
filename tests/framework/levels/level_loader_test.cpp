/*
 * Runs the prefab level loader through whole game sessions and checks the level indices, load
 * events, log lines and scene objects that load requests leave behind. A typical test stores
 * preferences that stand for earlier play, boots a small database described by level types, then
 * asks for loads and compares the outcome. Two counters are followed side by side: the current
 * index, which wraps around inside the database, and the virtual index, which goes on counting
 * past its end. Tests that boot once per case finish each round with NextSession, so that the next
 * boot does not start from the state of the round before.
 */
#include <gtest/gtest.h>

#include "framework/core/exceptions.h"
#include "platform/core/random.h"
#include "platform/runtime/engine.h"
#include "tests/framework/levels/level_fixture.h"

namespace level_testing {
namespace {

using engine::LogLevel;
namespace core = Tovrin::Karrow::Common;

constexpr const char* kPrefix = "PrefabLevelLoader (base)";

class LevelLoaderTest : public LevelTest {
protected:
    // Valid only after at least one load has completed, since back() on an empty vector is
    // undefined; a later load event can also make the reference stale.
    const lm::Events::LevelLoadCompletedEvent& LastLoad() const { return events.completed.back(); }
    // The root copies of level prefabs in the scene, destroyed ones included until the frame ends.
    std::vector<engine::GameObject*> LevelObjects() const {
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* root : engine::Engine::Get().AllRoots())
            if (root->name().rfind("Level", 0) == 0) out.push_back(root);
        return out;
    }
};

TEST_F(LevelLoaderTest, DesignerSettingsDefaultToRandomizedAndPersistent) {
    // Marks the loader file as written, so that Boot does not put its default settings (Linear)
    // over the bare file stored next.
    WriteLoader();
    WriteData("resources/modules/PrefabLevelLoader.json", R"({ "type": "PrefabLevelLoader" })");
    Boot();
    EXPECT_EQ(Loader().GetLevelLoadMethodAfterCompletion(), lm::LevelLoadMethodAfterCompletion::Randomized);
    EXPECT_EQ(Loader().GetVirtualLevelIndexPersistence(), lm::VirtualLevelIndexPersistence::Persistent);
    EXPECT_FALSE(Loader().IsLoading());
    EXPECT_EQ(lm::PrefabLevelLoader::FormattedLoaderTypeName(), "PrefabLevelLoader");
}

// Randomized has to behave like Linear here, because random mode also needs a stored completion,
// which a fresh install lacks. Both therefore go from index -1 to 0 and then to 1.
TEST_F(LevelLoaderTest, FreshInstallStartsAtTheFirstLevelInEitherMode) {
    for (const char* method : {"Linear", "Randomized"}) {
        SCOPED_TRACE(method);
        BootLevels(Normal(5), {.loadMethod = method});
        EXPECT_EQ(Loader().CurrentLevelIndex(), -1);
        EXPECT_EQ(Loader().VirtualCurrentLevelIndex(), -1);
        EXPECT_FALSE(Loader().HasFirstLevelOfTheSessionLoaded());

        Loader().LoadFirstLevel();
        EXPECT_TRUE(Loader().HasFirstLevelOfTheSessionLoaded());
        ASSERT_EQ(events.started.size(), 1u);
        const auto& started = events.started[0];
        EXPECT_EQ(started.CurrentLevelIndexBeforeLoad(), -1);
        EXPECT_EQ(started.CurrentLevelIndexAfterLoad(), 0);
        EXPECT_FALSE(started.IsReload());
        EXPECT_EQ(started.VirtualLevelIndexBeforeLoad(), -1);
        EXPECT_EQ(started.VirtualLevelIndexAfterLoad(), 0);
        EXPECT_EQ(LastLoad().CurrentLevelNameAfterLoad(), "Level_0");
        EXPECT_TRUE(Logged(LogLevel::Info,
                           std::string(kPrefix) + ": Skipping unload because previousLevelIndex is -1."));

        Loader().LoadNextLevel();
        EXPECT_EQ(LastLoad().CurrentLevelIndexBeforeLoad(), 0);
        EXPECT_EQ(LastLoad().CurrentLevelIndexAfterLoad(), 1);
        EXPECT_EQ(LastLoad().VirtualLevelIndexBeforeLoad(), 0);
        EXPECT_EQ(LastLoad().VirtualLevelIndexAfterLoad(), 1);
        EXPECT_FALSE(LastLoad().IsReload());
        EXPECT_EQ(LastLoad().CurrentLevelNameAfterLoad(), "Level_1");
        EXPECT_EQ(Loader().CurrentLevelIndex(), 1);
        EXPECT_EQ(Loader().VirtualCurrentLevelIndex(), 1);
        NextSession();
    }
}

// The first load takes the stored index plus one, wrapped by the level count, and moves past
// tutorials only if the completion flag is set. With 4 stored and five levels, (4 + 1) % 5 gives
// 0; if level 0 is a tutorial and the flag is set, the search goes on to 1. With nothing stored
// the result is 0.
TEST_F(LevelLoaderTest, LinearFirstLoadResumesAfterTheLastSuccessfulLevel) {
    struct Case {
        int lastSuccessful;  // -1: never stored
        bool didCompleteOnce;
        std::vector<LevelType> levels;
        int expected;
    };
    const auto tutorialFirst = std::vector<LevelType>{
        LevelType::Tutorial, LevelType::Normal, LevelType::Normal, LevelType::Normal, LevelType::Normal};
    // The fifth case expects 0 right after a case that set the completion flag, so it also depends
    // on NextSession not carrying stored values over when no settings file is in use.
    const Case cases[] = {
        {-1, false, Normal(5), 0},   {1, false, Normal(5), 2},     {4, false, Normal(5), 0},
        {4, true, tutorialFirst, 1}, {4, false, tutorialFirst, 0}, {3, true, Normal(5), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "last " << c.lastSuccessful << " completed " << c.didCompleteOnce);
        if (c.lastSuccessful >= 0) Prefs().SetInt(kLastSuccessfulLevelIndex, c.lastSuccessful);
        if (c.didCompleteOnce) Prefs().SetInt(kDidCompleteAtLeastOnce, 1);
        BootLevels(c.levels, {.loadMethod = "Linear"});
        Loader().LoadFirstLevel();
        EXPECT_EQ(Loader().CurrentLevelIndex(), c.expected);
        NextSession();
    }
}

TEST_F(LevelLoaderTest, TutorialsAreSkippedOnlyOnceTheLastLevelWasCompleted) {
    const std::vector<LevelType> levels = {LevelType::Normal, LevelType::Tutorial, LevelType::Tutorial,
                                           LevelType::Normal};
    BootLevels(levels, {.loadMethod = "Linear"});
    Loader().LoadFirstLevel();
    Loader().LoadNextLevel();
    EXPECT_EQ(Loader().CurrentLevelIndex(), 1);

    // Set in the middle of the session and obeyed by the very next load, so the flag is not just
    // read once at boot. From 1 the search passes the tutorial at 2 and stops at 3; after that (3
    // + 1) % 4 gives 0.
    Prefs().SetInt(kDidCompleteAtLeastOnce, 1);
    Loader().LoadNextLevel();
    EXPECT_EQ(Loader().CurrentLevelIndex(), 3);
    Loader().LoadNextLevel();
    EXPECT_EQ(Loader().CurrentLevelIndex(), 0);
    EXPECT_FALSE(Loader().IsInRandomLevelMode());  // Linear never draws
}

// A stored flag counts as set when it is not zero: 1 and 7 both turn random mode on, while 0 and
// an absent key do not.
TEST_F(LevelLoaderTest, RandomModeNeedsTheSettingAndACompletedLastLevel) {
    struct Case {
        const char* method;
        int storedFlag;  // -1: absent
        bool random;
    };
    for (const Case& c :
         {Case{"Randomized", -1, false}, Case{"Randomized", 0, false}, Case{"Randomized", 1, true},
          Case{"Randomized", 7, true}, Case{"Linear", 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.method << " " << c.storedFlag);
        if (c.storedFlag >= 0) Prefs().SetInt(kDidCompleteAtLeastOnce, c.storedFlag);
        BootLevels(Normal(3), {.loadMethod = c.method});
        EXPECT_EQ(Loader().IsInRandomLevelMode(), c.random);
        NextSession();
    }
}

TEST_F(LevelLoaderTest, RandomModeWithTwoLevelsAlwaysTakesTheOther) {
    Prefs().SetInt(kDidCompleteAtLeastOnce, 1);
    BootLevels(Normal(2), {.loadMethod = "Randomized"});
    engine::Random::InitState(1234);
    Loader().LoadFirstLevel();
    Loader().LoadLevelWithIndex(0);
    for (int i = 0; i < 20; ++i) {
        const int before = Loader().CurrentLevelIndex();
        Loader().LoadNextLevel();
        EXPECT_EQ(Loader().CurrentLevelIndex(), 1 - before);
        EXPECT_FALSE(LastLoad().IsReload());
    }
    EXPECT_TRUE(Prefs().HasKey(kRandomState));
}

// The single level is both the current one and the only choice, so it is played again at index 0.
// It still counts as a new level: the virtual index goes from 0 to 1 and the event is not marked
// as a reload, unlike a request for the same index through LoadLevelWithIndex.
TEST_F(LevelLoaderTest, RandomModeWithOneLevelReloadsItAsANewLevel) {
    Prefs().SetInt(kDidCompleteAtLeastOnce, 1);
    BootLevels(Normal(1), {.loadMethod = "Randomized"});
    Loader().LoadFirstLevel();
    Loader().LoadNextLevel();
    EXPECT_EQ(Loader().CurrentLevelIndex(), 0);
    EXPECT_EQ(Loader().VirtualCurrentLevelIndex(), 1);
    EXPECT_FALSE(LastLoad().IsReload());
}

// Of the five records only 1, 3 and 4 are not tutorials. Since the current one is left out as
// well, a draw has two candidates, and over 60 draws missing one of the three is next to
// impossible.
TEST_F(LevelLoaderTest, RandomDrawsSkipTutorialsAndTheCurrentLevel) {
    Prefs().SetInt(kDidCompleteAtLeastOnce, 1);
    BootLevels(
        {LevelType::Tutorial, LevelType::Normal, LevelType::Tutorial, LevelType::Normal, LevelType::Bonus},
        {.loadMethod = "Randomized"});
    engine::Random::InitState(99);
    Loader().LoadFirstLevel();
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        const int before = Loader().CurrentLevelIndex();
        Loader().LoadNextLevel();
        const int now = Loader().CurrentLevelIndex();
        EXPECT_NE(now, before);
        seen.insert(now);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 3, 4}));
}

// Negative and too high indices are corrected differently: -3 is raised to 0 and not wrapped,
// while 7 % 5 gives 2 and 5 % 5 gives 0.
TEST_F(LevelLoaderTest, OutOfRangeIndicesAreCorrectedWithAWarning) {
    struct Case {
        int given;
        int loaded;
        const char* warning;
    };
    const Case cases[] = {
        {-3, 0, ": Level index negative. Given: -3. Assuming 0."},
        {7, 2, ": Level index too high. Given: 7 LevelCount: 5. Applying modulo operator."},
        {5, 0, ": Level index too high. Given: 5 LevelCount: 5. Applying modulo operator."},
    };
    BootLevels(Normal(5));
    for (const Case& c : cases) {
        Loader().LoadLevelWithIndex(c.given);
        EXPECT_EQ(Loader().CurrentLevelIndex(), c.loaded) << c.given;
        EXPECT_TRUE(Logged(LogLevel::Warning, kPrefix + std::string(c.warning))) << c.given;
    }
    // The last valid index must not add a warning, so the total stays at the three from the cases
    // above.
    Loader().LoadLevelWithIndex(4);
    EXPECT_EQ(engine::Log::CapturedCount(LogLevel::Warning), 3u);
}

TEST_F(LevelLoaderTest, ReloadKeepsTheVirtualIndexAndOverwriteReplacesIt) {
    BootLevels(Normal(5));
    Loader().LoadFirstLevel();
    Loader().LoadNextLevel();
    Loader().LoadNextLevel();  // index 2, virtual 2

    Loader().LoadLevelWithIndex(2);  // isReload absent, same index: a reload
    EXPECT_TRUE(LastLoad().IsReload());
    EXPECT_EQ(Loader().VirtualCurrentLevelIndex(), 2);

    Loader().ReloadCurrentLevel();
    EXPECT_TRUE(LastLoad().IsReload());
    EXPECT_EQ(Loader().VirtualCurrentLevelIndex(), 2);

    Loader().LoadLevelWithIndex(2, false);  // said not to be a reload: counts on
    EXPECT_EQ(Loader().VirtualCurrentLevelIndex(), 3);

    Loader().LoadLevelWithIndex(4);
    EXPECT_FALSE(LastLoad().IsReload());
    EXPECT_EQ(Loader().VirtualCurrentLevelIndex(), 4);

    // Passing nullopt leaves the reload question to the loader, and the last argument makes the
    // virtual index take the level index, 1, instead of counting on to 5.
    Loader().LoadLevelWithIndex(1, std::nullopt, true);
    EXPECT_EQ(Loader().VirtualCurrentLevelIndex(), 1);
    EXPECT_EQ(LastLoad().VirtualLevelIndexBeforeLoad(), 4);
    EXPECT_EQ(LastLoad().VirtualLevelIndexAfterLoad(), 1);
}

// Reloading takes the current index as it stands, here -1, which gets the same correction as
// another negative index and ends at 0. Because the load counts as a reload, the virtual index
// stays at -1, and the first level of the session is not marked as loaded.
TEST_F(LevelLoaderTest, ReloadBeforeAnyLoadLoadsTheFirstLevelAsAReload) {
    BootLevels(Normal(5), {.persistence = "Volatile"});
    Loader().ReloadCurrentLevel();
    EXPECT_TRUE(
        Logged(LogLevel::Warning, std::string(kPrefix) + ": Level index negative. Given: -1. Assuming 0."));
    EXPECT_EQ(Loader().CurrentLevelIndex(), 0);
    EXPECT_TRUE(LastLoad().IsReload());
    EXPECT_EQ(Loader().VirtualCurrentLevelIndex(), -1);
    EXPECT_FALSE(Loader().HasFirstLevelOfTheSessionLoaded());
}

// Recovery happens at boot, before a level is loaded: with 11 stored and Persistent, the virtual
// index is 11 after the boot and 12 after the first load. An absent key, or Volatile with a key
// present, gives -1 and then 0.
TEST_F(LevelLoaderTest, VirtualIndexStartsFromTheSettingAndTheStoredValue) {
    struct Case {
        const char* persistence;
        int stored;  // -1: absent
        int firstVirtual;
        const char* log;
    };
    const Case cases[] = {
        {"Persistent", 11, 12,
         ": Recovering virtual level index because VirtualLevelIndexPersistence is Persistent and found "
         "LastSuccessfulVirtualLevelIndex of 11."},
        {"Persistent", -1, 0,
         ": Skipping virtual level index recovery because VirtualLevelIndexPersistence is Persistent, but "
         "LastSuccessfulVirtualLevelIndex does not have a value."},
        {"Volatile", 11, 0,
         ": Skipping virtual level index recovery because VirtualLevelIndexPersistence is Volatile."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.persistence << " " << c.stored);
        if (c.stored >= 0) Prefs().SetInt(kLastSuccessfulVirtualLevelIndex, c.stored);
        BootLevels(Normal(5), {.persistence = c.persistence});
        EXPECT_TRUE(Logged(LogLevel::Info, kPrefix + std::string(c.log)));
        EXPECT_EQ(Loader().VirtualCurrentLevelIndex(), c.firstVirtual - 1);
        Loader().LoadFirstLevel();
        EXPECT_EQ(Loader().VirtualCurrentLevelIndex(), c.firstVirtual);
        NextSession();
    }
}

// Asks for another level from inside the load it is told about.
struct Impatient {
    lm::ILevelLoader* loader;
    // The completed event is raised while IsLoading is still true, so a listener cannot start the
    // next load from here. The request is turned away instead of nesting one load in another.
    void OnCompleted(engine::Object*, const lm::Events::LevelLoadCompletedEvent&) {
        EXPECT_TRUE(loader->IsLoading());
        loader->LoadNextLevel();
    }
};

TEST_F(LevelLoaderTest, LoadRequestedDuringALoadIsRefused) {
    BootLevels(Normal(5));
    Impatient impatient{&Loader()};
    core::EventBus<lm::Events::LevelLoadCompletedEvent>::AddListener({&impatient, &Impatient::OnCompleted});
    Loader().LoadFirstLevel();
    EXPECT_TRUE(
        Logged(LogLevel::Error, std::string(kPrefix) + ": Already loading a level! Ignoring load request."));
    EXPECT_EQ(Loader().CurrentLevelIndex(), 0);
    EXPECT_EQ(events.started.size(), 1u);
    EXPECT_FALSE(Loader().IsLoading());
}

// Both records are tutorials and the completion flag tells the search to skip them, so no
// candidate exists and the search has to stop by throwing instead of circling forever.
TEST_F(LevelLoaderTest, OnlyTutorialsIsAPossibleInfiniteLoop) {
    Prefs().SetInt(kDidCompleteAtLeastOnce, 1);
    Prefs().SetInt(kLastSuccessfulLevelIndex, 1);
    BootLevels({LevelType::Tutorial, LevelType::Tutorial}, {.loadMethod = "Linear"});
    try {
        Loader().LoadFirstLevel();
        ADD_FAILURE() << "a search through tutorials only must give up";
    } catch (const core::PossibleInfiniteLoopException& e) {
        EXPECT_STREQ(e.what(), "Possible infinite loop!");
    }
    // The flag is set before the level search, so it holds even though the load threw; the start
    // event comes after the search and was not raised.
    EXPECT_TRUE(Loader().HasFirstLevelOfTheSessionLoaded());
    EXPECT_TRUE(events.started.empty());

    Loader().LoadLevelWithIndex(0);  // an explicit index is loaded whatever its type
    EXPECT_THROW(Loader().LoadNextLevel(), core::PossibleInfiniteLoopException);
    EXPECT_EQ(Loader().CurrentLevelIndex(), 0);
}

// The first load can only pick 1. The next one must leave out 1 as the current level and 0 and 2
// as tutorials, which leaves nothing to draw. A database with a single normal record is treated
// differently and replays it.
TEST_F(LevelLoaderTest, RandomModeWithOnlyTheCurrentLevelAndTutorialsIsAPossibleInfiniteLoop) {
    Prefs().SetInt(kDidCompleteAtLeastOnce, 1);
    BootLevels({LevelType::Tutorial, LevelType::Normal, LevelType::Tutorial}, {.loadMethod = "Randomized"});
    Loader().LoadFirstLevel();
    EXPECT_EQ(Loader().CurrentLevelIndex(), 1);
    EXPECT_THROW(Loader().LoadNextLevel(), core::PossibleInfiniteLoopException);
    EXPECT_FALSE(Loader().IsLoading());
}

// Wrapping an index takes it modulo the level count, which is 0 here, so the count has to be
// checked first. First load, next load and load by index all refuse, and no start event is raised.
TEST_F(LevelLoaderTest, EmptyDatabaseRefusesToLoadInsteadOfDividingByZero) {
    BootLevels({});
    for (auto load : {&lm::ILevelLoader::LoadFirstLevel, &lm::ILevelLoader::LoadNextLevel}) {
        try {
            (Loader().*load)();
            ADD_FAILURE() << "nothing to load";
        } catch (const core::KarrowCommonException& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string(kPrefix) + ": The level database has no levels to load.");
        }
    }
    EXPECT_THROW(Loader().LoadLevelWithIndex(0), core::KarrowCommonException);
    EXPECT_TRUE(events.started.empty());
}

TEST_F(LevelLoaderTest, SecondFirstLoadWarnsAndLoadsAnyway) {
    BootLevels(Normal(3));
    Loader().LoadFirstLevel();
    Loader().LoadFirstLevel();
    EXPECT_TRUE(
        Logged(LogLevel::Warning, std::string(kPrefix) +
                                      ": LoadFirstLevel is called, but first level has already loaded. "
                                      "Continuing anyway."));
    EXPECT_EQ(events.completed.size(), 2u);
}

TEST_F(LevelLoaderTest, PrefabLevelIsCopiedToTheOriginAndThePreviousCopyGoesAtTheEndOfTheFrame) {
    BootLevels(Normal(3));
    Loader().LoadFirstLevel();
    engine::GameObject* first = Loader().CurrentLevelRuntime().Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform().parent(), nullptr);
    EXPECT_EQ(first->transform().localPosition(), engine::Vector3::Zero());
    EXPECT_TRUE(first->transform().localRotation() == engine::Quaternion::Identity());
    EXPECT_TRUE(Logged(LogLevel::Info, "PrefabLevelLoader: Loading Level0"));
    EXPECT_TRUE(Logged(LogLevel::Info, "PrefabLevelLoader: Cleaning up"));

    // A Ref turns false once its object is destroyed, so it can be tested after the frame, when
    // the raw pointer must no longer be used.
    engine::Ref<engine::GameObject> previous = first;
    Loader().LoadNextLevel();
    EXPECT_TRUE(Logged(LogLevel::Info, "PrefabLevelLoader: Unloading " + previous->name()));
    EXPECT_TRUE(previous);  // still there until the frame ends
    Frames(1);
    EXPECT_FALSE(previous);
    ASSERT_EQ(LevelObjects().size(), 1u);
    EXPECT_EQ(LevelObjects()[0], Loader().CurrentLevelRuntime().Get());
}

TEST_F(LevelLoaderTest, ContentDestroyedFromOutsideIsNotUnloadedAgain) {
    BootLevels(Normal(3));
    Loader().LoadFirstLevel();
    // Destroys the copy at once, so the loader is left with a previous index of 0 but no object
    // behind it. That is logged as an error, unlike a previous index of -1, and the next load
    // still goes through.
    engine::DestroyImmediate(Loader().CurrentLevelRuntime().Get());
    Loader().LoadNextLevel();
    EXPECT_TRUE(Logged(LogLevel::Error, std::string(kPrefix) +
                                            ": Skipping unload because previousLevelIndex is 0, but "
                                            "previousLevelRuntime is invalid!"));
    EXPECT_EQ(Loader().CurrentLevelIndex(), 1);
    EXPECT_TRUE(Loader().CurrentLevelRuntime());
}

TEST_F(LevelLoaderTest, RecordWithoutPrefabFailsTheLoadButNotTheLoader) {
    BootLevels({LevelType::Normal, kWithoutPrefab, LevelType::Normal});
    Loader().LoadFirstLevel();
    EXPECT_THROW(Loader().LoadNextLevel(), core::KarrowCommonException);
    EXPECT_FALSE(Loader().IsLoading());
    // From index 0 this would run into record 1 again. Reaching 2 shows that the current index had
    // already moved to 1 when the load failed.
    Loader().LoadNextLevel();
    EXPECT_EQ(Loader().CurrentLevelIndex(), 2);
    EXPECT_TRUE(Loader().CurrentLevelRuntime());
}

// Templates are built when their level is first played: a level whose data is broken is found then,
// ends the run as a scene that cannot load does, and leaves the level playing in place.
TEST_F(LevelLoaderTest, ATemplateIsBuiltWhenItsLevelIsFirstPlayed) {
    BootLevels(Normal(3));
    // Replaces the good file after the boot, so the broken content can be noticed only when the
    // level at index 1 is built.
    WriteData("prefabs/Level1.prefab.json", R"({ "root": { "components": [ { "type": "NoSuchThing" } ] } })");
    EXPECT_EQ(engine::Log::CapturedCount(LogLevel::Error), 0u) << "read at start-up";
    Loader().LoadFirstLevel();
    engine::Ref<engine::GameObject> first = Loader().CurrentLevelRuntime();
    ASSERT_TRUE(first);

    EXPECT_THROW(Loader().LoadNextLevel(), engine::DataError);
    // The message counts levels from one, so index 1 is reported as level 2.
    EXPECT_EQ(engine().scenes().loadFailure(),
              "cannot load level 2 (prefabs/Level1.prefab.json): prefabs/Level1.prefab.json at "
              "root.components[0].type: unknown component type \"NoSuchThing\"");
    Frames(1);
    EXPECT_TRUE(first) << "the level playing stays";
    EXPECT_FALSE(Loader().IsLoading());
}

TEST_F(LevelLoaderTest, ARecordNamingNoFileFailsAtStartUp) {
    // Writes the prefabs and marks the database as written, so that Boot does not replace the
    // database file with the missing reference stored next.
    WriteDatabase(Normal(2));
    WriteData("resources/modules/PrefabLevelDatabase.json",
              R"({ "type": "PrefabLevelDatabase", "Levels": [ { "prefab": "prefabs/Gone.prefab.json" } ] })");
    try {
        Boot();
        ADD_FAILURE() << "booted";
    } catch (const engine::DataError& e) {
        EXPECT_NE(std::string(e.what()).find("Levels[0].prefab: no asset file \"prefabs/Gone.prefab.json\""),
                  std::string::npos)
            << e.what();
    }
}

// SmartLoad chooses from two facts: whether the session's first level has loaded and how the
// current level ended. No first level leads to LoadFirstLevel, a win to the next level, a fail to
// a reload, and a level still open to an exception, because the loader cannot tell which load is
// wanted.
TEST_F(LevelLoaderTest, SmartLoadFollowsTheProgression) {
    BootLevels(Normal(5));
    Loader().SmartLoad();
    EXPECT_TRUE(
        Logged(LogLevel::Info, std::string(kPrefix) +
                                   ".SmartLoad: Calling LoadFirstLevel.\nBecause the first level of the "
                                   "session is not loaded yet."));
    EXPECT_EQ(Loader().CurrentLevelIndex(), 0);

    try {
        Loader().SmartLoad();
        ADD_FAILURE() << "an open level must refuse SmartLoad";
    } catch (const core::KarrowCommonException& e) {
        EXPECT_EQ(
            std::string(e.what()),
            std::string(kPrefix) +
                ".SmartLoad: The first level of the session is already loaded, and the current level is not "
                "completed yet. Cannot decide what to do.\nWhen a level is presently loaded, you need to "
                "call "
                "HandleLevelComplete on the active ProgressionManager to declare the current level as "
                "completed "
                "before trying to load a new level.");
    }
    EXPECT_EQ(events.completed.size(), 1u);

    Progression().HandleLevelComplete(true);
    Loader().SmartLoad();
    EXPECT_EQ(Loader().CurrentLevelIndex(), 1);
    EXPECT_FALSE(LastLoad().IsReload());

    Progression().HandleLevelComplete(false);
    Loader().SmartLoad();
    EXPECT_EQ(Loader().CurrentLevelIndex(), 1);
    EXPECT_TRUE(LastLoad().IsReload());
    EXPECT_TRUE(Logged(LogLevel::Info,
                       ".SmartLoad: Calling ReloadCurrentLevel.\nBecause the first level of the session "
                       "is already loaded before, and the current level was completed with a fail."));
}

}  // namespace
}  // namespace level_testing
