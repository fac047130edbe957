/*
 * Exercises the PublisherSdk singleton as a whole: Configure hands it a log path, a settings file,
 * a seed and a store, and Update then moves the clock for analytics and the simulated ad mediation
 * alike. Both write to one list of reports, which is mirrored line by line to a file and kept in
 * memory up to a limit. The last test runs the full chain from a completed level to an
 * interstitial closing. Since the instance is shared by the process, the fixture resets it around
 * each test.
 */
#include "platform/publisher/publisher_sdk.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/log.h"
#include "platform/core/static_reset.h"
#include "platform/settings/settings_store.h"
#include "tests/platform/publisher/temp_folder.h"

namespace engine::publisher {
namespace {

class PublisherSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        StaticReset::ResetAll();
        Log::SetConsole(false);
        Log::StartCapture();
        Log::ClearCaptured();
    }
    void TearDown() override {
        // The singleton outlives the fixture but was given a pointer to its store, so it is reset
        // while the store still exists.
        StaticReset::ResetAll();
        Log::StopCapture();
    }

    // A missing file gives an empty list, and line ends are stripped, so the lines compare
    // directly with JSON text.
    std::vector<std::string> ReadLines(const std::string& path) {
        std::ifstream file(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    testing::TempFolder folder;
    MemorySettingsStore store;
};

TEST_F(PublisherSdkTest, ReportsGoToTheAnalyticsLogAsJsonLines) {
    const std::string log = folder.File("analytics.jsonl");
    PublisherSdk& sdk = PublisherSdk::Instance();
    sdk.Configure({.analyticsLogPath = log, .store = &store});
    sdk.Update(0.0);
    sdk.Analytics().ReportLevelStarted(3);
    sdk.Update(2.5);
    sdk.Analytics().ReportCustomEvent("Boost", 3, {{"speed", 1.5}, {"active", true}});
    sdk.Mediation().Initialize();
    // Initialize only requests the start; the mediation reports "initialized" from this Update,
    // hence t is 3.0 and not the 2.5 at which it was called.
    sdk.Update(3.0);
    sdk.Shutdown();

    const std::vector<std::string> lines = ReadLines(log);
    ASSERT_EQ(lines.size(), 3u);
    // Comparing text pins the key order in the file, which a comparison of parsed objects would
    // ignore.
    EXPECT_EQ(lines[0], R"({"t":0.0,"type":"level_started","level":3})");
    EXPECT_EQ(
        lines[1],
        R"({"t":2.5,"type":"custom_event","level":3,"name":"Boost","params":[["speed",1.5],["active",true]]})");
    EXPECT_EQ(lines[2], R"({"t":3.0,"type":"mediation","event":"initialized"})");
    // The parsed comparison ties each log line to the report at the same index in memory.
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(nlohmann::json::parse(lines[i]), sdk.Reports()[i]);

    sdk.ClearReports();
    EXPECT_TRUE(sdk.Reports().empty());
}

TEST_F(PublisherSdkTest, WithoutKeepingReportsTheLogStillGetsEveryLineAndMemoryNone) {
    const std::string log = folder.File("analytics.jsonl");
    PublisherSdk& sdk = PublisherSdk::Instance();
    // Switching off the memory copy must not touch the log, so the five levels below show up in
    // the file alone.
    sdk.Configure({.analyticsLogPath = log, .keepReports = false, .store = &store});
    for (int level = 1; level <= 5; ++level) sdk.Analytics().ReportLevelStarted(level);
    EXPECT_TRUE(sdk.Reports().empty());
    sdk.Shutdown();
    EXPECT_EQ(ReadLines(log).size(), 5u);

    ReportSink sink;
    for (int i = 0; i < 5; ++i) sink.Add(i, "tick");
    // The reports carry t from 0 to 4, so keeping two leaves 3 and 4.
    sink.KeepInMemory(2);  // drops the older ones at once
    ASSERT_EQ(sink.Reports().size(), 2u);
    EXPECT_EQ(sink.Reports().front()["t"], 3);
    // The limit also holds for later additions: 5 comes in, 3 goes out, and the size stays 2.
    sink.Add(5, "tick");
    ASSERT_EQ(sink.Reports().size(), 2u);
    EXPECT_EQ(sink.Reports().back()["t"], 5);
}

TEST_F(PublisherSdkTest, UnwritableLogIsReportedOnceAndReportsStayInMemory) {
    PublisherSdk& sdk = PublisherSdk::Instance();
    // The folder in this path is not created, so the log cannot be opened. Two reports follow, yet
    // only one error is logged and neither report is lost.
    sdk.Configure({.analyticsLogPath = folder.File("missing_folder/analytics.jsonl"), .store = &store});
    sdk.Analytics().ReportLevelStarted(1);
    sdk.Analytics().ReportLevelCompleted(1);
    EXPECT_EQ(Log::CapturedCount(LogLevel::Error), 1u);
    EXPECT_EQ(sdk.Reports().size(), 2u);
}

TEST_F(PublisherSdkTest, MemoryKeepsOnlyTheLatestReportsWhileTheLogKeepsThemAll) {
    const std::string log = folder.File("analytics.jsonl");
    PublisherSdk& sdk = PublisherSdk::Instance();
    sdk.Configure({.analyticsLogPath = log, .store = &store});
    // Going 250 past the limit pushes levels 1 to 250 out of memory, so the oldest one left is
    // 251, while the file has them all.
    const int reports = static_cast<int>(ReportSink::kKeptReports) + 250;
    for (int level = 1; level <= reports; ++level) sdk.Analytics().ReportLevelStarted(level);
    sdk.Shutdown();
    EXPECT_EQ(ReadLines(log).size(), static_cast<size_t>(reports));
    ASSERT_EQ(sdk.Reports().size(), ReportSink::kKeptReports);
    EXPECT_EQ(sdk.Reports().front()["level"], 251);
    EXPECT_EQ(sdk.Reports().back()["level"], reports);
}

TEST_F(PublisherSdkTest, StaticResetStartsAFreshSdk) {
    PublisherSdk::Instance().Analytics().ReportLevelStarted(5);
    // This subscriber belongs to the instance about to be discarded; the completion reported at
    // the end of the test would make it fail if it were carried over.
    PublisherSdk::Instance().Analytics().SubscribeLevelCompleted([] { FAIL() << "survived the reset"; });
    StaticReset::ResetAll();

    PublisherSdk& sdk = PublisherSdk::Instance();
    EXPECT_EQ(sdk.Analytics().LastStartedLevel(), 0);
    // Checked before the report below, which adds an entry of its own.
    EXPECT_TRUE(sdk.Reports().empty());
    sdk.Analytics().ReportLevelCompleted(5);
}

// The game's loop in miniature: the level-completed notification decides on an interstitial, the
// mediation's timing comes from the remote settings file.
TEST_F(PublisherSdkTest, LevelCompletionCanShowAnInterstitialConfiguredByRemoteSettings) {
    const std::string settings = folder.Write("remote.json", R"({"sim_mediation_init_delay_seconds": 0.25,
        "sim_interstitial_load_latency_seconds": 0.5, "sim_ad_display_seconds": 2})");
    PublisherSdk& sdk = PublisherSdk::Instance();
    sdk.Configure({.remoteSettingsOverridePath = settings, .seed = 42, .store = &store});
    AdMediation& mediation = sdk.Mediation();
    // Subscribed before Initialize so that the load starts in the same Update that completes the
    // initialization.
    mediation.onInitialized.Subscribe([&] { mediation.LoadInterstitial("unit"); });
    bool displayedDuringReport = false;
    // The decision runs inside ReportLevelCompleted and asks for an ad only when one has finished
    // loading.
    sdk.Analytics().SubscribeLevelCompleted([&] {
        if (mediation.IsInterstitialReady("unit")) mediation.ShowInterstitial("unit");
    });
    mediation.Initialize();
    // Initialization completes at 0.25 and starts the load, which takes 0.5 s, so the ad is ready
    // at 0.25 + 0.5 = 0.75.
    for (double t : {0.0, 0.25, 0.5, 0.75}) sdk.Update(t);
    ASSERT_TRUE(mediation.IsInterstitialReady("unit"));

    mediation.onInterstitialDisplayed.Subscribe([&](const AdInfo&) { displayedDuringReport = true; });
    sdk.Analytics().ReportLevelCompleted(2);
    // ShowInterstitial has been called by now, but the displayed event waits for the next Update,
    // so game code is not re-entered from within the report.
    EXPECT_FALSE(displayedDuringReport);
    // The ad opens at 1.0 and lasts 2 s: still showing at 2.75, gone at 3.0.
    sdk.Update(1.0);
    EXPECT_TRUE(mediation.IsShowingAd());
    sdk.Update(2.75);
    EXPECT_TRUE(mediation.IsShowingAd());
    sdk.Update(3.0);
    EXPECT_FALSE(mediation.IsShowingAd());

    std::vector<std::string> events;
    // Mediation reports share one type and are told apart by their event; other reports go by
    // their type.
    for (const auto& report : sdk.Reports())
        events.push_back(report["type"] == "mediation" ? report["event"].get<std::string>()
                                                       : report["type"].get<std::string>());
    EXPECT_EQ(events, (std::vector<std::string>{"initialized", "interstitial_loaded", "level_completed",
                                                "interstitial_displayed", "interstitial_hidden"}));
}

}  // namespace
}  // namespace engine::publisher
