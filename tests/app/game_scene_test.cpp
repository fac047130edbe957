// The shipped game scene with its first level, as the app boots it: the level label, the sound
// button with its cross, and the level's three cameras cycled by the space key.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/app.h"
#include "framework/core/module_registry.h"
#include "game/camera_manager.h"
#include "game/level_number_view.h"
#include "game/menus.h"
#include "game/sound_manager.h"
#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/sound_bank.h"
#include "platform/camera/camera_brain.h"
#include "platform/data/assets.h"
#include "platform/data/data_root.h"
#include "platform/input/input_injector.h"
#include "platform/input/screen.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/ui_automation.h"
#include "tests/support/engine_fixture.h"

namespace {

class GameSceneTest : public testing_support::EngineTest {
protected:
    // The order matters: types are registered and the screen size is set before the scene loads,
    // and the modules are booted before it too. The three frames let the scene settle before a
    // test looks at it.
    void SetUp() override {
        EngineTest::SetUp();
        app::RegisterAllTypes();
        engine::Screen::Set(540, 960, 160);
        Tovrin::Karrow::Common::Bootstrapper::Bootstrap();
        engine().scenes().LoadSceneImmediate("scenes/Game.scene.json");
        Frames(3);
    }
};

// Walks one session in order, each step starting from the state the last one left: label and start
// screen, then the sound switch, then the cameras.
TEST_F(GameSceneTest, TheStartScreenShowsTheLevelTheSoundSwitchAndTheFollowCamera) {
    auto* label = engine().FindObjectOfType<Tovrin::Game::LevelNumberView>();
    ASSERT_TRUE(label && label->levelLabel);
    EXPECT_EQ(label->levelLabel->shownText(), "Level 1");
    ASSERT_NE(engine::UiAutomation::Find("Canvas/StartScreen/StartButton"), nullptr)
        << "the start screen is open";

    auto* sound = engine().FindObjectOfType<Tovrin::Game::SoundManager>();
    ASSERT_TRUE(sound && sound->CrossObj);
    // The cross marks sound as off, so it starts hidden and one click shows it.
    EXPECT_FALSE(sound->CrossObj->activeSelf());
    ASSERT_TRUE(engine::UiAutomation::Click("Canvas/SoundButton"));
    Frames(3);
    EXPECT_TRUE(sound->CrossObj->activeSelf());
    // The stored value runs opposite to what the name suggests: 1 means the sound is off.
    EXPECT_EQ(engine::Settings::Store().GetInt("SoundStatus"), 1);

    auto* brain = engine().FindObjectOfType<engine::CameraBrain>();
    auto* cameras = engine().FindObjectOfType<Tovrin::Game::CameraManager>();
    ASSERT_TRUE(brain && cameras);
    ASSERT_EQ(cameras->cameras.size(), 3u);
    // Checks before each key press, so round 0 sees the starting camera. Round 3 expects index 3 %
    // 3 = 0, which proves that the cycle wraps round to the first.
    for (int press = 0; press <= 3; ++press) {
        EXPECT_EQ(brain->liveCamera(), cameras->cameras[press % 3].Get()) << "after " << press << " presses";
        ASSERT_TRUE(cameras->cameras[press % 3]->follow) << "each camera follows the runner";
        // Down and up are both injected before any frame runs, so a tap shorter than a frame still
        // has to count as a press.
        engine::InputInjector::KeyDown(engine::KeyCode::Space);
        engine::InputInjector::KeyUp(engine::KeyCode::Space);
        Frames(2);
    }
    EXPECT_EQ(engine::Log::CapturedCount(engine::LogLevel::Error), 0u);
}

TEST_F(GameSceneTest, TheMusicAndClickSoundsPlayAndTheSoundSwitchMutesEverySource) {
    engine::SilentAudioBackend& audio = *engine::Audio::Silent();
    // Counts over the backend's whole record, so the numbers asserted below add up through the
    // test and are not per step.
    auto played = [&](const std::string& path) {
        int n = 0;
        for (const auto& p : audio.played()) n += p.path == path;
        return n;
    };
    EXPECT_EQ(played("audio/music.clip.json"), 1) << "the music loop starts with the scene";
    EXPECT_EQ(audio.masterVolume(), 1);

    ASSERT_TRUE(engine::UiAutomation::Click("Canvas/SoundButton"));  // off
    Frames(3);
    EXPECT_EQ(played("audio/click.clip.json"), 1) << "a button clicks";
    EXPECT_EQ(audio.masterVolume(), 0) << "every voice, the music included, is scaled by the listener";
    // The start button takes presses a moment after the start screen appears.
    const engine::Button* start = Tovrin::Game::TutorialMenu::Instance()->StartGameButton.Get();
    // Stops after 60 frames at most, so a button that never becomes ready can't hang the test.
    for (int frame = 0; frame < 60 && !start->AcceptsPresses(); ++frame) Frames(1);
    ASSERT_TRUE(engine::UiAutomation::Click("Canvas/StartScreen/StartButton"));
    Frames(3);
    // Two clicks so far: the sound button and the start button. Being an ASSERT, it also
    // guarantees that the record isn't empty when back() reads it.
    ASSERT_EQ(played("audio/click.clip.json"), 2);
    // The click counts as played even when muted; what shows the mute is the master volume
    // recorded with it.
    EXPECT_EQ(audio.played().back().masterVolume, 0) << "sounds started while off start muted";
    ASSERT_TRUE(engine::UiAutomation::Click("Canvas/SoundButton"));  // on again
    Frames(3);
    EXPECT_EQ(audio.masterVolume(), 1);
}

// Goes through the folder rather than a fixed list, so a newly added clip is checked without
// touching the test.
TEST_F(GameSceneTest, EveryShippedSoundRendersFromItsPatch) {
    const std::filesystem::path folder = engine::DataRoot::Resolve("audio");
    int clips = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Other files in the folder are passed over and don't count towards the total.
        if (!name.ends_with(".clip.json")) continue;
        SCOPED_TRACE(name);
        auto* clip = engine::Assets::Load<engine::AudioClip>("audio/" + name);
        ASSERT_NE(clip, nullptr);
        const engine::RenderedSound* sound = engine::SoundBank::Find("audio/" + name);
        ASSERT_NE(sound, nullptr);
        // The bounds catch a clip that renders to almost nothing or runs on far too long.
        EXPECT_GT(clip->length, 0.02f);
        EXPECT_LT(clip->length, 10.0f);
        int peak = 0;
        // Samples are widened to int before abs, as the magnitude of -32768 doesn't fit in an
        // int16_t. The threshold of 3000 is about 9% of full scale.
        for (int16_t s : sound->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 3000) << "audible";
        ++clips;
    }
    // Without a minimum, an empty folder would pass, since the loop would check nothing.
    EXPECT_GE(clips, 11);
}

}  // namespace
