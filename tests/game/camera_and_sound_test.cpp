/*
 * Plays the game scene to check the sound switch and the camera switch from the player's side.
 * Sound tests set a stored value before the scene loads, tap the button and compare the stored
 * number, the cross on the button and the listener's volume. Camera tests press a key or call the
 * manager, then compare the priorities with the camera that the brain has live. The helpers look
 * objects up anew on each call, so they need a loaded scene.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/camera_manager.h"
#include "platform/audio/audio_listener.h"
#include "platform/camera/camera_brain.h"
#include "platform/input/input_injector.h"
#include "platform/runtime/engine.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/ui_automation.h"
#include "tests/game/run_fixture.h"

namespace game_testing {
namespace {

class CameraAndSoundTest : public RunTest {
protected:
    void SetUp() override { RunTest::SetUp(); }
    Tovrin::Game::CameraManager& Cameras() {
        return *engine::FindObjectOfType<Tovrin::Game::CameraManager>();
    }
    std::vector<int> Priorities() {
        std::vector<int> priorities;
        for (const auto& camera : Cameras().cameras) priorities.push_back(camera->priority());
        return priorities;
    }
    std::string LiveCamera() {
        engine::VirtualCamera* live = engine::FindObjectOfType<engine::CameraBrain>()->liveCamera();
        return live ? live->gameObject().name() : "none";
    }
    // The release gets a frame of its own, so that the next call counts as a new press and not as
    // a key still held.
    void PressSpace() {
        engine::InputInjector::KeyDown(engine::KeyCode::Space);
        Frames(1);
        engine::InputInjector::KeyUp(engine::KeyCode::Space);
        Frames(1);
    }
    bool CrossShown() { return engine::UiAutomation::Find("Canvas/SoundButton/Cross") != nullptr; }
    // An empty result means that the key was never written, which a plain read with a default
    // could not tell apart from a stored 0.
    std::optional<int> StoredSoundStatus() {
        engine::SettingsStore& store = engine::Settings::Store();
        if (!store.HasKey("SoundStatus")) return std::nullopt;
        return store.GetInt("SoundStatus");
    }
};

TEST_F(CameraAndSoundTest, SoundSwitchIsStoredAndShown) {
    struct Case {
        std::optional<int> stored;  // before the run; none for a fresh install
        bool onAtStart;
        std::vector<int> storedAfterEachTap;
    };
    // The stored number means muted when it is 1. A fresh install starts with sound on, so its
    // first tap stores 1 and its second stores 0.
    const Case cases[] = {
        {std::nullopt, true, {1, 0}},
        {2, true, {1}},  // anything but 1 counts as on
        {1, false, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "fresh");
        // Each case needs an untouched run, so the fixture is taken down and set up again inside
        // the loop. The stored value has to be in place before the scene loads, because the
        // starting state depends on it.
        TearDown();
        SetUp();
        if (c.stored) engine::Settings::Store().SetInt("SoundStatus", *c.stored);
        LoadGameScene();
        Frames(1);
        bool on = c.onAtStart;
        EXPECT_EQ(CrossShown(), !on);
        EXPECT_EQ(engine::AudioListener::volume(), on ? 1.0f : 0.0f);
        for (int expected : c.storedAfterEachTap) {
            Click("Canvas/SoundButton");
            on = !on;
            EXPECT_EQ(StoredSoundStatus(), expected);
            EXPECT_EQ(CrossShown(), !on);
            EXPECT_EQ(engine::AudioListener::volume(), on ? 1.0f : 0.0f);
        }
    }
}

TEST_F(CameraAndSoundTest, SpaceCyclesThroughTheThreeCameras) {
    LoadGameScene();
    Frames(1);
    // The active camera has priority 10 and the others 0. The list order is Follow, Overview,
    // Side.
    EXPECT_EQ(Priorities(), (std::vector<int>{10, 0, 0}));
    EXPECT_TRUE(engine::UiAutomation::Find("Cameras/Overview")) << "every camera's object is switched on";
    EXPECT_EQ(LiveCamera(), "Follow");

    const char* live[] = {"Overview", "Side", "Follow"};
    const std::vector<int> priorities[] = {{0, 10, 0}, {0, 0, 10}, {10, 0, 0}};
    for (int press = 0; press < 3; ++press) {
        PressSpace();
        // The index wraps around: the three presses give 1, 2 and then 0.
        EXPECT_EQ(Cameras().activeCameraIndex, (press + 1) % 3);
        EXPECT_EQ(Priorities(), priorities[press]) << "press " << press + 1;
        EXPECT_EQ(LiveCamera(), live[press]) << "press " << press + 1;
    }

    engine::InputInjector::KeyDown(engine::KeyCode::Space);
    // If a held key switched on each frame, three frames would go full circle back to {10, 0, 0}.
    // The expected {0, 10, 0} rules that out.
    Frames(3);  // held down: one switch only
    EXPECT_EQ(Priorities(), (std::vector<int>{0, 10, 0}));
}

TEST_F(CameraAndSoundTest, SwitchingToACameraKeepsTheCyclePosition) {
    LoadGameScene();
    Frames(1);
    Cameras().SwitchToCamera(*Cameras().cameras[2]);
    EXPECT_EQ(Priorities(), (std::vector<int>{0, 0, 10}));
    // Choosing a camera directly raises its priority but leaves the index at 0. The next step
    // therefore goes to 1, and not from 2 round to 0.
    EXPECT_EQ(Cameras().activeCameraIndex, 0);
    Cameras().SwitchToNextCamera();
    EXPECT_EQ(Cameras().activeCameraIndex, 1);
    EXPECT_EQ(Cameras().cameras[1]->priority(), 10);
}

}  // namespace
}  // namespace game_testing
