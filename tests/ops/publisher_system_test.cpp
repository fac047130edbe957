/*
 * Installs the publisher stack in a test engine and checks what follows as frames pass: when
 * interstitial pacing starts, which settings source wins, and what reaches the analytics log and
 * the settings store. A test installs first and then steps time, because pacing and the time
 * counter follow engine time. Settings meant to influence the install are written or passed before
 * it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ops/brennick_sdk.h"
#include "ops/publisher_setup.h"
#include "platform/data/data_root.h"
#include "platform/publisher/analytics_sdk.h"
#include "platform/settings/settings_store.h"
#include "tests/ops/publisher_fixture.h"

namespace ops_testing {
namespace {

using engine::LogLevel;

class PublisherSystemTest : public PublisherTest {};

TEST_F(PublisherSystemTest, PacingStartsOneSecondAfterTheMediationIsInitialised) {
    Install();
    ASSERT_TRUE(Tovrin::Ops::BrennickSDK::HasInstance());
    ASSERT_TRUE(RunUntil([] { return InterstitialDisplayManager::TryInstance() != nullptr; }));
    const double startedAt = engine::Time::State().realtimeSinceStartup;

    const auto initialised = MediationEvents("initialized");
    ASSERT_EQ(initialised.size(), 1u);
    // The slack is one 60 Hz frame, since the one-second wait can only be noticed on a frame
    // boundary.
    EXPECT_NEAR(startedAt - initialised[0]["t"].get<double>(), 1.0, 1.0 / 60 + 1e-6);
    EXPECT_EQ(CountLogged(LogLevel::Info, "InterstitialDisplayManager: Constructed"), 1);
    // Two more seconds would expose a second construction if the delayed start ran again.
    RunSeconds(2);
    EXPECT_EQ(CountLogged(LogLevel::Info, "InterstitialDisplayManager: Constructed"), 1);
}

TEST_F(PublisherSystemTest, InterstitialsSwitchedOffRemotelyLeaveThePacingUnstartedAndTheBridgeLoads) {
    Install({{"vorlane_interstitial_enabled", false}});
    RunSeconds(3);
    EXPECT_EQ(InterstitialDisplayManager::TryInstance(), nullptr);

    PlayLevel();
    EXPECT_EQ(loader->nextLevelLoads, 1);
    EXPECT_EQ(willNotShow.count, 0);
}

TEST_F(PublisherSystemTest, OverrideFileWinsAndReportsGoToTheAnalyticsLog) {
    // The two files disagree on purpose, so reading "incremental" below proves the override beat
    // the ordinary remote settings.
    WriteData("config/remote_settings.json", R"({ "vorlane_ads_display_logic": "level_based" })");
    WriteData("override.json", R"({ "vorlane_ads_display_logic": "incremental" })");
    const std::string log = engine::DataRoot::Resolve("analytics.jsonl");
    Tovrin::Ops::InstallPublisher(
        engine(),
        {.remoteSettingsOverride = engine::DataRoot::Resolve("override.json"), .analyticsLog = log});
    ASSERT_TRUE(RunUntil([] { return InterstitialDisplayManager::TryInstance() != nullptr; }));
    EXPECT_EQ(InterstitialDisplayManager::TryInstance()->InterShowLogic(), "incremental");

    loader->virtualIndex = 3;
    StartLevel();
    std::ifstream file(log);
    std::string line;
    bool found = false;
    // A later level_started line overwrites the result of an earlier one, so the last such report
    // decides.
    while (std::getline(file, line))
        if (nlohmann::json::parse(line)["type"] == "level_started")
            found = nlohmann::json::parse(line)["level"] == 3;
    EXPECT_TRUE(found);
}

TEST_F(PublisherSystemTest, TimeSpentAdvancesWithFramesAndIsStoredAtShutdown) {
    Install();
    RunSeconds(3);
    // The slack of 40 ms is a little over two frames of 16.7 ms.
    EXPECT_NEAR(static_cast<double>(Sdk().Analytics().TotalTimeSpentMs()), 3000, 40);

    // Destroying the engine is the shutdown under test; the settings store is still readable
    // afterwards.
    engine_.reset();
    const std::string stored =
        engine::Settings::Store().GetString(engine::publisher::AnalyticsSdk::kTotalTimeKey);
    EXPECT_NEAR(std::stod(stored), 3000, 40);
}

}  // namespace
}  // namespace ops_testing
