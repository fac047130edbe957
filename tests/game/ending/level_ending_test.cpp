// A level's ending in the run: the level's coins on the ending screen, and a level without a big
// clock reported as a data error when it loads and still ended by its finish line.
#include <gtest/gtest.h>

#include "framework/core/event_bus.h"
#include "game/ending/ending_clock_manager_script.h"
#include "game/ending/level_coins_counter.h"
#include "game/ending/level_ending_check.h"
#include "game/finish_line.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "tests/game/run_fixture.h"

namespace game_testing {
namespace {

using engine::LogLevel;
using Tovrin::Karrow::Common::EventBus;

struct FinishCount {
    int n = 0;
    void On(engine::Object*, const Tovrin::Game::GameFinishEvent&) { ++n; }
};

class LevelEndingTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        // Level 1 ends at a big clock with a one-second countdown; levels 0 and 2 have none.
        WriteData("levels/Level1.prefab.json", R"({ "root": { "name": "Level1", "components": [
            { "type": "StateMachine", "states": ["tutorial", "gameplay", "ending"] },
            { "type": "TutorialState", "id": "tutorial" }, { "type": "GameplayState", "id": "gameplay" },
            { "type": "EndingState", "id": "ending" },
            { "type": "States", "tutorialState": "tutorial", "gameplayState": "gameplay", "endingState": "ending" } ],
          "children": [
            { "name": "FinishLine", "components": [ { "type": "BoxCollider", "isTrigger": true }, { "type": "FinishLine" } ],
              "children": [ { "name": "Ending", "components": [
                  { "type": "EndingClockManagerScript", "countdownTimer": 1 } ] } ] } ] } })");
        // Comes after the level data is written, so Level1 is in place before anything can load
        // it.
        LoadGameScene();
        engine::GameObject& levels = engine::GameObject::Create("Levels");
        // Both components and the text they need exist before LoadFirstLevel, so they are there
        // for the load of level 0, whose data error the first test looks for.
        check = &levels.AddComponent<Tovrin::Game::LevelEndingCheck>();
        counter = &levels.AddComponent<Tovrin::Game::LevelCoinsCounter>();
        counter->coinsText =
            &engine::ui::CreateStretched("Amount", engine::ui::CreateCanvas("Hud").transform())
                 .AddComponent<engine::Text>();
        counter->coinsText->SetRaycastTarget(false);
        EventBus<Tovrin::Game::GameFinishEvent>::AddListener({&finishes, &FinishCount::On});
        Loader().LoadFirstLevel();
        Frames(1);
    }
    void TearDown() override {
        // Removed with the same object and method pair that was added. The counter is a member of
        // this fixture, so a listener left behind would point to a destroyed object.
        EventBus<Tovrin::Game::GameFinishEvent>::RemoveListener({&finishes, &FinishCount::On});
        RunTest::TearDown();
    }
    void Cross() {
        // Calls the finish line directly instead of moving a runner into its trigger. The extra
        // frame is needed because a level without a clock finishes only in the frame after.
        Level().GetComponentInChildren<Tovrin::Game::FinishLine>()->Interact();
        Frames(1);
    }
    void PlayNextLevel() {
        // SetUp leaves level 0 loaded, so the next one is Level1 with its one-second clock.
        Loader().LoadNextLevel();
        Frames(2);
        Click("Canvas/StartScreen/StartButton");
    }

    Tovrin::Game::LevelEndingCheck* check = nullptr;
    Tovrin::Game::LevelCoinsCounter* counter = nullptr;
    FinishCount finishes;
};

TEST_F(LevelEndingTest, ALevelWithoutABigClockIsADataErrorNamingItAndEndsAtItsFinishLineOnce) {
    EXPECT_TRUE(Logged(LogLevel::Error, "LevelEndingCheck: data error in level Level0: no active big clock"));
    EXPECT_TRUE(check->endsAtFinishLine());
    Click("Canvas/StartScreen/StartButton");
    // Not Cross(), which would run a frame and hide that no finish has been emitted yet.
    Level().GetComponentInChildren<Tovrin::Game::FinishLine>()->Interact();
    EXPECT_EQ(finishes.n, 0) << "the finish line pays and completes the level first";
    Frames(1);
    EXPECT_EQ(finishes.n, 1);
    EXPECT_EQ(OpenMenuName(), "EndingMenu");
    // A second touch after the finish, with a few frames for a repeated event to show up.
    Cross();
    Frames(5);
    EXPECT_EQ(finishes.n, 1);
}

TEST_F(LevelEndingTest, ALevelWithABigClockPassesTheCheckAndEndsWhenItsCountdownDoes) {
    // SetUp's load of level 0 has already logged this error; without clearing, the check below
    // would find that entry.
    engine::Log::ClearCaptured();
    PlayNextLevel();
    EXPECT_FALSE(Logged(LogLevel::Error, "LevelEndingCheck"));
    EXPECT_FALSE(check->endsAtFinishLine());
    Cross();
    // With the frame in Cross this is 31 frames, about half of the one-second countdown. Another
    // 40 bring it to 71, about 1.18 s and past the end.
    Frames(30);
    EXPECT_EQ(finishes.n, 0);
    EXPECT_EQ(OpenMenuName(), "AlwaysOpenMenu");
    Frames(40);
    EXPECT_EQ(finishes.n, 1);
    EXPECT_EQ(OpenMenuName(), "EndingMenu");
}

TEST_F(LevelEndingTest, TheEndingScreenShowsTheGoldEarnedSinceTheLevelLoaded) {
    using Tovrin::Karrow::UpgradeSystem::ResourceChangeEvent;
    // Earned before the next level loads, so it must not be carried over: the text below starts at
    // +0.
    EventBus<ResourceChangeEvent>::Emit(nullptr, {"Gold", 7});
    PlayNextLevel();
    EXPECT_EQ(counter->coinsText->text(), "<b>+0</b>");
    Cross();  // 50 from the finish line
    EventBus<ResourceChangeEvent>::Emit(nullptr, {"Gold", 4});
    EventBus<ResourceChangeEvent>::Emit(nullptr, {"Gems", 100});
    EventBus<ResourceChangeEvent>::Emit(nullptr, {"Gold", -30});  // spending is not earning
    // 50 + 4 = 54. The gems are another resource and the -30 is left out; subtracting it would
    // give 24.
    EXPECT_EQ(counter->coins(), 54);
    EXPECT_EQ(counter->coinsText->text(), "<b>+54</b>");
}

}  // namespace
}  // namespace game_testing
