// The presenter system in a real (hidden) window: SDL input events reach UI buttons through the
// pump, F12 saves a screenshot, the developer keys work only in development builds, a capture
// lands on its frame, losing focus pauses the sound, a machine without a sound device says so once
// and plays silently, and closing the window asks the app to quit. Needs a display: plain test
// runs skip it, and the presenter_system_xvfb test runs it under a virtual X server.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <SDL.h>

#include "platform/audio/audio_backend.h"
#include "platform/core/app_facts.h"
#include "platform/input/input_injector.h"
#include "platform/input/screen.h"
#include "platform/scene/game_object.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/presenter_system.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_builder.h"
#include "source_paths.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::KeyCode;
using engine::sdl::PresenterSystem;

// Opens a hidden window for each test, hands its presenter to a PresenterSystem inside the engine,
// and puts one button on a canvas. A test queues SDL events or calls the system directly, steps
// the engine with Frames, then reads the outcome from `system`, `clicks` or the files in `folder`.
class PresenterSystemTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A skip only leaves SetUp: googletest still runs TearDown, so the base has to be set up
        // before this check.
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "needs a display; presenter_system_xvfb runs it under Xvfb";
        // The process id keeps parallel runs apart. Anything left under the same name is deleted
        // because the tests count the pictures in here.
        folder = fs::temp_directory_path() / ("clockrun_presenter_system_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        engine::sdl::PresenterConfig config;
        config.hidden = true;
        config.vsync = false;
        config.samples = 0;
        config.shadowMapSize = 256;
        config.dataDir = CLOCKRUN_SOURCE_DATA_DIR;
        auto presenter = std::make_unique<engine::sdl::Presenter>();
        std::string error;
        ASSERT_TRUE(presenter->Open(config, &error)) << error;
        engine::sdl::PresenterSystemOptions options;
        options.screenshotFolder = folder.string();
        // Sound is off unless ChooseSound turns it on, so that call stays between this default and
        // the construction of the system, which takes the options.
        options.audio = false;
        ChooseSound(options);
        // Ownership moves from the test to the system and from there to the engine; `system` is
        // only a borrowed pointer.
        system = &engine().AddSystem(std::make_unique<PresenterSystem>(std::move(presenter), options));

        engine::GameObject& canvas = engine::ui::CreateCanvas("Canvas");
        // Canvas units are half a pixel in this window: 500 up from the middle is 250 pixels, so
        // the centre lies at y = 480 - 250 = 230, where the click test aims.
        engine::GameObject& button = engine::ui::CreateElement("Button", canvas.transform(), {0.5f, 0.5f},
                                                               {0.5f, 0.5f}, {0, 500}, {400, 200});
        button.AddComponent<engine::Image>();
        button.AddComponent<engine::Button>().onClick.AddListener([this] { ++clicks; });
    }
    void TearDown() override {
        EngineTest::TearDown();
        fs::remove_all(folder);
    }
    // Runs within SetUp, not a constructor, so a derived fixture's override is reached. It is the
    // last chance to change options or the environment before the system exists.
    virtual void ChooseSound(engine::sdl::PresenterSystemOptions&) {}

    // SDL copies the event into its queue, so the address of this by-value parameter is enough.
    // Nothing reacts until a later frame pumps the queue.
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
    // SDL_Event is a union, so only the member that belongs to the type is filled. Every type
    // except motion is sent as the left button.
    static void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
        }
        Push(e);
    }
    // Queues the press and the release together, so one pump sees both and the key must count
    // although it is already up again. Only the keycode is set; the scancode stays 0.
    static void Key(SDL_Keycode key) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.key.keysym.sym = key;
            Push(e);
        }
    }
    // Iterating a folder that does not exist would throw, and SetUp has deleted it, so a missing
    // folder counts as 0. Each comparison adds 0 or 1.
    int Screenshots() const {
        int n = 0;
        if (fs::exists(folder))
            for (const auto& entry : fs::directory_iterator(folder)) n += entry.path().extension() == ".png";
        return n;
    }

    PresenterSystem* system = nullptr;
    fs::path folder;
    int clicks = 0;
};

TEST_F(PresenterSystemTest, WindowClicksPressUiButtonsAndTheScreenIsTheDrawable) {
    EXPECT_EQ(engine::Screen::width(), 540);
    EXPECT_EQ(engine::Screen::height(), 960);
    // The button's centre from the window's top left (see window_input_test).
    Mouse(SDL_MOUSEMOTION, 270, 230);
    Mouse(SDL_MOUSEBUTTONDOWN, 270, 230);
    Mouse(SDL_MOUSEBUTTONUP, 270, 230);
    // Motion, press and release are all still queued here, and together they must make exactly one
    // click.
    Frames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(system->lastFrame().ui.empty()) << "the button was drawn";
    EXPECT_GT(system->presenter().LastStats().drawCalls, 0);
}

TEST_F(PresenterSystemTest, F12SavesAScreenshotAndTheToolKeysNeedADevelopmentBuild) {
    engine::AppFacts::SetDevelopmentBuild(false);
    Key(SDLK_F12);
    Key(SDLK_F3);
    Key(SDLK_F1);
    Frames(2);
    EXPECT_EQ(Screenshots(), 1);
    EXPECT_FALSE(system->overlayVisible());
    EXPECT_FALSE(system->inspectorVisible());

    engine::AppFacts::SetDevelopmentBuild(true);
    Key(SDLK_F3);
    Key(SDLK_F1);
    Frames(3);  // the tool windows draw too
    EXPECT_TRUE(system->overlayVisible());
    EXPECT_TRUE(system->inspectorVisible());
    EXPECT_GT(system->overlay().averageFrameMs(), 0);

    // Keys pressed through the engine's input, as a script presses them, work the same, once each.
    // Held for some frames, each key still counts as one press.
    for (const KeyCode key : {KeyCode::F3, KeyCode::F1, KeyCode::F12}) engine::InputInjector::KeyDown(key);
    // The picture count is what tells one press from three: three flips would also leave the tool
    // windows off, but F12 would then have saved 1 + 3 pictures instead of 1 + 1.
    Frames(3);
    for (const KeyCode key : {KeyCode::F3, KeyCode::F1, KeyCode::F12}) engine::InputInjector::KeyUp(key);
    Frames(2);
    EXPECT_FALSE(system->overlayVisible());
    EXPECT_FALSE(system->inspectorVisible());
    EXPECT_EQ(Screenshots(), 2);
}

TEST_F(PresenterSystemTest, ACaptureLandsOnItsFrameAndClosingAsksToQuit) {
    const fs::path picture = folder / "at3.png";
    // The third frame takes the picture: still pending after two, saved after one more. The test
    // never creates the folder itself.
    system->CaptureAtFrame(picture.string(), 3);
    Frames(2);
    EXPECT_EQ(system->capture(), PresenterSystem::Capture::Pending);
    Frames(1);
    EXPECT_EQ(system->capture(), PresenterSystem::Capture::Saved);
    EXPECT_TRUE(fs::exists(picture));

    EXPECT_FALSE(system->quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Frames(1);
    EXPECT_TRUE(system->quitRequested());
}

TEST_F(PresenterSystemTest, LosingFocusPausesTheSoundUntilTheWindowIsBack) {
    // SDL reads this variable when audio is initialised, so it has to be set before Open.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto mixer = engine::sdl::SdlAudioBackend::Open(&error);
    ASSERT_TRUE(mixer) << error;
    // The backend is about to move into engine::Audio. This reference serves only while it is
    // installed there, so it is not used after the final SetBackend(nullptr).
    const engine::sdl::SdlAudioBackend& sound = *mixer;
    engine::Audio::SetBackend(std::move(mixer));

    engine::sdl::WindowSignals signals;
    signals.focused = false;
    // The signals are handed over directly, since a hidden window gets no real focus changes.
    system->Handle(signals);
    EXPECT_TRUE(sound.paused());
    signals.focused = true;
    system->Handle(signals);
    EXPECT_FALSE(sound.paused());
    engine::Audio::SetBackend(nullptr);
}

class NoSoundDeviceTest : public PresenterSystemTest {
protected:
    void ChooseSound(engine::sdl::PresenterSystemOptions& options) override {
        setenv("SDL_AUDIODRIVER", "no-such-device", 1);
        options.audio = true;
    }
    void TearDown() override {
        // The variable belongs to the whole process, so it is cleared for the tests that follow.
        unsetenv("SDL_AUDIODRIVER");
        PresenterSystemTest::TearDown();
    }
};

TEST_F(NoSoundDeviceTest, TheGameSaysSoOnceAndPlaysSilently) {
    // Exactly one warning is captured, so both texts checked below have to come from that same
    // message.
    EXPECT_EQ(engine::Log::CapturedCount(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "audio: no sound device ("));
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "the game plays silently"));
    engine::SilentAudioBackend* silent = engine::Audio::Silent();
    ASSERT_NE(silent, nullptr) << "the silent backend stays";
    for (int i = 0; i < 3; ++i) silent->PlayClip("audio/click.clip.json", 1, false);
    Frames(3);
    EXPECT_EQ(silent->played().size(), 3u);
    EXPECT_EQ(engine::Log::CapturedCount(engine::LogLevel::Warning), 1u) << "playing says nothing more";
    EXPECT_EQ(engine::Log::CapturedCount(engine::LogLevel::Error), 0u);
}

}  // namespace
