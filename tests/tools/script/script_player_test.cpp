// Scripts played into the real game: a UI click by path starts the level, a drag steers the runner,
// a key reaches the game, waits by frames and seconds pace it, and a click on nothing stops it.
#include <gtest/gtest.h>

#include "framework/core/module_registry.h"
#include "framework/core/register_types.h"
#include "framework/flow/menu_manager.h"
#include "framework/flow/register_types.h"
#include "framework/levels/prefab_level_loader.h"
#include "framework/levels/register_types.h"
#include "game/camera_manager.h"
#include "game/input/runner_controller.h"
#include "game/menus.h"
#include "game/register_types.h"
#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "tests/support/engine_fixture.h"
#include "upgrades/register_types.h"
#include "tools/script/script_player.h"

namespace tools::script {
namespace {

namespace lm = Tovrin::Karrow::Common::LevelManagement;

// Runs scripts against the real game scene, one engine frame at a time, and looks at the game
// itself to see what they did. The set-up registers the types, fixes the screen at 540 by 960,
// bootstraps, loads the scene and lets a frame pass so that the level exists. A test then installs
// a player for its script and advances the frames, checking between the steps. The frame counts
// leave some slack around the script's own times, so a change in pacing can move a check to the
// wrong side of an event.
class ScriptPlayerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tovrin::Karrow::Common::RegisterFrameworkCoreTypes();
        Tovrin::Karrow::Common::RegisterFlowTypes();
        lm::RegisterLevelTypes();
        Tovrin::Game::RegisterGameTypes();
        Tovrin::Karrow::UpgradeSystem::RegisterUpgradeTypes();
        engine::Screen::Set(540, 960, 160);
        Tovrin::Karrow::Common::Bootstrapper::Bootstrap();
        engine().scenes().LoadSceneImmediate("scenes/Game.scene.json");
        Frames(1);  // the first level loads
    }

    // Parses the text and hands the commands over to a newly installed player, which plays as
    // frames go by; nothing has happened yet on return. The name test.txt is what the player's log
    // messages begin with.
    ScriptPlayer& Play(const std::string& text) {
        auto parsed = ParseInputScript(text, "test.txt");
        EXPECT_EQ(parsed.error, "");
        return ScriptPlayer::Install(engine(), std::move(parsed.script));
    }
    // Searches the loaded level only, not the whole scene, and gives null if there is no level or
    // it has no such component.
    template <typename T>
    T* InLevel() {
        engine::Ref<engine::GameObject> level = lm::PrefabLevelLoader::Instance().CurrentLevelRuntime();
        return level ? level->template GetComponentInChildren<T>() : nullptr;
    }
    // The run counts as started once the always-open menu is the active one. Without a menu
    // manager the answer is no.
    static bool InRunScreen() {
        auto* menus = Tovrin::Karrow::Common::MenuManager::Instance();
        return menus && menus->ActiveMenu() == Tovrin::Game::AlwaysOpenMenu::Instance();
    }
};

TEST_F(ScriptPlayerTest, AClickByPathStartsTheLevelAndADragSteersTheRunner) {
    ScriptPlayer& player = Play(
        "wait 30\n"
        "click Canvas/StartScreen/StartButton\n"
        "wait 10\n"
        "drag 50% 70% 75% 70% 10\n"
        "wait 1s\n");
    auto* runner = InLevel<Tovrin::Common::Input::Demo::Drag::RunnerController>();
    ASSERT_NE(runner, nullptr);
    // Taken before any frame is played, so the drag is measured from where the runner started.
    const float startX = runner->transform().localPosition().x;

    Frames(30);
    EXPECT_FALSE(InRunScreen()) << "the click waits its 30 frames";
    // The wait is over after 30 frames, and 5 more leave time for the click to take effect.
    Frames(5);
    EXPECT_TRUE(InRunScreen());
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "Clicked"));
    // 65 frames have now passed. The waits of 30 and 10 and the drag of 10 take about 50, so the
    // drag is done and the script is inside its last wait of a second.
    Frames(30);
    // A quarter of a 540 px screen at 160 dpi is 0.84 inch: the target is well to the right.
    EXPECT_GT(runner->transform().localPosition().x, startX + 2.0f);
    EXPECT_FALSE(player.finished());
    // This brings the total to 125 frames, more than the roughly 50 before the last wait plus 60
    // for the second itself.
    Frames(60);
    EXPECT_TRUE(player.finished());
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "script test.txt: played to the end"));
}

TEST_F(ScriptPlayerTest, AKeyReachesTheGame) {
    auto* cameras = InLevel<Tovrin::Game::CameraManager>();
    ASSERT_NE(cameras, nullptr);
    // The key switches the active camera, so a changed index shows that the game saw the key
    // press; which camera comes next does not matter here.
    const int before = cameras->activeCameraIndex;
    Play("wait 5\nkey Space\n");
    Frames(10);
    EXPECT_NE(cameras->activeCameraIndex, before);
}

TEST_F(ScriptPlayerTest, AClickOnNothingWaitsThenStopsTheScriptWithAnError) {
    ScriptPlayer& player = Play("click Canvas/NoSuchButton\nclick Canvas/StartScreen/StartButton\n");
    // 240 frames are 4 seconds, still within the 5 that a click waits for its target. The 70
    // frames after that bring it to 310, just past the limit of 300.
    Frames(60 * 4);
    EXPECT_FALSE(player.finished()) << "it waits for the object to appear";
    Frames(70);
    EXPECT_TRUE(player.finished());
    EXPECT_TRUE(player.failed());
    EXPECT_TRUE(Logged(engine::LogLevel::Error,
                       "script test.txt line 1: no clickable object at \"Canvas/NoSuchButton\" after 5 s"));
    // The second line names a button that does exist, so the run screen would open if the player
    // went on after the error.
    Frames(5);
    EXPECT_FALSE(InRunScreen()) << "the rest of the script is not played";
}

TEST_F(ScriptPlayerTest, APointPastTheScreenStopsTheScriptWithAnErrorAndLeavesNoFingerDown) {
    // The parser accepts these points because it does not know the screen's size; only the player
    // can refuse them. In the second case the start of the drag is fine and its end is half a
    // pixel too low.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"tap 541 20\n", "script test.txt line 1: the point 541 20 is off the 540x960 screen"},
        {"wait 1\ndrag 50% 50% 270 960.5\n", "script test.txt line 2: the point 270 960.5 is off the 540x960 screen"},
    };
    for (const auto& c : cases) {
        ScriptPlayer& player = Play(c.text);
        Frames(5);
        EXPECT_TRUE(player.finished() && player.failed()) << c.text;
        EXPECT_TRUE(Logged(engine::LogLevel::Error, c.error)) << c.text;
        // A finger left down would carry over into whatever is played next, so a stopped script
        // must not leave a touch behind.
        EXPECT_EQ(engine::Input::touchCount(), 0) << c.text;
    }
    // The bounds include the full width and height: 540 is accepted where 541 was refused.
    ScriptPlayer& edge = Play("tap 540 960\n");
    Frames(5);
    EXPECT_FALSE(edge.failed()) << "the screen's far corner is on it";
}

}  // namespace
}  // namespace tools::script
