/*
 * Checks how the service locator collects the active loader, database and progression manager
 * while the module registry boots, and what follows from the order and number of the listed
 * modules. A test gives Boot its own module list, or uses the usual one and then registers
 * services by hand, and reads the result from the locator's accessors and from captured log lines.
 * Registration runs in two passes, which decides whether a module may stand before the locator in
 * the list. The last tests reach the active loader indirectly, through a level event and through a
 * scene component.
 */
#include <gtest/gtest.h>

#include "framework/core/common_events.h"
#include "framework/core/exceptions.h"
#include "framework/levels/prefab_level_database.h"
#include "framework/levels/scene_level_database.h"
#include "platform/runtime/scene_manager.h"
#include "tests/framework/levels/level_fixture.h"

namespace level_testing {
namespace {

using engine::LogLevel;
namespace core = Tovrin::Karrow::Common;

class LevelServiceLocatorTest : public LevelTest {
protected:
    std::vector<std::string> RegisteringLines() const {
        std::vector<std::string> lines;
        for (const auto& entry : engine::Log::Captured())
            if (entry.message.rfind("LevelServiceLocator: Registering", 0) == 0)
                lines.push_back(entry.message);
        return lines;
    }
};

TEST_F(LevelServiceLocatorTest, RegistersTheThreeServicesInBootstrapOrder) {
    // The database stands first, yet registers last: in the second pass.
    Boot({"EventBusConfigModule", "PrefabLevelDatabase", "LevelServiceLocator", "PrefabLevelLoader",
          "ProgressionManager"});
    // The loader and the progression manager register in the first pass in list order, the
    // database in the second, so it comes last although it is listed before the locator.
    EXPECT_EQ(RegisteringLines(),
              (std::vector<std::string>{
                  "LevelServiceLocator: Registering level loader (PrefabLevelLoader)",
                  "LevelServiceLocator: Registering progression manager (ProgressionManager)",
                  "LevelServiceLocator: Registering level database (PrefabLevelDatabase)",
              }));
    EXPECT_EQ(Locator().ActiveLoader(), &Loader());
    EXPECT_EQ(Locator().ActiveDatabase(), &lm::PrefabLevelDatabase::Instance());
    EXPECT_EQ(Locator().ActiveProgressionManager(), &Progression());
}

TEST_F(LevelServiceLocatorTest, SameServiceAgainOnlyWarns) {
    Boot();
    Locator().RegisterActiveLoader(Loader());
    Locator().RegisterActiveDatabase(lm::PrefabLevelDatabase::Instance());
    Locator().RegisterActiveProgressionManager(Progression());
    for (const char* kind : {"level loader", "level database", "progression manager"})
        EXPECT_EQ(Count(LogLevel::Warning, std::string("LevelServiceLocator: The same ") + kind +
                                               " is trying to register itself again. Ignoring."),
                  1)
            << kind;
    // The repeated calls end with the warning, so no further registering line appears.
    EXPECT_EQ(RegisteringLines().size(), 3u);
    EXPECT_EQ(Locator().ActiveLoader(), &Loader());
}

TEST_F(LevelServiceLocatorTest, SecondLevelLoaderEndsTheBootstrap) {
    // SceneLevelLoader is not among the modules the fixture writes files for, so the test supplies
    // its file.
    WriteData("resources/modules/SceneLevelLoader.json", R"({ "type": "SceneLevelLoader" })");
    try {
        Boot({"EventBusConfigModule", "LevelServiceLocator", "PrefabLevelLoader", "SceneLevelLoader",
              "PrefabLevelDatabase", "ProgressionManager"});
        ADD_FAILURE() << "two level loaders must not bootstrap";
    } catch (const core::KarrowCommonException& e) {
        EXPECT_STREQ(
            e.what(),
            "LevelServiceLocator: Multiple level loaders detected! Check the module registry and make sure "
            "there is only one level loader registered.");
    }
    // The first loader keeps its place, and the exception ends the boot before the later modules
    // get their turn.
    EXPECT_EQ(Locator().ActiveLoader(), &Loader());
    EXPECT_EQ(Locator().ActiveProgressionManager(), nullptr);  // listed after the failure
}

TEST_F(LevelServiceLocatorTest, SecondDatabaseAndProgressionManagerAreRefusedToo) {
    Boot();
    // Separate instances, so the locator sees different objects from the ones registered at boot;
    // the same objects would just cause a warning.
    lm::SceneLevelDatabase otherDatabase;
    lm::ProgressionManager otherManager;
    EXPECT_THROW(
        {
            try {
                Locator().RegisterActiveDatabase(otherDatabase);
            } catch (const core::KarrowCommonException& e) {
                EXPECT_STREQ(
                    e.what(),
                    "LevelServiceLocator: Multiple level databases detected! Check the module registry and "
                    "make sure there is only one level database registered.");
                // Thrown on so that EXPECT_THROW sees it: the inner handler checks only the text,
                // and without the rethrow the outer check would fail.
                throw;
            }
        },
        core::KarrowCommonException);
    EXPECT_THROW(
        {
            try {
                Locator().RegisterActiveProgressionManager(otherManager);
            } catch (const core::KarrowCommonException& e) {
                EXPECT_STREQ(
                    e.what(),
                    "LevelServiceLocator: Multiple progression managers detected! Check the module registry "
                    "and make sure there is only one progression manager registered.");
                throw;
            }
        },
        core::KarrowCommonException);
    EXPECT_EQ(Locator().ActiveDatabase(), &lm::PrefabLevelDatabase::Instance());
}

// The loader looks up the locator in its first pass, so the locator has to be listed before it.
// The database can stand earlier because it waits for the second pass.
TEST_F(LevelServiceLocatorTest, LocatorListedAfterTheLoaderFailsTheLoadersFirstPass) {
    try {
        Boot({"EventBusConfigModule", "PrefabLevelLoader", "LevelServiceLocator", "PrefabLevelDatabase",
              "ProgressionManager"});
        ADD_FAILURE() << "the loader needs the locator before it";
    } catch (const core::KarrowCommonException& e) {
        EXPECT_STREQ(
            e.what(),
            "No instances of LevelServiceLocator is registered! Make sure you have an instance registered "
            "on the ModuleRegistry.");
    }
}

TEST_F(LevelServiceLocatorTest, LevelStartEventReadsTheActiveLoader) {
    Boot();
    Loader().LoadFirstLevel();
    Loader().LoadNextLevel();
    const core::LevelStartEvent current = core::LevelStartEvent::CurrentLevel();
    EXPECT_EQ(current.LevelIndex, 1);
    EXPECT_EQ(current.VirtualIndex, 1);
}

TEST_F(LevelServiceLocatorTest, FirstLoadComponentActsAtItsActionTime) {
    struct Case {
        // nullptr leaves actionTime out of the scene file, to test the default, which acts like
        // Start.
        const char* actionTime;
        bool loadedWithTheScene;
    };
    for (const Case& c :
         {Case{nullptr, false}, Case{"Start", false}, Case{"Awake", true}, Case{"OnEnable", true}}) {
        SCOPED_TRACE(c.actionTime ? c.actionTime : "default");
        Boot();
        const std::string field =
            c.actionTime ? std::string(", \"actionTime\": \"") + c.actionTime + "\"" : "";
        WriteData("scenes/Game.scene.json", R"({ "objects": [
            { "name": "FirstLoad", "components": [ { "type": "LoadFirstLevelOnInit")" +
                                                field + R"( } ] },
            { "name": "Track" } ] })");
        engine::SceneManager::Current().LoadSceneImmediate("scenes/Game.scene.json");
        // Awake and OnEnable run inside LoadSceneImmediate, so the level is already loaded here;
        // Start waits for the next frame.
        EXPECT_EQ(Loader().HasFirstLevelOfTheSessionLoaded(), c.loadedWithTheScene);
        Frames(1);
        EXPECT_TRUE(Loader().HasFirstLevelOfTheSessionLoaded());
        EXPECT_EQ(Loader().CurrentLevelIndex(), 0);
        // One load in each case: the frame must not bring a second one.
        EXPECT_EQ(events.completed.size(), 1u);
        NextSession();
    }
}

}  // namespace
}  // namespace level_testing
