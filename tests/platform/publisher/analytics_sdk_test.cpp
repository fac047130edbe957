/*
 * Drives AnalyticsSdk directly with a ReportSink and an in-memory settings store, without the
 * PublisherSdk that normally owns it. Update supplies the time that reports are stamped with and
 * adds to the total play time; the Report calls append JSON entries to the sink, where the tests
 * read them back. Level completion also calls subscribers before the report call returns. Total
 * time goes through the settings store as a decimal string, read by Configure and written by
 * Update and Shutdown, so a test that plants a stored value must call Configure after planting it.
 */
#include "platform/publisher/analytics_sdk.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/core/static_reset.h"
#include "platform/publisher/publisher_sdk.h"
#include "platform/settings/settings_store.h"

namespace engine::publisher {
namespace {

// The sink is declared before analytics because members are built in declaration order and
// analytics is constructed from it.
class AnalyticsSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        StaticReset::ResetAll();
        Log::SetConsole(false);
        Log::StartCapture();
        Log::ClearCaptured();
        // Reads the total time from a store that is still empty, so tests start from 0 ms unless
        // they fill the store and configure again.
        analytics.Configure(RemoteSettings(), &store);
    }
    void TearDown() override { Log::StopCapture(); }

    MemorySettingsStore store;
    ReportSink sink;
    AnalyticsSdk analytics{sink};
};

TEST_F(AnalyticsSdkTest, LevelReportsRecordTheLevelAndRememberTheLastStarted) {
    EXPECT_EQ(analytics.LastStartedLevel(), 0);
    analytics.Update(1.0);
    // The latest Update gives the timestamp, so the reports below carry 2.5 and not 1.0.
    analytics.Update(2.5);
    analytics.ReportLevelStarted(3);
    analytics.ReportLevelCompleted(3);
    analytics.ReportLevelStarted(4);

    EXPECT_EQ(analytics.LastStartedLevel(), 4);
    ASSERT_EQ(sink.Reports().size(), 3u);
    // Comparing the whole object also fails on an unexpected extra key, which the single-key
    // checks below would let through.
    EXPECT_EQ(sink.Reports()[0], (nlohmann::json{{"t", 2.5}, {"type", "level_started"}, {"level", 3}}));
    EXPECT_EQ(sink.Reports()[1]["type"], "level_completed");
    EXPECT_EQ(sink.Reports()[1]["level"], 3);
}

TEST_F(AnalyticsSdkTest, LevelCompletedRunsSubscribersInsideTheReportInSubscriptionOrder) {
    std::vector<std::string> calls;
    analytics.SubscribeLevelCompleted([&] {
        // The report is already recorded when the decision runs.
        ASSERT_FALSE(sink.Reports().empty());
        EXPECT_EQ(sink.Reports().back()["type"], "level_completed");
        calls.push_back("first");
    });
    // The token is kept because it is the handle by which this one subscriber is removed further
    // down.
    CallbackToken second = analytics.SubscribeLevelCompleted([&] {
        calls.push_back("second");
        // Subscribed from inside the notification: called from the next one on.
        analytics.SubscribeLevelCompleted([&] { calls.push_back("late"); });
    });
    analytics.SubscribeLevelCompleted([&] { calls.push_back("third"); });

    analytics.ReportLevelCompleted(1);
    // "late" is missing because it was added while this notification was running.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));

    calls.clear();
    EXPECT_TRUE(analytics.UnsubscribeLevelCompleted(second));
    // A token works once: the second removal finds nothing and returns false.
    EXPECT_FALSE(analytics.UnsubscribeLevelCompleted(second));
    analytics.ReportLevelCompleted(2);
    // "second" ran once before it was removed, so exactly one "late" was subscribed, and it comes
    // last as the newest.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "late"}));
}

TEST_F(AnalyticsSdkTest, SubscriberRemovedDuringTheNotificationIsNotCalledAfterwards) {
    int laterCalls = 0;
    CallbackToken later;
    // The lambda captures the token by reference, so it sees the value assigned on the next line
    // and not the empty token of this moment.
    analytics.SubscribeLevelCompleted([&] { analytics.UnsubscribeLevelCompleted(later); });
    later = analytics.SubscribeLevelCompleted([&] { ++laterCalls; });
    analytics.ReportLevelCompleted(1);
    EXPECT_EQ(laterCalls, 0);
}

// Parameters are stored as an array of name and value pairs, since a nlohmann::json object would
// sort its keys and lose the caller's order.
TEST_F(AnalyticsSdkTest, CustomEventKeepsParametersInOrderWithTheirKinds) {
    analytics.ReportCustomEvent(
        "InterstitialEvent_ShowCalled", 2,
        {{"time_since", 12.5}, {"added", 0}, {"back_up_enabled", false}, {"ready", "True"}});
    analytics.ReportAdEvent("OnInterstitialDismissedEvent", "Fullscreen");

    const nlohmann::json& custom = sink.Reports().at(0);
    EXPECT_EQ(custom["type"], "custom_event");
    EXPECT_EQ(custom["name"], "InterstitialEvent_ShowCalled");
    EXPECT_EQ(custom["level"], 2);
    EXPECT_EQ(custom["params"], nlohmann::json::parse(R"([["time_since",12.5],["added",0],
                                                           ["back_up_enabled",false],["ready","True"]])"));
    // JSON equality treats 0 and 0.0 as equal, so the comparison above cannot show that the
    // integer stayed an integer.
    EXPECT_TRUE(custom["params"][1][1].is_number_integer());
    // The time is 0.0 because no Update has run, and the full comparison shows that an ad event
    // carries no level.
    EXPECT_EQ(sink.Reports().at(1), (nlohmann::json{{"t", 0.0},
                                                    {"type", "ad_event"},
                                                    {"name", "OnInterstitialDismissedEvent"},
                                                    {"format", "Fullscreen"}}));
}

TEST_F(AnalyticsSdkTest, TotalTimeIsStoredEveryFewSecondsAndOnShutdown) {
    analytics.Update(10.0);  // the first update only sets the starting point
    analytics.Update(12.5);
    EXPECT_EQ(analytics.TotalTimeSpentMs(), 2500);
    // 2.5 seconds since the starting point is too soon for a write; the total exists only in
    // memory here.
    EXPECT_FALSE(store.HasKey(AnalyticsSdk::kTotalTimeKey));

    // 16.0 - 10.0 makes 6000 ms in all, by which time the periodic write has happened.
    analytics.Update(16.0);
    EXPECT_EQ(store.GetString(AnalyticsSdk::kTotalTimeKey), "6000");

    // The step from 16.0 back to 3.0 adds nothing. The next one adds 4.25 - 3.0 = 1.25 s, so
    // Shutdown stores 6000 + 1250 = 7250.
    analytics.Update(3.0);  // a clock that went backwards restarts from there
    analytics.Update(4.25);
    analytics.Shutdown();
    EXPECT_EQ(store.GetString(AnalyticsSdk::kTotalTimeKey), "7250");
}

TEST_F(AnalyticsSdkTest, TotalTimeSurvivesAStaticResetWithTheSameStore) {
    // Beyond the 32-bit range of milliseconds: a month of play.
    store.SetString(AnalyticsSdk::kTotalTimeKey, "2600000000");
    {
        // The inner scope ends this reference before the reset, after which Instance must be asked
        // again.
        PublisherSdk& sdk = PublisherSdk::Instance();
        sdk.Configure({.store = &store});
        // 2600000000 is above 2147483647, so a 32-bit signed total could not hold it.
        EXPECT_EQ(sdk.Analytics().TotalTimeSpentMs(), 2600000000);
        sdk.Update(0.0);
        sdk.Update(1.5);
        sdk.Shutdown();
    }
    StaticReset::ResetAll();

    PublisherSdk& sdk = PublisherSdk::Instance();
    sdk.Configure({.store = &store});
    // The new instance knows the 1500 ms played before the reset only through the store.
    EXPECT_EQ(sdk.Analytics().TotalTimeSpentMs(), 2600001500);
}

// The leading digits are not salvaged: "12abc" gives 0 and not 12, and the warning quotes the
// refused text.
TEST_F(AnalyticsSdkTest, UnreadableStoredTimeStartsFromZeroWithAWarning) {
    store.SetString(AnalyticsSdk::kTotalTimeKey, "12abc");
    analytics.Configure(RemoteSettings(), &store);
    EXPECT_EQ(analytics.TotalTimeSpentMs(), 0);
    EXPECT_TRUE(Log::CapturedContains(LogLevel::Warning, "12abc"));
}

TEST_F(AnalyticsSdkTest, AStoredTimeBeyondACenturyIsCappedAndNeverWrapsNegative) {
    // The first value is the largest signed 64-bit integer, where adding any time would overflow;
    // the second is well within that type but still over the cap.
    for (const char* stored : {"9223372036854775807", "3155760000000000"}) {
        SCOPED_TRACE(stored);
        // Without this, the warning from the first value would satisfy the check for the second.
        Log::ClearCaptured();
        store.SetString(AnalyticsSdk::kTotalTimeKey, stored);
        analytics.Configure(RemoteSettings(), &store);
        EXPECT_EQ(analytics.TotalTimeSpentMs(), AnalyticsSdk::kMaxTotalTimeMs);
        EXPECT_TRUE(Log::CapturedContains(LogLevel::Warning, "beyond a century"));
        analytics.Update(0.0);
        // Ten more seconds must leave a total that is already at the cap unchanged, both in memory
        // and in the store.
        analytics.Update(10.0);
        analytics.Shutdown();
        EXPECT_EQ(analytics.TotalTimeSpentMs(), AnalyticsSdk::kMaxTotalTimeMs);
        EXPECT_EQ(store.GetString(AnalyticsSdk::kTotalTimeKey),
                  std::to_string(AnalyticsSdk::kMaxTotalTimeMs));
    }
}

TEST_F(AnalyticsSdkTest, WithoutAStoreOfItsOwnTheInstalledSettingsStoreIsUsed) {
    AnalyticsSdk defaultStore(sink);
    // No store is passed, so the total lands in Settings::Store() and the fixture's own store
    // plays no part.
    defaultStore.Configure(RemoteSettings());
    defaultStore.Update(0.0);
    defaultStore.Update(2.0);
    defaultStore.Shutdown();
    EXPECT_EQ(Settings::Store().GetString(AnalyticsSdk::kTotalTimeKey), "2000");
}

TEST_F(AnalyticsSdkTest, AdConfigurationComesFromTheRemoteSettings) {
    EXPECT_EQ(analytics.RetryPeriods(), (std::vector<std::string>{"2", "4", "8", "16"}));
    EXPECT_FALSE(analytics.BackUpEnabled());

    // The getters read the settings at call time, so a change made after Configure shows at once.
    // The number 3 in the list comes back as the text "3".
    analytics.Remote().Set("retry_periods", {3, "5"});
    analytics.Remote().Set("back_up_enabled", true);
    EXPECT_EQ(analytics.RetryPeriods(), (std::vector<std::string>{"3", "5"}));
    EXPECT_TRUE(analytics.BackUpEnabled());
}

}  // namespace
}  // namespace engine::publisher
