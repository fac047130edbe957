/*
 * Loads levels that are whole scenes and checks which scenes are open afterwards. BootScenes
 * writes two small scenes, their database and a loader with the wanted load mode, then boots; each
 * test loads levels and steps a frame before looking at the result. In single mode a new level
 * replaces everything, in additive mode only the previous level goes, and an unknown mode throws
 * on the first load.
 */
#include "framework/levels/scene_level_loader.h"

#include <gtest/gtest.h>

#include "framework/core/exceptions.h"
#include "tests/framework/levels/level_fixture.h"

namespace level_testing {
namespace {

using engine::LogLevel;

class SceneLevelLoaderTest : public LevelTest {
protected:
    // The mode goes into the module file as a bare number, so a test can also pass one that the
    // loader does not know. The tests use 0 for single, 1 for additive and 2 for unknown.
    void BootScenes(int mode) {
        WriteData("scenes/Forest.scene.json", R"({ "objects": [ { "name": "ForestRoot" } ] })");
        WriteData("scenes/Desert.scene.json", R"({ "objects": [ { "name": "DesertRoot" } ] })");
        WriteData("resources/modules/SceneLevelDatabase.json", R"({ "type": "SceneLevelDatabase", "Levels": [
            { "sceneReference": "scenes/Forest.scene.json" }, { "sceneReference": "scenes/Desert.scene.json" } ] })");
        WriteData(
            "resources/modules/SceneLevelLoader.json",
            R"({ "type": "SceneLevelLoader", "LevelLoadMethodAfterCompletion": "Linear", "LevelSceneLoadMode": )" +
                std::to_string(mode) + " }");
        Boot({"EventBusConfigModule", "LevelServiceLocator", "SceneLevelLoader", "SceneLevelDatabase",
              "ProgressionManager"});
    }
    lm::SceneLevelLoader& SceneLoader() { return lm::SceneLevelLoader::Instance(); }
    // Looking up a scene that is not loaded gives an invalid handle, so validity serves as the
    // loaded check.
    bool IsLoaded(const std::string& path) {
        return engine::SceneManager::Current().GetSceneByPath(path).IsValid();
    }
    // The "Test" scene is open before any level is loaded. Whether it survives is what tells the
    // two modes apart.
    bool TestSceneLoaded() { return engine::SceneManager::Current().GetSceneByName("Test").IsValid(); }
};

TEST_F(SceneLevelLoaderTest, SingleModeReplacesEveryScene) {
    BootScenes(0);
    SceneLoader().LoadFirstLevel();
    // No unload call is needed in this mode, since loading the new scene already closes the old
    // ones.
    EXPECT_TRUE(Logged(LogLevel::Info,
                       "SceneLevelLoader (base): Skipping unload because the loader specified it "
                       "doesn't need an unload call."));
    EXPECT_TRUE(Logged(LogLevel::Info, "SceneLevelLoader: Loading scenes/Forest.scene.json"));
    EXPECT_TRUE(Logged(LogLevel::Info, "SceneLevelLoader: Cleaning up"));
    Frames(1);
    EXPECT_TRUE(IsLoaded("scenes/Forest.scene.json"));
    EXPECT_FALSE(TestSceneLoaded());
    EXPECT_TRUE(SceneLoader().CurrentLevelRuntime().IsValid());
    EXPECT_EQ(SceneLoader().CurrentLevelRuntime().name(), "Forest");

    SceneLoader().LoadNextLevel();
    // The scene change is finished only after a frame, so the checks below would be too early
    // without it.
    Frames(1);
    EXPECT_FALSE(IsLoaded("scenes/Forest.scene.json"));
    EXPECT_TRUE(IsLoaded("scenes/Desert.scene.json"));
    EXPECT_EQ(SceneLoader().CurrentLevelInDatabase().Name(), "Desert");
}

TEST_F(SceneLevelLoaderTest, AdditiveModeUnloadsOnlyThePreviousLevel) {
    BootScenes(1);
    SceneLoader().LoadFirstLevel();
    // On the first load there is no previous level, which the index -1 stands for, so there is
    // nothing to unload.
    EXPECT_TRUE(
        Logged(LogLevel::Info, "SceneLevelLoader (base): Skipping unload because previousLevelIndex is -1."));
    Frames(1);
    EXPECT_TRUE(IsLoaded("scenes/Forest.scene.json"));
    EXPECT_TRUE(TestSceneLoaded());

    SceneLoader().LoadNextLevel();
    EXPECT_TRUE(Logged(LogLevel::Info, "SceneLevelLoader: Unloading scenes/Forest.scene.json"));
    EXPECT_TRUE(IsLoaded("scenes/Forest.scene.json"));  // not waited for
    Frames(1);
    EXPECT_FALSE(IsLoaded("scenes/Forest.scene.json"));
    EXPECT_TRUE(IsLoaded("scenes/Desert.scene.json"));
    EXPECT_TRUE(TestSceneLoaded());

    SceneLoader().ReloadCurrentLevel();
    Frames(1);
    EXPECT_TRUE(IsLoaded("scenes/Desert.scene.json"));
    // The two scenes are "Test" and one copy of Desert. A reload that left the old copy open would
    // make three.
    EXPECT_EQ(engine::SceneManager::Current().sceneCount(), 2);
}

TEST_F(SceneLevelLoaderTest, UnknownLoadModeIsOutOfRange) {
    BootScenes(2);
    // Boot accepts the unknown mode, and the error appears only when a level is loaded. The loader
    // must not stay marked as loading after the exception.
    EXPECT_THROW(SceneLoader().LoadFirstLevel(), Tovrin::Karrow::Common::ArgumentOutOfRangeError);
    EXPECT_FALSE(SceneLoader().IsLoading());
}

}  // namespace
}  // namespace level_testing
