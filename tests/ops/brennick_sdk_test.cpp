#include <gtest/gtest.h>

#include "framework/core/advertisement.h"
#include "framework/core/event_bus.h"
#include "ops/ad_switches.h"
#include "ops/brennick_sdk.h"
#include "tests/ops/publisher_fixture.h"

namespace ops_testing {
namespace {

using engine::LogLevel;
using Tovrin::Karrow::Common::EventBus;
using Tovrin::Ops::BrennickSDK;

class BrennickSDKTest : public PublisherTest {
protected:
    // Installs the publisher and plays until the pacing holds a loaded interstitial.
    void InstallWithAdReady(const nlohmann::json& overrides) {
        // The ad unit can only become ready after the publisher is installed and frames have run,
        // so a test that needs a display waits here instead of racing the simulated load.
        Install(overrides);
        ASSERT_TRUE(RunUntil([this] {
            return Sdk().Mediation().IsInterstitialReady(
                InterstitialDisplayManager::kDefaultInterstitialAdUnit);
        }));
    }
    // The time-spent lock open from the start, the rest as shipped.
    static nlohmann::json LocksOpenAtLevelTwo() { return {{"vorlane_ads_first_interstitial_delay", 0}}; }
};

TEST_F(BrennickSDKTest, LevelStartAndNextLevelClickEachLogOnceAndReportTheLevelPlayed) {
    Install();
    loader->virtualIndex = 7;

    StartLevel();
    EXPECT_EQ(CountLogged(LogLevel::Info, "Level Started. Notifying velkor"), 1);
    const auto started = Reports("level_started");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]["level"], 7);
    EXPECT_EQ(Sdk().Analytics().LastStartedLevel(), 7);

    // The next level loads inside this click, so the completion has to carry the level that was
    // played, 7, and not the one that follows it.
    ClickNextLevel();
    EXPECT_EQ(CountLogged(LogLevel::Info, "Level Completed. Notifying velkor"), 1);
    const auto completed = Reports("level_completed");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0]["level"], 7);
    // The pacing has not started yet and cannot answer: the bridge loads the next level itself.
    EXPECT_EQ(loader->nextLevelLoads, 1);
}

TEST_F(BrennickSDKTest, NoInterstitialLoadsTheNextLevelOnceInsideTheClick) {
    Install();  // 1200 s of play needed before the first interstitial: the time-spent lock is closed
    ASSERT_TRUE(RunUntil([] { return InterstitialDisplayManager::TryInstance() != nullptr; }));
    ASSERT_TRUE(InterstitialDisplayManager::TryInstance()->IsIntLocked());

    PlayLevel();
    EXPECT_EQ(willNotShow.count, 1);
    EXPECT_EQ(loader->nextLevelLoads, 1);
    // Comparing the whole vector checks two things at once: one load took place, and no ad was on
    // screen during it.
    EXPECT_EQ(loader->adOnScreenAtLoad, std::vector<bool>{false});

    // Leaves time for a late second answer, which would show up as a second load.
    RunSeconds(2);
    EXPECT_EQ(loader->nextLevelLoads, 1);
}

TEST_F(BrennickSDKTest, DisplayedInterstitialLoadsTheNextLevelWhileOnScreen) {
    InstallWithAdReady(LocksOpenAtLevelTwo());
    int opened = 0;
    int closed = 0;
    InterstitialDisplayManager::TryInstance()->openedCallback = [&] { ++opened; };
    InterstitialDisplayManager::TryInstance()->closedCallback = [&] { ++closed; };
    // Level 2 is one that the shipped level lock lets through; with the time-spent delay at 0 and
    // an ad loaded, the completion ends in a display.
    loader->virtualIndex = 2;

    PlayLevel();
    EXPECT_EQ(loader->nextLevelLoads, 0);  // the display comes with the next SDK update
    EXPECT_EQ(willNotShow.count, 0);
    ASSERT_TRUE(RunUntil([this] { return loader->nextLevelLoads > 0; }, 0.1));
    EXPECT_EQ(loader->adOnScreenAtLoad, std::vector<bool>{true});
    EXPECT_EQ(opened, 1);

    ASSERT_TRUE(RunUntil([this] { return !Sdk().Mediation().IsShowingAd(); }));
    // The closing of the ad must not load again: the display already answered this completion, so
    // the count stays at 1 while the closed callback and the dismissal report each arrive once.
    RunSeconds(0.5);
    EXPECT_EQ(loader->nextLevelLoads, 1);
    EXPECT_EQ(closed, 1);
    const auto dismissed = Reports("ad_event");
    ASSERT_EQ(dismissed.size(), 1u);
    EXPECT_EQ(dismissed[0]["name"], "OnInterstitialDismissedEvent");
    EXPECT_EQ(dismissed[0]["format"], "Fullscreen");
}

TEST_F(BrennickSDKTest, DisabledBridgeStillLoadsWhenAnInterstitialIsDisplayed) {
    InstallWithAdReady(LocksOpenAtLevelTwo());
    BrennickSDK::Instance().SetEnabled(false);
    loader->virtualIndex = 2;

    PlayLevel();
    // Raised by hand so that the disabled bridge is seen to ignore this answer too; only a real
    // display still makes it load.
    EventBus<InterWillNotShowEvent>::Emit(nullptr, {});
    EXPECT_EQ(CountLogged(LogLevel::Info, "Level Started. Notifying velkor"), 0);
    EXPECT_EQ(CountLogged(LogLevel::Info, "Level Completed. Notifying velkor"), 0);
    EXPECT_TRUE(Reports("level_started").empty());
    EXPECT_TRUE(Reports("level_completed").empty());
    EXPECT_EQ(loader->nextLevelLoads, 0);

    // Someone else reports the completion; the display still moves the cycle on.
    Sdk().Analytics().ReportLevelStarted(2);
    // Reported straight to the analytics, past the disabled bridge. The pacing listens to these
    // reports, so it still shows the ad, and the display triggers the load.
    Sdk().Analytics().ReportLevelCompleted(2);
    ASSERT_TRUE(RunUntil([this] { return loader->nextLevelLoads > 0; }, 0.1));
    EXPECT_EQ(loader->nextLevelLoads, 1);
}

// ---- every completion leads to one load, whatever the pacing's configuration ---------------

struct UnansweredCase {
    // Becomes the suffix of the generated test name, so it has to be unique and made of letters
    // and digits.
    const char* name;
    nlohmann::json remote;
    bool interstitialsSwitchedOff = false;  // the developer switch "int_ad_enabled"
};

class CompletionAlwaysLoadsTest : public BrennickSDKTest,
                                  public testing::WithParamInterface<UnansweredCase> {};

TEST_P(CompletionAlwaysLoadsTest, EachCompletionLoadsTheNextLevelOnceWithoutAnInterstitial) {
    const UnansweredCase& c = GetParam();
    // Gives 0 for the interstitial switch and no value for any other name, so nothing else is
    // overridden. It is set before Install, so the switch is already off when the publisher
    // starts.
    if (c.interstitialsSwitchedOff)
        Tovrin::Ops::SetAdParameterSource([](const std::string& name) -> std::optional<int> {
            return name == Tovrin::Common::IAdvertisement::INT_AD_ENABLE_PARAM_NAME ? std::optional(0)
                                                                                    : std::nullopt;
        });
    Install(c.remote);
    RunSeconds(3);  // past the pacing's start, and a load where there is one
    // The counter is the number of plays so far and not the loader's index. Starting at 1 makes it
    // equal to the loads expected after each pass: 1, 2, 3.
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        PlayLevel();
        // Some answers come after the click, as when a requested display fails, so frames must run
        // before the count is read. The same second would expose a double load.
        RunSeconds(1);
        EXPECT_EQ(loader->nextLevelLoads, level);
        EXPECT_FALSE(BrennickSDK::Instance().IsAwaitingAnswer());
    }
    // Guards the premise of the cases: if an ad did appear, the loads above could have come from
    // its display.
    EXPECT_EQ(Displays(), 0);
}

// Open locks: no time spent needed, no level lock, no interval.
nlohmann::json OpenLocks(nlohmann::json more = nlohmann::json::object()) {
    // Values in the argument win over these, since update replaces keys that are already present.
    // With every lock open, the setting a case adds is what keeps the interstitial away.
    nlohmann::json remote = {{"vorlane_ads_first_interstitial_delay", 0},
                             {"vorlane_ads_interstitial_first_level_to_display", -1},
                             {"vorlane_ads_interstitial_level_frequency", -1},
                             {"vorlane_ads_interstitial_display_interval", 0}};
    remote.update(more);
    return remote;
}

INSTANTIATE_TEST_SUITE_P(
    Configurations, CompletionAlwaysLoadsTest,
    testing::Values(UnansweredCase{"SwitchedOffRemotely", {{"vorlane_interstitial_enabled", false}}},
                    UnansweredCase{"MediationNeverInitialises", {{"sim_mediation_initializes", false}}},
                    UnansweredCase{"Incremental", OpenLocks({{"vorlane_ads_display_logic", "incremental"}})},
                    UnansweredCase{"UnrecognisedLogic",
                                   OpenLocks({{"vorlane_ads_display_logic", "sometimes"}})},
                    UnansweredCase{"DisplayFails", OpenLocks({{"sim_interstitial_display_fail_rate", 1.0}})},
                    UnansweredCase{"NothingLoads", OpenLocks({{"sim_interstitial_fill_rate", 0.0}})},
                    UnansweredCase{"InterstitialsSwitchedOff", OpenLocks(), true}),
    [](const testing::TestParamInfo<UnansweredCase>& info) { return info.param.name; });

// The pacing is running with its time-spent lock closed, so the first click is answered and its
// level loaded before the second click arrives. The second is dropped because one level start
// allows one completion.
TEST_F(BrennickSDKTest, ADoubleTapSendsOneCompletionAndLoadsOnce) {
    Install();
    RunSeconds(3);
    StartLevel();
    ClickNextLevel();
    ClickNextLevel();
    EXPECT_EQ(Reports("level_completed").size(), 1u);
    EXPECT_EQ(loader->nextLevelLoads, 1);

    PlayLevel();  // the next level's start opens its own completion
    EXPECT_EQ(Reports("level_completed").size(), 2u);
    EXPECT_EQ(loader->nextLevelLoads, 2);
}

// Both kinds of answer, will-not-show and shown, are raised by hand with no click before them.
// Without this rule, an ad displayed at a level start would skip the player past a level.
TEST_F(BrennickSDKTest, AnAnswerWithNoCompletionWaitingLoadsNothing) {
    Install();
    RunSeconds(3);
    EventBus<InterWillNotShowEvent>::Emit(nullptr, {});
    InterstitialDisplayManager::OnBrennickAdsInterstitialShownEvent().Invoke();
    EXPECT_EQ(loader->nextLevelLoads, 0);
}

}  // namespace
}  // namespace ops_testing
