// How a run feels on the shipped game scene and levels: the figure idles, runs with footsteps,
// stumbles with a flash, particles and a camera shake when it runs into a block (which tumbles off
// the track and goes) and cheers at the finish; the progress bar follows it; every level gives the
// player something to react to at once; loading the next level cuts the camera behind a fading veil
// instead of flying it through the scenery; and a run sounds, or stays silent with the switch off.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "app/app.h"
#include "framework/core/module_registry.h"
#include "framework/levels/prefab_level_loader.h"
#include "game/feel/fade_out_after_finish.h"
#include "game/feel/knocked_obstacle.h"
#include "game/feel/level_progress_bar.h"
#include "game/feel/level_transition.h"
#include "game/feel/runner_feel.h"
#include "game/input/runner_controller.h"
#include "game/level_number_view.h"
#include "game/menus.h"
#include "platform/audio/audio_backend.h"
#include "platform/camera/camera_brain.h"
#include "platform/input/screen.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/ui_automation.h"
#include "tests/support/engine_fixture.h"
#include "tools/autoplay/autoplayer.h"
#include "tools/autoplay/level_progress.h"

namespace {

namespace lm = Tovrin::Karrow::Common::LevelManagement;
using Tovrin::Game::RunnerFeel;

class GameFeelTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app::RegisterAllTypes();
        engine::Screen::Set(540, 960, 160);
        BeforeTheScene();
        Tovrin::Karrow::Common::Bootstrapper::Bootstrap();
        engine().scenes().LoadSceneImmediate("scenes/Game.scene.json");
        Frames(3);
    }
    virtual void BeforeTheScene() {}
    template <typename T>
    T* InLevel() {
        engine::Ref<engine::GameObject> level = lm::PrefabLevelLoader::Instance().CurrentLevelRuntime();
        return level ? level->template GetComponentInChildren<T>() : nullptr;
    }
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Frames(1);
        return done();
    }
    int Played(const std::string& path) {
        int n = 0;
        for (const auto& p : engine::Audio::Silent()->played()) n += p.path == path;
        return n;
    }
    void Start() {
        // The start button takes presses a moment after the start screen appears.
        const engine::Button* start = Tovrin::Game::TutorialMenu::Instance()->StartGameButton.Get();
        ASSERT_TRUE(start && RunUntil([&] { return start->AcceptsPresses(); }, 1));
        ASSERT_TRUE(engine::UiAutomation::Click("Canvas/StartScreen/StartButton"));
        Frames(3);
    }
};

TEST_F(GameFeelTest, TheFigureRunsStumblesIntoABlockThatTumblesAwayAndCheersAtTheFinish) {
    RunnerFeel* feel = InLevel<RunnerFeel>();
    ASSERT_TRUE(feel && feel->animator);
    engine::Animator& body = *feel->animator;
    Frames(10);
    EXPECT_EQ(body.GetCurrentStateName(), "Idle");
    Start();
    Frames(6);
    EXPECT_EQ(body.GetCurrentStateName(), "Run");
    Frames(60);
    EXPECT_GE(Played("audio/step.clip.json"), 3) << "footfalls of the run cycle";

    // The first block of level 1 stands at x -3: steer into it.
    InLevel<Tovrin::Common::Input::Demo::Drag::RunnerController>()->SetTargetPosInstant({-3, 0, 0});
    auto* bar = InLevel<Tovrin::Game::LevelProgressBar>();
    ASSERT_NE(bar, nullptr);
    const float before = bar->progress();
    ASSERT_TRUE(RunUntil([&] { return feel->hitsTaken() > 0; }, 8));
    EXPECT_GT(bar->progress(), before);
    Frames(1);
    EXPECT_EQ(body.GetCurrentStateName(), "Stumble");
    EXPECT_TRUE(engine::FindObjectOfType<engine::CameraBrain>()->isShaking());
    EXPECT_TRUE(feel->hitBurst->isPlaying());
    EXPECT_EQ(Played("audio/hit.clip.json"), 1);
    Tovrin::Game::KnockedObstacle* block = nullptr;
    for (auto* o : lm::PrefabLevelLoader::Instance()
                       .CurrentLevelRuntime()
                       ->GetComponentsInChildren<Tovrin::Game::KnockedObstacle>())
        if (o->knockedOff()) block = o;
    ASSERT_NE(block, nullptr) << "the block it ran into flies off";
    engine::Ref<engine::GameObject> blockObject(&block->gameObject());
    Frames(60);
    EXPECT_FALSE(blockObject->activeSelf()) << "and is gone";
    EXPECT_EQ(body.GetCurrentStateName(), "Run") << "the stumble runs on";

    InLevel<Tovrin::Common::Input::Demo::Drag::RunnerController>()->SetTargetPosInstant({0, 0, 0});
    // The level badge and the bar leave the top of the screen as the finish nears: the ending's big
    // clock rises into it there.
    auto* top = InLevel<Tovrin::Game::FadeOutAfterFinish>();
    ASSERT_TRUE(top && top->group);
    auto* badge = InLevel<Tovrin::Game::LevelNumberView>();
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->transform().IsChildOf(top->transform()));
    EXPECT_TRUE(bar->transform().IsChildOf(top->transform()));
    ASSERT_TRUE(RunUntil([&] { return bar->distanceToFinish() < 20; }, 60));
    EXPECT_FLOAT_EQ(top->group->alpha(), 1) << "shown on the way";
    ASSERT_TRUE(RunUntil([&] { return bar->progress() == 1.0f; }, 10)) << "the finish line is crossed";
    EXPECT_FLOAT_EQ(top->group->alpha(), 0) << "out of the big clock's way by the finish";
    ASSERT_TRUE(RunUntil([&] { return body.GetCurrentStateName() == "Victory"; }, 5));
    EXPECT_EQ(engine::Log::CapturedCount(engine::LogLevel::Error), 0u);
}

TEST_F(GameFeelTest, LoadingTheNextLevelCutsTheCameraBehindAFadingVeil) {
    auto* brain = engine::FindObjectOfType<engine::CameraBrain>();
    auto* transition = engine::FindObjectOfType<Tovrin::Game::LevelTransition>();
    ASSERT_TRUE(brain && transition && transition->veil);
    Frames(60);
    EXPECT_FLOAT_EQ(transition->veil->alpha(), 0) << "the game scene has faded in";
    Start();
    Frames(120);  // the runner and its camera are well down the first track
    const engine::VirtualCamera* old = brain->liveCamera();
    ASSERT_NE(old, nullptr);

    lm::PrefabLevelLoader::Instance().LoadNextLevel();
    EXPECT_FLOAT_EQ(transition->veil->alpha(), 1);
    for (int frame = 1; frame <= 40; ++frame) {
        Frames(1);
        SCOPED_TRACE("frame " + std::to_string(frame));
        ASSERT_NE(brain->liveCamera(), old);
        ASSERT_FALSE(brain->isBlending());
        const engine::Vector3 shown = brain->transform().position();
        ASSERT_LT((shown - brain->liveCamera()->transform().position()).Magnitude(), 1e-3f);
    }
    EXPECT_FLOAT_EQ(transition->veil->alpha(), 0);
}

TEST_F(GameFeelTest, ARunSoundsItsStartShotsHitsPowerUpsClocksAndFinish) {
    tools::autoplay::Autoplayer::Install(engine());
    tools::autoplay::LevelProgress& progress = tools::autoplay::LevelProgress::Install(engine::Engine::Get(), 1);
    ASSERT_TRUE(RunUntil([&] { return progress.limitReached(); }, 90));
    EXPECT_EQ(Played("audio/start.clip.json"), 1);
    EXPECT_GE(Played("audio/click.clip.json"), 1);
    EXPECT_GE(Played("audio/shot.clip.json"), 20) << "the gun fires about four times a second";
    EXPECT_GE(Played("audio/bullet_hit.clip.json"), 5);
    EXPECT_GE(Played("audio/level_up.clip.json"), 1) << "a door levels the gun up";
    EXPECT_GE(Played("audio/clock_complete.clip.json"), 1) << "a clock is shot open";
    EXPECT_EQ(Played("audio/finish.clip.json"), 1);
    EXPECT_GE(Played("audio/step.clip.json"), 40);
}

TEST_F(GameFeelTest, EveryLevelGivesSomethingToReactToWithinTwoSecondsOfStart) {
    auto& loader = lm::PrefabLevelLoader::Instance();
    const int levels = loader.GetLevelDatabase().LevelCount();
    ASSERT_GE(levels, 12);
    for (int level = 0; level < levels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        if (level > 0) {
            loader.LoadLevelWithIndex(level);
            ASSERT_TRUE(RunUntil([&] { return !loader.IsLoading(); }, 5));
            Frames(30);
        }
        const int hitsBefore = Played("audio/bullet_hit.clip.json");
        Start();
        // A gate or clock the gun strikes answers at once (it swells, its count drops), and so
        // does a block the runner meets.
        RunUntil([&] { return Played("audio/bullet_hit.clip.json") > hitsBefore; }, 2);
        EXPECT_GT(Played("audio/bullet_hit.clip.json"), hitsBefore)
            << "nothing answers in the first two seconds";
    }
}

class MutedGameFeelTest : public GameFeelTest {
protected:
    void BeforeTheScene() override { engine::Settings::Store().SetInt("SoundStatus", 1); }
};

TEST_F(MutedGameFeelTest, WithTheSoundSwitchedOffEverySourceOfARunPlaysMuted) {
    tools::autoplay::Autoplayer::Install(engine());
    tools::autoplay::LevelProgress& progress = tools::autoplay::LevelProgress::Install(engine::Engine::Get(), 1);
    ASSERT_TRUE(RunUntil([&] { return progress.limitReached(); }, 90));
    Frames(60);

    const engine::SilentAudioBackend& audio = *engine::Audio::Silent();
    std::set<std::string> sounded;
    for (const auto& p : audio.played()) {
        sounded.insert(p.path);
        EXPECT_EQ(p.masterVolume, 0) << p.path << " started audible";
    }
    EXPECT_EQ(audio.masterVolume(), 0);
    // The music loop, the buttons, the run, the gun, the gates, the finish, the ending and its coins.
    for (const char* clip : {"music", "click", "start", "step", "shot", "bullet_hit", "level_up",
                             "clock_complete", "finish", "ending", "coin"})
        EXPECT_TRUE(sounded.count("audio/" + std::string(clip) + ".clip.json")) << clip << " never played";

    ASSERT_TRUE(engine::UiAutomation::Click("Canvas/SoundButton"));
    Frames(2);
    EXPECT_EQ(audio.masterVolume(), 1) << "switched on, the music still looping is heard";
    EXPECT_EQ(engine::Settings::Store().GetInt("SoundStatus"), 0);
}

}  // namespace
