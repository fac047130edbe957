/*
 * Plays short sessions through the real screens and checks how the level's states, the menus and
 * the events fit together. A click on the start button announces the level, logs and moves the
 * level to gameplay; the finish event opens the ending screen without changing state. The
 * next-level click only sends an event, so tests that go on to another level add a listener that
 * does the loading. Checks read the journal, the captured log, the current state and the open
 * menu, and so cover both the result and the order of the steps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/core/event_bus.h"
#include "game/finish_line.h"
#include "game/menus.h"
#include "game/states.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_automation.h"
#include "tests/game/run_fixture.h"

namespace game_testing {
namespace {

using engine::LogLevel;
using testing::ElementsAre;
using Tovrin::Karrow::Common::EventBus;

// Paths are built from object names in the scene, so renaming an object there breaks the clicks
// here.
constexpr const char* kStartButton = "Canvas/StartScreen/StartButton";
constexpr const char* kNextLevelButton = "Canvas/EndScreen/NextLevelButton";

// Loads the next level directly in the event's handler, while the button's click is still being
// dealt with. Tests bind it by address, so the object has to live until their last click on the
// next-level button.
struct BridgeStandIn {
    void OnNext(engine::Object*, const Tovrin::Game::Events::NextLevelButtonClickedEvent&) {
        Tovrin::Karrow::Common::LevelManagement::PrefabLevelLoader::Instance().LoadNextLevel();
    }
};

class StatesAndScreensTest : public RunTest {
protected:
    std::string LevelLabel() {
        // Every step is dereferenced unchecked, so the running level needs a "Hud/LevelLabel"
        // object with a Text on it.
        return Level().transform().Find("Hud/LevelLabel")->gameObject().GetComponent<engine::Text>()->text();
    }
    // The lookup is expected to find only what is visible: the run screen is always in the scene,
    // yet it counts as not shown while another menu is open.
    bool ScreenShown(const char* path) { return engine::UiAutomation::Find(path) != nullptr; }
    void FinishRun() { EventBus<Tovrin::Game::GameFinishEvent>::Emit(nullptr, {}); }
};

TEST_F(StatesAndScreensTest, LevelLabelShowsTheVirtualLevelIndexPlusOne) {
    struct Case {
        int storedVirtualIndex;  // the last completed level's virtual index, -1 for a fresh install
        const char* label;
    };
    // With nothing stored the virtual index is 0 and the label says 1. A stored 40 is the last
    // level completed, so the session opens at 41 and the label says 42.
    for (const Case& c : {Case{-1, "Level 1"}, Case{40, "Level 42"}}) {
        SCOPED_TRACE(c.label);
        // The framework has already set up once before the body, so each case tears that down and
        // builds anew. Otherwise the second case would run in the first one's engine.
        TearDown();
        SetUp();
        if (c.storedVirtualIndex >= 0)
            engine::Settings::Store().SetInt("Tovrin.Karrow.Common__LastSuccessfulVirtualLevelIndex",
                                             c.storedVirtualIndex);
        StartSession();
        EXPECT_EQ(Loader().VirtualCurrentLevelIndex(), c.storedVirtualIndex + 1);
        EXPECT_EQ(LevelLabel(), c.label);
    }
}

TEST_F(StatesAndScreensTest, TheLevelOpensOnTheStartScreen) {
    StartSession();
    EXPECT_EQ(CurrentStateName(), "TutorialState");
    EXPECT_EQ(OpenMenuName(), "TutorialMenu");
    EXPECT_TRUE(ScreenShown("Canvas/StartScreen"));
    EXPECT_FALSE(ScreenShown("Canvas/RunScreen"));
}

TEST_F(StatesAndScreensTest, StartButtonAnnouncesTheStartThenLogsThenSwitchesToGameplay) {
    StartSession();
    Click(kStartButton);
    // The single line proves the order: when the event went out, "Clicked" was not yet logged and
    // the state had not yet changed.
    EXPECT_EQ(journal.Count("LevelStart 0 0 before Clicked in TutorialState"), 1);
    EXPECT_EQ(LogCount(LogLevel::Info, "Clicked"), 1);
    EXPECT_EQ(CurrentStateName(), "GameplayState");
    EXPECT_EQ(OpenMenuName(), "AlwaysOpenMenu");
    EXPECT_TRUE(ScreenShown("Canvas/RunScreen"));
    EXPECT_FALSE(ScreenShown("Canvas/StartScreen"));
}

TEST_F(StatesAndScreensTest, AStartScreenEnteredAgainStillStartsTheRunOncePerTap) {
    StartSession();
    // Switching the machine off and on leaves the start state and enters it again. If leaving did
    // not unhook the button, one tap would be handled twice and both counts below would be 2.
    Machine().SetEnabled(false);
    Machine().SetEnabled(true);
    EXPECT_EQ(OpenMenuName(), "TutorialMenu");
    Click(kStartButton);
    EXPECT_EQ(journal.Count("LevelStart 0 0 before Clicked in TutorialState"), 1);
    EXPECT_EQ(LogCount(LogLevel::Info, "Clicked"), 1);
    EXPECT_EQ(CurrentStateName(), "GameplayState");
}

TEST_F(StatesAndScreensTest, WithoutTheStatesHolderTheStartIsAnnouncedButTheTransitionFails) {
    StartSession();
    // The transition takes its target from this holder. The announcement comes earlier in the same
    // click, so it still goes out, while the state stays as it was.
    engine::DestroyImmediate(Level().GetComponent<Tovrin::Game::States>());
    Click(kStartButton);
    EXPECT_EQ(journal.Count("LevelStart 0 0 before Clicked in TutorialState"), 1);
    EXPECT_TRUE(Logged(LogLevel::Error, "Given State does not exist in StateMachine!"));
    EXPECT_EQ(CurrentStateName(), "TutorialState");
}

TEST_F(StatesAndScreensTest, GameFinishOpensTheEndingScreenAndStaysInGameplay) {
    StartSession();
    Click(kStartButton);
    FinishRun();
    // The ending screen is opened from within gameplay, so an open EndingMenu does not mean that
    // the machine is in its ending state.
    EXPECT_EQ(CurrentStateName(), "GameplayState");
    EXPECT_EQ(OpenMenuName(), "EndingMenu");
    EXPECT_TRUE(ScreenShown("Canvas/EndScreen"));
    EXPECT_FALSE(ScreenShown("Canvas/RunScreen"));
}

TEST_F(StatesAndScreensTest, LeavingGameplayClosesTheScreenAndStopsListening) {
    StartSession();
    // Other parts may listen too, so the test compares with this starting count and expects
    // gameplay to add exactly one listener and take it away again.
    const int listenersBefore = EventBus<Tovrin::Game::GameFinishEvent>::GetListenerCount();
    Click(kStartButton);
    EXPECT_EQ(EventBus<Tovrin::Game::GameFinishEvent>::GetListenerCount(), listenersBefore + 1);
    Machine().SetEnabled(false);
    EXPECT_EQ(OpenMenuName(), "none");
    EXPECT_EQ(EventBus<Tovrin::Game::GameFinishEvent>::GetListenerCount(), listenersBefore);
    // With gameplay left, a late finish event must find nobody who would open the ending screen.
    FinishRun();
    EXPECT_EQ(OpenMenuName(), "none");
}

TEST_F(StatesAndScreensTest, NextLevelButtonOnlyAnnouncesTheClick) {
    StartSession();
    Click(kStartButton);
    FinishRun();
    // A copy, because the journal keeps growing; the lines past its size are those that the click
    // added. Expecting only one also shows that no level load has begun.
    const std::vector<std::string> before = journal.lines;
    Click(kNextLevelButton);
    std::vector<std::string> added(journal.lines.begin() + static_cast<long>(before.size()),
                                   journal.lines.end());
    EXPECT_THAT(added, ElementsAre("NextLevelButtonClicked"));
    EXPECT_EQ(CurrentStateName(), "GameplayState");
    EXPECT_EQ(OpenMenuName(), "EndingMenu");
}

// The ending screen outlives the levels: each time it opens, its label names the level just played.
TEST_F(StatesAndScreensTest, TheEndingScreenNamesTheLevelItOpensFor) {
    const auto endLabel = [] {
        return engine::UiAutomation::Find("Canvas/EndScreen/Level")->GetComponent<engine::Text>()->text();
    };
    StartSession();
    BridgeStandIn bridge;
    EventBus<Tovrin::Game::Events::NextLevelButtonClickedEvent>::AddListener(
        {&bridge, &BridgeStandIn::OnNext});
    // The same ending screen is used in both rounds, so in the second one its label still holds
    // "Level 1" until the screen opens and refreshes it.
    for (const char* level : {"Level 1", "Level 2"}) {
        SCOPED_TRACE(level);
        Click(kStartButton);
        Level().GetComponentInChildren<Tovrin::Game::FinishLine>()->Interact();
        FinishRun();
        Frames(1);
        ASSERT_TRUE(ScreenShown("Canvas/EndScreen"));
        EXPECT_EQ(endLabel(), level);
        // The bridge loads the next level during this click, so the start button in the next round
        // belongs to a new level's start state.
        Click(kNextLevelButton);
        Frames(1);
    }
}

// The next level replaces the old one within a frame: its states, holder and label must take over
// while the old level's objects are still waiting for their destruction.
TEST_F(StatesAndScreensTest, TheNextLevelStartsAgainOnTheStartScreen) {
    StartSession();
    // Kept only to compare addresses later; the object itself must not be used once the next level
    // has loaded.
    engine::GameObject* first = &Level();
    Click(kStartButton);
    Level().GetComponentInChildren<Tovrin::Game::FinishLine>()->Interact();
    FinishRun();
    // As the publisher bridge does: the next level loads inside the click's handling.
    BridgeStandIn bridge;
    EventBus<Tovrin::Game::Events::NextLevelButtonClickedEvent>::AddListener(
        {&bridge, &BridgeStandIn::OnNext});
    Click(kNextLevelButton);

    EXPECT_NE(&Level(), first);
    // Index 1 appears in the prefab's name, while the label adds one and shows 2.
    EXPECT_EQ(Level().name(), "Level1(Clone)");
    EXPECT_EQ(LevelLabel(), "Level 2");
    EXPECT_EQ(CurrentStateName(), "TutorialState");
    EXPECT_EQ(OpenMenuName(), "TutorialMenu");
    ASSERT_NE(Tovrin::Game::States::Instance(), nullptr);
    // The new holder has to be the registered one even though the old level may not be destroyed
    // yet, and the old one's end must not clear the entry.
    EXPECT_EQ(&Tovrin::Game::States::Instance()->gameObject(), &Level());
    // The first level's start state unhooked itself from the button when its level went.
    EXPECT_EQ(Tovrin::Game::TutorialMenu::Instance()->StartGameButton->onClick.GetListenerCount(), 1);

    Click(kStartButton);
    EXPECT_EQ(LogCount(LogLevel::Info, "Clicked"), 2);
    EXPECT_EQ(journal.Count("LevelStart 0 0 before Clicked in TutorialState"), 1);
    // The first level's "Clicked" is still in the captured log, so the second start is noted as
    // "after Clicked" although its own message comes later too.
    EXPECT_EQ(journal.Count("LevelStart 0 0 after Clicked in TutorialState"), 1);
    EXPECT_EQ(CurrentStateName(), "GameplayState");
    EXPECT_EQ(OpenMenuName(), "AlwaysOpenMenu");
    EXPECT_FALSE(Logged(LogLevel::Error, ""));
}

}  // namespace
}  // namespace game_testing
