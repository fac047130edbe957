// The autoplayer on the real game: the game scene and the level prefabs from the data folder,
// played headless through the start button, the steering surface and the next-level button.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "framework/core/common_events.h"
#include "framework/core/event_bus.h"
#include "framework/core/module_registry.h"
#include "framework/core/register_types.h"
#include "framework/core/upgrade_system_events.h"
#include "framework/flow/menu_manager.h"
#include "framework/flow/register_types.h"
#include "framework/levels/prefab_level_loader.h"
#include "framework/levels/register_types.h"
#include "game/ending/ending_clock_hand_script.h"
#include "game/ending/ending_clock_manager_script.h"
#include "game/menus.h"
#include "game/obstacle.h"
#include "game/register_types.h"
#include "platform/input/screen.h"
#include "platform/settings/settings_store.h"
#include "tests/support/engine_fixture.h"
#include "tools/autoplay/autoplayer.h"
#include "tools/autoplay/level_progress.h"
#include "upgrades/register_types.h"
#include "upgrades/upgrade_manager.h"

namespace tools::autoplay {
namespace {

using Tovrin::Karrow::Common::EventBus;
namespace lm = Tovrin::Karrow::Common::LevelManagement;

// Counts the run-ins of each level: what its obstacles have left of their hit counts at the end.
struct HitCounter {
    // Hit counts at load time, by obstacle. The raw pointers belong to the current level, so
    // OnCompleted has to read them while its obstacles still exist.
    std::map<const Tovrin::Game::Obstacle*, int> initial;
    // One entry for each completed level, in the order of completion, so index 0 is the first
    // level played.
    std::vector<int> hitsPerLevel;

    // Has to be constructed before a level finishes loading: one loaded earlier leaves initial
    // empty and would count as 0 hits.
    HitCounter() {
        EventBus<lm::Events::LevelLoadCompletedEvent>::AddListener({this, &HitCounter::OnLoaded});
        EventBus<lm::Events::LevelCompletedEvent>::AddListener({this, &HitCounter::OnCompleted});
    }
    void OnLoaded(engine::Object*, const lm::Events::LevelLoadCompletedEvent&) {
        // Drops the previous level's obstacles, which OnCompleted would otherwise read along with
        // the new ones.
        initial.clear();
        for (auto* o : lm::PrefabLevelLoader::Instance()
                           .CurrentLevelRuntime()
                           ->GetComponentsInChildren<Tovrin::Game::Obstacle>())
            initial[o] = o->hitCountToDisableCollider;
    }
    void OnCompleted(engine::Object*, const lm::Events::LevelCompletedEvent&) {
        int hits = 0;
        // An obstacle that began at 3 and is left with 1 adds 2; one never touched adds 0.
        for (auto [obstacle, count] : initial) hits += count - obstacle->hitCountToDisableCollider;
        hitsPerLevel.push_back(hits);
    }
};

// Stands in for the publisher bridge, which loads the next level after the next-level button.
struct NextLevelLoader {
    NextLevelLoader() {
        EventBus<Tovrin::Game::Events::NextLevelButtonClickedEvent>::AddListener(
            {this, &NextLevelLoader::OnClicked});
    }
    void OnClicked(engine::Object*, const Tovrin::Game::Events::NextLevelButtonClickedEvent&) {
        lm::PrefabLevelLoader::Instance().LoadNextLevel();
    }
};

// Plays the game scene with the bot but without a publisher bridge. A test that goes beyond the
// first level has to create a NextLevelLoader, since the fixture itself does not answer the
// next-level button.
class AutoplayGameTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tovrin::Karrow::Common::RegisterFrameworkCoreTypes();
        Tovrin::Karrow::Common::RegisterFlowTypes();
        lm::RegisterLevelTypes();
        Tovrin::Game::RegisterGameTypes();
        Tovrin::Karrow::UpgradeSystem::RegisterUpgradeTypes();
        engine::Screen::Set(1080, 1920, 400);
        Tovrin::Karrow::Common::Bootstrapper::Bootstrap();
        autoplayer = &Autoplayer::Install(engine());
        engine().scenes().LoadSceneImmediate("scenes/Game.scene.json");
    }

    // Runs frames until the condition holds; false if it has not after `seconds` of game time.
    bool PlayUntil(const std::function<bool()>& done, float seconds) {
        // The condition is tested before each frame and once more after the last, so one that
        // already holds costs no frame. A limit of 2 seconds allows at most 120 frames.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    static bool EndingScreenOpen() {
        auto* manager = Tovrin::Karrow::Common::MenuManager::Instance();
        // The check for an active menu is needed because two null pointers compare equal: with no
        // menu open and no EndingMenu instance, the screen would seem open.
        return manager && manager->ActiveMenu() &&
               manager->ActiveMenu() == Tovrin::Game::EndingMenu::Instance();
    }

    Autoplayer* autoplayer = nullptr;
};

TEST_F(AutoplayGameTest, PlaysTheFirstLevelFromTheStartButtonToTheEndingScreenAndPressesNext) {
    // The limit of 1 makes limitReached() turn true after a single level, which ends the first
    // wait below.
    LevelProgress& progress = LevelProgress::Install(engine::Engine::Get(), 1);
    HitCounter hits;
    int nextClicks = 0;
    struct Counter {
        // Refers to nextClicks, so the lambda that waits for the click sees the count change.
        int& n;
        void On(engine::Object*, const Tovrin::Game::Events::NextLevelButtonClickedEvent&) { ++n; }
    } counter{nextClicks};
    EventBus<Tovrin::Game::Events::NextLevelButtonClickedEvent>::AddListener({&counter, &Counter::On});

    // The 90 is a ceiling in game seconds, 5400 frames; the wait ends as soon as the level is
    // counted.
    ASSERT_TRUE(PlayUntil([&] { return progress.limitReached(); }, 90));
    EXPECT_EQ(progress.succeeded(), 1);
    EXPECT_EQ(autoplayer->startTaps(), 1);
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "Clicked"));
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "LevelProgress: level 1 succeeded in"));
    // Has to be fatal, because the next line indexes the first entry.
    ASSERT_EQ(hits.hitsPerLevel.size(), 1u);
    EXPECT_EQ(hits.hitsPerLevel[0], 0) << "the bot ran into obstacles";

    // The level counts as finished before the ending screen is necessarily open, so the screen and
    // then the bot's click each get a wait of their own.
    ASSERT_TRUE(PlayUntil(EndingScreenOpen, 5));
    ASSERT_TRUE(PlayUntil([&] { return nextClicks > 0; }, 2));
    EXPECT_EQ(engine::Log::CapturedCount(engine::LogLevel::Error), 0u);
    // The bus was given the address of a local, so the listener is taken off before counter goes
    // out of scope.
    EventBus<Tovrin::Game::Events::NextLevelButtonClickedEvent>::RemoveListener({&counter, &Counter::On});
}

TEST_F(AutoplayGameTest, OnTheStartScreenItBuysTheCheapestUpgradesItCanPayForThenStarts) {
    namespace us = Tovrin::Karrow::UpgradeSystem;
    engine::Settings::Store().SetFloat("Gold", 210);
    // Upgrade IDs in the order bought. In the expected list 2 is pin power, 0 the hour hand and 1
    // the minute hand, cheapest first.
    std::vector<int> bought;
    struct Recorder {
        std::vector<int>& ids;
        bool started = false;
        void OnApply(engine::Object*, const us::Events::ApplyUpgradeEvent& e) {
            // Events after the level start are left out, so an upgrade applied then is not taken
            // for a purchase.
            if (!started) ids.push_back(e.upgradeID);
        }
        void OnStart(engine::Object*, const Tovrin::Karrow::Common::LevelStartEvent&) { started = true; }
    } recorder{bought};
    // Waits for the manager to exist, since the two frames that follow are counted from its
    // appearance.
    ASSERT_TRUE(PlayUntil([] { return engine::FindObjectOfType<us::UpgradeManager>() != nullptr; }, 2));
    Frames(2);  // past the manager's start-up announcements: what is heard now was bought
    EventBus<us::Events::ApplyUpgradeEvent>::AddListener({&recorder, &Recorder::OnApply});
    EventBus<Tovrin::Karrow::Common::LevelStartEvent>::AddListener({&recorder, &Recorder::OnStart});
    ASSERT_TRUE(PlayUntil([&] { return recorder.started; }, 10));
    // 210 coins: pin power at 50, hour hand at 60, then minute hand at 80; 20 are left, short of
    // every second stage.
    EXPECT_EQ(bought, (std::vector<int>{2, 0, 1}));
    // Three taps for three purchases: the bot wastes none on an upgrade it cannot pay for.
    EXPECT_EQ(autoplayer->upgradeTaps(), 3);
    EXPECT_EQ(engine::Settings::Store().GetFloat("Gold"), 20);
    EXPECT_EQ(engine::Settings::Store().GetInt("PinPower"), 1);
    EXPECT_EQ(engine::Settings::Store().GetInt("MinuteHandSpeed"), 1);
    EXPECT_EQ(engine::Settings::Store().GetInt("HourHandSpeed"), 1);
    EventBus<us::Events::ApplyUpgradeEvent>::RemoveListener({&recorder, &Recorder::OnApply});
    EventBus<Tovrin::Karrow::Common::LevelStartEvent>::RemoveListener({&recorder, &Recorder::OnStart});
}

TEST_F(AutoplayGameTest, EveryLevelOfTheDatabaseIsPlayedThroughWithoutARunIn) {
    // Taken from the database, so a level added there is played and checked too.
    const int levels = lm::PrefabLevelDatabase::Instance().LevelCount();
    // Guards against a database that came up empty or short, with which the loop below would prove
    // little.
    ASSERT_GE(levels, 3);
    // Has to live until the end of the test, because the bus calls it after each level; without it
    // the run would stop at the first ending.
    NextLevelLoader bridge;
    LevelProgress& progress = LevelProgress::Install(engine::Engine::Get(), levels);
    HitCounter hits;
    // The time is one budget for the whole run, not a limit on each level: three levels share 270
    // seconds.
    ASSERT_TRUE(PlayUntil([&] { return progress.limitReached(); }, 90.0f * levels));
    EXPECT_EQ(progress.succeeded(), levels);
    // One tap for each level shows that every level begins from the start screen again.
    EXPECT_EQ(autoplayer->startTaps(), levels);
    for (int i = 0; i < levels; ++i) EXPECT_EQ(hits.hitsPerLevel[i], 0) << "level " << i + 1;
    // The fixture keeps the log off the console, so the captured progress lines are printed here
    // to show them in the test output.
    for (const auto& entry : engine::Log::Captured())
        if (entry.message.starts_with("LevelProgress:")) std::printf("%s\n", entry.message.c_str());
    EXPECT_EQ(engine::Log::CapturedCount(engine::LogLevel::Error), 0u);
}

TEST_F(AutoplayGameTest, TheBotsGunShootsThePopUpTargetsAndPushesTheHandDuringTheCountdown) {
    LevelProgress& progress = LevelProgress::Install(engine::Engine::Get(), 1);
    struct Crossing {
        bool crossed = false;
        void On(engine::Object*, const Tovrin::Game::FinishLineCrossedEvent&) { crossed = true; }
    } crossing;
    EventBus<Tovrin::Game::FinishLineCrossedEvent>::AddListener({&crossing, &Crossing::On});
    ASSERT_TRUE(PlayUntil([&] { return crossing.crossed; }, 60));
    // Five seconds at 60 frames each, counted from the crossing; the loop below then watches the
    // sixth.
    Frames(5 * 60);
    auto* clock = engine::FindObjectOfType<Tovrin::Game::EndingClockManagerScript>();
    ASSERT_NE(clock, nullptr);
    std::set<const engine::Animator*> popped;  // the targets seen up during the sixth second
    // Looks at every frame because the targets go up and down; a single look would find only those
    // up at that moment. The set counts a target once however long it stays up.
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        for (const auto& target : clock->_targetList)
            if (!target->IsInState("Hidden")) popped.insert(target.Get());
    }
    EXPECT_TRUE(clock->countingDown);
    // Read six seconds after the crossing, so a change to the frame counts above changes the
    // expected number.
    EXPECT_EQ(clock->timerText->text, "4");
    EXPECT_GE(popped.size(), 5u) << "targets pop up and down all over the arc";
    const auto* hand = clock->handTransform->gameObject().GetComponent<Tovrin::Game::EndingClockHandScript>();
    EXPECT_GT(hand->CurrentMoney, 0) << "hits pushed the hand over a mark at least";
    // Crossing the finish line is not enough for LevelProgress, which is why this test waits on
    // the crossing event first and on the limit only at the end.
    EXPECT_FALSE(progress.limitReached()) << "the level counts once its countdown is over";
    // Once the countdown is over, and the bullets in the air and the hand have paid what they will.
    ASSERT_TRUE(PlayUntil([&] { return progress.limitReached(); }, 10));
    EXPECT_FALSE(clock->countingDown);
    EXPECT_EQ(clock->timerText->text, "0");
    EventBus<Tovrin::Game::FinishLineCrossedEvent>::RemoveListener({&crossing, &Crossing::On});
}

}  // namespace
}  // namespace tools::autoplay
