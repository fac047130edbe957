// The shipped game scene with its first level, as the app boots it: the level label, the sound
// button with its cross, and the level's three cameras cycled by the space key.
#include <gtest/gtest.h>

#include "app/app.h"
#include "framework/core/module_registry.h"
#include "game/camera_manager.h"
#include "game/level_number_view.h"
#include "game/sound_manager.h"
#include "platform/camera/camera_brain.h"
#include "platform/input/input_injector.h"
#include "platform/input/screen.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/ui_automation.h"
#include "tests/support/engine_fixture.h"

namespace {

// Registers the types and sets the screen size before the bootstrapper runs and the scene loads,
// then lets three frames pass so that a test looks at a scene that is already running.
class GameSceneTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app::RegisterAllTypes();
        engine::Screen::Set(540, 960, 160);
        Tovrin::Karrow::Common::Bootstrapper::Bootstrap();
        engine().scenes().LoadSceneImmediate("scenes/Game.scene.json");
        Frames(3);
    }
};

TEST_F(GameSceneTest, TheStartScreenShowsTheLevelTheSoundSwitchAndTheFollowCamera) {
    auto* label = engine().FindObjectOfType<Tovrin::Game::LevelNumberView>();
    // Stops the test here on null, since the next line dereferences the label.
    ASSERT_TRUE(label && label->levelLabel);
    EXPECT_EQ(label->levelLabel->shownText(), "Level 1");
    ASSERT_NE(engine::UiAutomation::Find("Canvas/StartScreen/StartButton"), nullptr)
        << "the start screen is open";

    auto* sound = engine().FindObjectOfType<Tovrin::Game::SoundManager>();
    ASSERT_TRUE(sound && sound->CrossObj);
    EXPECT_FALSE(sound->CrossObj->activeSelf());
    ASSERT_TRUE(engine::UiAutomation::Click("Canvas/SoundButton"));
    // Click only schedules the press for the next frame and the release for the one after, so the
    // result is read after three frames.
    Frames(3);
    EXPECT_TRUE(sound->CrossObj->activeSelf());
    // The cross was hidden before the click and shows after it, so a stored 1 goes with the
    // crossed-out button.
    EXPECT_EQ(engine::Settings::Store().GetInt("SoundStatus"), 1);

    auto* brain = engine().FindObjectOfType<engine::CameraBrain>();
    auto* cameras = engine().FindObjectOfType<Tovrin::Game::CameraManager>();
    ASSERT_TRUE(brain && cameras);
    ASSERT_EQ(cameras->cameras.size(), 3u);
    // Presses 0, 1, 2 and 3 expect cameras 0, 1, 2 and 0, so the fourth round proves the wrap to
    // the first. The check comes before the key press, and the press of the last round is followed
    // only by the error count.
    for (int press = 0; press <= 3; ++press) {
        EXPECT_EQ(brain->liveCamera(), cameras->cameras[press % 3].Get()) << "after " << press << " presses";
        ASSERT_TRUE(cameras->cameras[press % 3]->follow) << "each camera follows the runner";
        engine::InputInjector::KeyDown(engine::KeyCode::Space);
        engine::InputInjector::KeyUp(engine::KeyCode::Space);
        Frames(2);
    }
    EXPECT_EQ(engine::Log::CapturedCount(engine::LogLevel::Error), 0u);
}

}  // namespace
