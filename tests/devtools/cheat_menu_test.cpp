/*
 * Exercises the cheat menu from the corner gesture that opens it to the tools inside it. A creator
 * counts taps near a screen corner, asks the version check, then makes a copy of a template or
 * shows the copy it already has. An open menu holds a pause, so many checks read the time scale to
 * see who still holds one. Level loads go to the fixture's recording loader, commands and earned
 * coins travel over event buses, and saves are looked up in the settings store.
 */
#include <gtest/gtest.h>

#include "devtools/cheats/cheat_menu.h"
#include "devtools/cheats/cheat_menu_creator.h"
#include "devtools/cheats/version.h"
#include "devtools/debug/debug_menu.h"
#include "framework/core/event_bus.h"
#include "framework/core/interface_bus.h"
#include "framework/core/upgrade_system_events.h"
#include "platform/core/app_facts.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/pause.h"
#include "platform/runtime/restart.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/canvas_group.h"
#include "tests/devtools/devtools_fixture.h"

namespace devtools_tests {
namespace {

using engine::LogLevel;
using Tovrin::Common::Cheat::CheatMenuCreator;
using Tovrin::Common::Cheat::Pivot;
using Tovrin::Common::Cheat::Version;
using Tovrin::Common::Cheat::LevelLoader::CheatLevelLoader;
using Tovrin::Common::Cheats::CheatMenu;
using Tovrin::Karrow::Cheats::Timekeeper;
using Tovrin::Karrow::Common::EventBus;

TEST(VersionTest, ComparesMajorMinorIterationAndIgnoresFurtherParts) {
    const Version a = *Version::Parse("1.10.3"), b = *Version::Parse("1.9.30");
    EXPECT_FALSE(a.IsEqual(b));
    EXPECT_TRUE(a.NewerThan(b));
    EXPECT_FALSE(b.NewerThan(a));
    EXPECT_TRUE(Version::Parse("1.9.30.7")->IsEqual(b));
    EXPECT_FALSE(b.NewerThan(b)) << "equal versions are not newer";
    // Two parts, nothing at all, a letter, an empty part and a trailing space: each makes Parse
    // return no version, so callers have to test the result before using it.
    for (const char* bad : {"1.9", "", "1.x.3", "1..3", "2.7.19 "}) EXPECT_FALSE(Version::Parse(bad)) << bad;
}

class CheatMenuTest : public DevToolsTest {
protected:
    void SetUp() override {
        DevToolsTest::SetUp();
        // The last version allowed is set to the running one, so the version check lets the
        // gesture through by default. Tests that want a refusal change this parameter or remove
        // the table.
        Table(
            {Parameter("cheatMenuLastVersion", engine::AppFacts::version(), GameParameterType::String, false),
             Parameter("int_ad_enabled", "1")});
    }

    // The menu's template: a canvas group, the level loader with its dropdown and buttons, the
    // stopwatch and a close button.
    engine::GameObject& Template() {
        // Under an inactive holder, so the template itself never wakes and its copy does.
        engine::GameObject& holder = engine::GameObject::Create("Templates");
        holder.SetActive(false);
        // The loader and the stopwatch are components of this root, and the dropdown and buttons
        // are its children, so copying the root brings along everything the menu refers to.
        engine::GameObject& root = engine::GameObject::Create("CheatMenu", &holder.transform());
        root.AddComponent<engine::CanvasGroup>();
        auto& menu = root.AddComponent<CheatMenu>();
        auto& levels = root.AddComponent<CheatLevelLoader>();
        levels.levelsDropdown =
            &engine::GameObject::Create("Levels", &root.transform()).AddComponent<engine::Dropdown>();
        levels.loadNextLevelButton =
            &engine::GameObject::Create("Next", &root.transform()).AddComponent<engine::Button>();
        levels.loadSelectedLevelButton =
            &engine::GameObject::Create("Load", &root.transform()).AddComponent<engine::Button>();
        menu.cheatLevelLoader = &levels;
        menu.timekeeper = &root.AddComponent<Timekeeper>();
        menu.closeButton =
            &engine::GameObject::Create("Close", &root.transform()).AddComponent<engine::Button>();
        return root;
    }
    // Three taps within one second and closer than the radius to the top left corner open the
    // menu. The values are set in the callback so that the tests can rely on them instead of the
    // defaults.
    CheatMenuCreator& Creator(engine::GameObject* menuTemplate, float radius = 100) {
        return Make<CheatMenuCreator>("Creator", [&](CheatMenuCreator& c) {
            c.pivot = Pivot::TopLeft;
            c.radius = radius;
            c.clickCount = 3;
            c.duration = 1;
            c.cheatMenuPrefab = menuTemplate;
        });
    }
    // The point lies 10 pixels from the left edge and 10 from the top of a 1920 pixel high screen,
    // about 14 from the corner and well inside the radius of 100. Returns null if the gesture has
    // not made a menu.
    CheatMenu* OpenByGesture(CheatMenuCreator& creator) {
        for (int i = 0; i < 3; ++i) Tap({10, 1910});
        return creator.cheatMenu();
    }
};

TEST_F(CheatMenuTest, ThreeCornerTapsWithinTheWindowOpenTheMenuAndPauseTheGame) {
    CheatMenuCreator& creator = Creator(&Template());
    CheatMenu* menu = OpenByGesture(creator);
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->IsMenuOpen());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(creator.enabled()) << "no gesture while the menu is open";
    menu->CloseMenu();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(creator.enabled());
    // One frame more than the gesture's window of one second, so the next three taps are counted
    // afresh.
    Frames(61);  // the taps that opened it run out
    OpenByGesture(creator);
    EXPECT_EQ(creator.cheatMenu(), menu) << "made once, then shown again";
    EXPECT_TRUE(menu->IsMenuOpen());
}

TEST_F(CheatMenuTest, TapsAtTheRadiusTooSlowOrInTheWrongBuildOpenNothing) {
    CheatMenuCreator& creator = Creator(&Template());
    // 60 across and 80 down give a distance of exactly 100, the root of 3600 + 6400. The
    // comparison is strict, so the radius itself lies outside.
    for (int i = 0; i < 3; ++i) Tap({60, 1920 - 80});  // exactly 100 from the top left corner
    EXPECT_FALSE(creator.cheatMenu()) << "a tap at exactly radius does not count";
    for (int i = 0; i < 3; ++i) {
        Tap({10, 1910});
        Frames(60);  // more than a second between taps
    }
    EXPECT_FALSE(creator.cheatMenu());

    // The value is changed in the live table after the creator was made, so the check has to read
    // the parameter each time it is asked and not keep an earlier answer.
    auto* table = Tovrin::Karrow::Common::InterfaceBus<GameParameterTable>::Get().Get();
    table->GetParameter("cheatMenuLastVersion")->value = std::string("2.7.19");
    EXPECT_FALSE(creator.CheatMenuCheckVersion());
    EXPECT_TRUE(Logged(LogLevel::Info, "Cheat menu show last version: 2.7.19"));
    EXPECT_TRUE(Logged(LogLevel::Info, "Current version: " + engine::AppFacts::version()));
    table->GetParameter("cheatMenuLastVersion")->value = std::string("2.7");
    EXPECT_FALSE(creator.CheatMenuCheckVersion()) << "an unreadable version logs and answers false";
    EXPECT_TRUE(Logged(LogLevel::Error, "the version \"2.7\" is not major.minor.iteration"));
    // Position and timing are right this time, so the version alone keeps the menu from opening.
    EXPECT_FALSE(OpenByGesture(creator));
}

TEST_F(CheatMenuTest, WithoutATableTheDefaultVersionIsUsed) {
    // SetUp has already made a table, so it is removed before the creator exists. The check must
    // then fall back to its built-in version and warn, not fail on the absent table.
    engine::DestroyImmediate(&Tovrin::Karrow::Common::InterfaceBus<GameParameterTable>::Get()->gameObject());
    CheatMenuCreator& creator = Creator(&Template());
    EXPECT_FALSE(creator.CheatMenuCheckVersion());
    EXPECT_TRUE(
        Logged(LogLevel::Warning, "Game Parameter Table is null, defaultMaxVersion will be used: 2.7.19"));
}

TEST_F(CheatMenuTest, OnlyAFirstWordOfExactlyClearWipesTheSavesAndRestarts) {
    CheatMenu* menu = OpenByGesture(Creator(&Template()));
    ASSERT_TRUE(menu);
    // Sends the words straight over the event bus, with no sender, so the command is tested
    // without typing into a field.
    auto send = [](std::vector<std::string> words) {
        EventBus<Tovrin::Karrow::Common::CommandEvent>::Emit(nullptr, {std::move(words)});
    };
    engine::Settings::Store().SetFloat("Gold", 500);
    // The leading space makes the first word empty and "clear" the second, so nothing is wiped.
    // Splitting keeps empty words, and only the word at the front decides.
    send(CheatCommandSender::SplitWords(" clear"));
    send({"clean"});
    EXPECT_TRUE(engine::Settings::Store().HasKey("Gold"));
    EXPECT_FALSE(engine::Restart::Requested());
    EXPECT_EQ(CheatCommandSender::SplitWords(" clear"), (std::vector<std::string>{"", "clear"}));
    // The words after the first are ignored, and so is the double space between them.
    send(CheatCommandSender::SplitWords("clear everything  now"));
    EXPECT_FALSE(engine::Settings::Store().HasKey("Gold"));
    EXPECT_TRUE(engine::Restart::Requested()) << "the game starts again, so nothing in memory is saved back";
    EXPECT_TRUE(engine::Restart::WipeSettings());
}

TEST_F(CheatMenuTest, LoadingFromTheMenuClosesItAndResumesTheGameBeforeTheLoad) {
    CheatMenu* menu = OpenByGesture(Creator(&Template()));
    ASSERT_TRUE(menu);
    auto& levels = *menu->cheatLevelLoader;
    EXPECT_EQ(levels.levelsDropdown->options().size(), 3u);
    Click(*levels.loadNextLevelButton);
    ASSERT_EQ(loader->requests.size(), 1u);
    EXPECT_EQ(loader->requests[0].kind, "next");
    // The loader notes the time scale at the moment of the request. A check made after the click
    // could not show that the menu closed before the load and not after it.
    EXPECT_EQ(loader->requests[0].timeScale, 1) << "the menu's pause was released before the load";
    EXPECT_FALSE(menu->IsMenuOpen());

    // The first load closed the menu, so it is opened again, which pauses the game once more. The
    // second button must release that pause as well.
    menu->OpenMenu();
    levels.levelsDropdown->SetValue(2);
    Click(*levels.loadSelectedLevelButton);
    ASSERT_EQ(loader->requests.size(), 2u);
    EXPECT_EQ(loader->requests[1].index, 2);
    // A level picked here also replaces the virtual index, unlike a level picked in the debug
    // menu, whose request leaves it alone.
    EXPECT_TRUE(loader->requests[1].overwriteVirtualIndex);
    EXPECT_EQ(loader->requests[1].timeScale, 1);
}

// Two menus hold a pause at once and are closed in both orders. Time may run again only when the
// last holder lets go, so no menu may simply set the scale back to 1 when it closes.
TEST_F(CheatMenuTest, PausesAreOwnedSoMenusOverEachOtherNeverFreezeTheGame) {
    CheatMenuCreator& creator = Creator(&Template());
    auto& debug = Make<Tovrin::Karrow::Common::DebugMenu>("DebugMenu");
    CheatMenu* cheat = OpenByGesture(creator);
    ASSERT_TRUE(cheat);
    cheat->CloseMenu();
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the debug menu still holds its pause";
    engine::DestroyImmediate(&debug.gameObject());
    EXPECT_EQ(engine::Time::timeScale(), 1);

    // The other order, and a time scale other than 1 comes back exactly.
    engine::Time::SetTimeScale(0.5f);
    cheat->OpenMenu();
    auto& second = Make<Tovrin::Karrow::Common::DebugMenu>("DebugMenu");
    engine::DestroyImmediate(&second.gameObject());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    cheat->CloseMenu();
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
}

TEST_F(CheatMenuTest, TheStopwatchRunsOnUnscaledTimeAndAlternatesStartAndPause) {
    // Fractions are cut off, not rounded: 75.9 seconds are 1 minute and 15.9 seconds, shown as 15.
    EXPECT_EQ(Timekeeper::FormatTime(75.9f), "01 : 15");
    EXPECT_EQ(Timekeeper::FormatTime(0), "00 : 00");
    CheatMenu* menu = OpenByGesture(Creator(&Template()));
    ASSERT_TRUE(menu);
    Timekeeper& watch = *menu->timekeeper;
    watch.OnStartPauseClicked();
    Frames(60);  // paused game, running watch
    EXPECT_TRUE(watch.isRunning());
    // The game's own time stands still here, so a stopwatch on scaled time would read 0. The
    // tolerance is a little more than one frame, 1/60 or about 0.017 seconds.
    EXPECT_NEAR(watch.timeInSeconds(), 1.0f, 0.02f);
    watch.OnStartPauseClicked();
    EXPECT_FALSE(watch.isRunning());
    watch.OnClearClicked();
    EXPECT_EQ(watch.timeInSeconds(), 0);
    watch.OnStartPauseClicked();
    // One button both starts and pauses, in turn. Clearing resets that turn as well as the time,
    // so the next press starts the watch and does not pause it.
    EXPECT_TRUE(watch.isRunning()) << "clearing starts the count of presses again";
}

TEST_F(CheatMenuTest, EarnCoinCheatGivesWholeAmountsOfItsResource) {
    // Listens on the bus in place of the game's own resources and keeps every name and amount it
    // hears.
    struct Coins {
        void On(engine::Object*, const Tovrin::Karrow::UpgradeSystem::ResourceChangeEvent& e) {
            heard.emplace_back(e.resourceName, e.valueChange);
        }
        std::vector<std::pair<std::string, float>> heard;
    } coins;
    using Bus = EventBus<Tovrin::Karrow::UpgradeSystem::ResourceChangeEvent>;
    Bus::AddListener({&coins, &Coins::On});
    auto& input = Make<engine::InputField>("Amount");
    // The field is given in the callback, while the resource name is left alone so that its
    // default can be checked before it is replaced.
    auto& cheat = Make<EarnCoinCheat>("Earn", [&](EarnCoinCheat& c) { c.earningInput = &input; });
    EXPECT_EQ(cheat.resourceName, "Coin");
    cheat.resourceName = "Gold";
    input.SetText("250");
    cheat.OnEarnButtonClicked();
    input.SetText("12.5");
    cheat.OnEarnButtonClicked();
    // The bus holds a pointer to this local object, so it has to be removed before the test ends.
    // It hears one event for two presses: 250 arrives, and 12.5 is refused with a log entry.
    Bus::RemoveListener({&coins, &Coins::On});
    EXPECT_EQ(coins.heard, (std::vector<std::pair<std::string, float>>{{"Gold", 250.0f}}));
    EXPECT_TRUE(Logged(LogLevel::Error, "\"12.5\" is not a whole number of Gold"));
}

}  // namespace
}  // namespace devtools_tests
