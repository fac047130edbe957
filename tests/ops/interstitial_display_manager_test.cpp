/*
 * Checks when the interstitial pacing shows an ad after a level and when it declines. A completion
 * passes the time-spent lock first, then the level and timer locks, and then needs a loaded ad; a
 * refusal at any of these raises the will-not-show event and records a reason. Incremental mode
 * instead checks on its own clock and holds a due ad for a level boundary. Tests of single locks
 * use StartPacing, which has no bridge or frame-driven system and lets them set the clock and tick
 * the countdown by hand, while those that need real displays or loads use Install and run frames.
 * Captured log lines are cleared before the step under test, because their number and order are
 * part of what is checked.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/publisher/analytics_sdk.h"
#include "platform/settings/settings_store.h"
#include "tests/ops/publisher_fixture.h"

namespace ops_testing {
namespace {

using engine::LogLevel;
using engine::publisher::AdInfo;
using nlohmann::json;

constexpr const char* kUnit = InterstitialDisplayManager::kDefaultInterstitialAdUnit;

// The expectations compare whole messages in places, so the prefix has to match the pacing's own
// exactly.
std::string Pacing(const std::string& message) {
    return "InterstitialDisplayManager: " + message;
}

// A report holds its parameters as an array of name and value pairs, not as an object, so the
// names come back in the order they were sent and that order can be checked.
std::vector<std::string> ParamNames(const json& report) {
    std::vector<std::string> names;
    for (const json& pair : report["params"]) names.push_back(pair[0].get<std::string>());
    return names;
}

class InterstitialPacingTest : public PublisherTest {
protected:
    // Goes through the analytics reports that the pacing listens to, without the bridge or the
    // loader. The start must come first, since the level lock judges the last level started.
    void Complete(int level) {
        Sdk().Analytics().ReportLevelStarted(level);
        Sdk().Analytics().ReportLevelCompleted(level);
    }
    // Calls the shown handler directly, so no loaded ad is needed. The clock is set first because
    // the handler records the current time as the display time: after DisplayAt(pacing, 100) with
    // a 30 s interval, 10 s are left at 120.
    void DisplayAt(InterstitialDisplayManager& pacing, double realTime) {
        SetRealTime(realTime);
        pacing.OnInterstitialShown(AdInfo{kUnit});
    }
};

// ---- the default locks over a run of levels, with real (simulated) interstitials -------------

TEST_F(InterstitialPacingTest, DefaultLevelLockShowsAtLevelsTwoAndFour) {
    // Only the level lock decides: no time-spent delay, no interval between interstitials.
    Install({{"vorlane_ads_first_interstitial_delay", 0},
             {"vorlane_ads_interstitial_display_interval", 0},
             {"sim_ad_display_seconds", 0.2}});
    // An ad still on screen counts as not ready, so that a level never begins under the previous
    // interstitial.
    const auto adReady = [this] {
        return Sdk().Mediation().IsInterstitialReady(kUnit) && !Sdk().Mediation().IsShowingAd();
    };
    ASSERT_TRUE(RunUntil(adReady));

    // Indexed by level. Levels 0 and 1 are not past the first level, 3 fails the
    // every-second-level rule, and 2 and 4 pass both.
    const std::vector<bool> expectShown = {false, false, true, false, true};
    for (int level = 0; level < 5; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        // PlayLevel uses the loader's index, so this confirms that the load of the previous pass
        // moved it on by exactly one.
        ASSERT_EQ(loader->virtualIndex, level);
        const int displaysBefore = Displays();
        const int notShownBefore = willNotShow.count;
        PlayLevel();
        // A refused level loads inside the click, but a shown one loads only when the ad appears a
        // little later, hence the short wait.
        ASSERT_TRUE(RunUntil([&] { return loader->nextLevelLoads == level + 1; }, 0.5));
        // Each completion gets one answer, either a display or a will-not-show event, so these two
        // differences add up to 1 at every level.
        EXPECT_EQ(Displays() - displaysBefore, expectShown[level] ? 1 : 0);
        EXPECT_EQ(willNotShow.count - notShownBefore, expectShown[level] ? 0 : 1);
        if (!expectShown[level]) {
            EXPECT_EQ(InterstitialDisplayManager::TryInstance()->WillNotShowReason(), "the level lock");
        }
        // Without a fresh ad the next open level would be refused for having none loaded, and the
        // level lock would no longer be the deciding one.
        ASSERT_TRUE(RunUntil(adReady));
    }
    EXPECT_EQ(loader->nextLevelLoads, 5);
    EXPECT_EQ(CountLogged(LogLevel::Info, Pacing("LevelLock: LOCKED")), 3);
    EXPECT_EQ(CountLogged(LogLevel::Info, Pacing("LevelLock: UNLOCKED")), 2);
    // Five lines for five levels show that the timer lock is asked even when the level lock has
    // already refused.
    EXPECT_EQ(CountLogged(LogLevel::Info, Pacing("TimerLock: Time lock disabled")), 5);
}

// ---- the timer lock ------------------------------------------------------------------------

struct TimerCase {
    // Seconds between interstitials; 0 turns the timer lock off.
    int interval;
    std::optional<double> displayedAt;  // none: no interstitial yet in this run
    // The clock value handed to IsTimerReady, on the same scale as displayedAt.
    float now;
    bool ready;
    const char* log;
};

class TimerLockTest : public InterstitialPacingTest, public testing::WithParamInterface<TimerCase> {};

TEST_P(TimerLockTest, AnswersAndLogsOneLine) {
    const TimerCase& c = GetParam();
    InterstitialDisplayManager& pacing =
        StartPacing({{"vorlane_ads_first_interstitial_delay", 0},
                     {"vorlane_ads_interstitial_display_interval", c.interval}});
    if (c.displayedAt) DisplayAt(pacing, *c.displayedAt);
    // Starting the pacing and recording a display may log lines of their own; dropping them lets
    // the count below cover the one call.
    engine::Log::ClearCaptured();

    EXPECT_EQ(pacing.IsTimerReady(c.now), c.ready);
    ASSERT_EQ(engine::Log::Captured().size(), 1u);
    EXPECT_EQ(engine::Log::Captured()[0].message, Pacing(c.log));
}

// The time left is the display time plus the interval minus now, cut to whole seconds: 100 + 30 -
// 120 = 10 is locked, while 100 + 30 - 129.5 = 0.5 becomes 0 and is open. With no display yet, a
// time inside the first interval (5 of 30) takes the first-opening path and 45 the ordinary one;
// both are open.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimerLockTest,
    testing::Values(TimerCase{30, std::nullopt, 5, true, "Timer unlocked for first opening"},
                    TimerCase{30, std::nullopt, 45, true, "TimerLock: UNLOCKED"},
                    TimerCase{0, 100.0, 101, true, "TimerLock: Time lock disabled"},
                    TimerCase{30, 100.0, 120, false, "TimerLock: Still in the interval: 10"},
                    TimerCase{30, 100.0, 129, false, "TimerLock: Still in the interval: 1"},
                    // 0.5 s left rounds toward zero: open.
                    TimerCase{30, 100.0, 129.5f, true, "TimerLock: UNLOCKED"},
                    TimerCase{30, 100.0, 131, true, "TimerLock: UNLOCKED"},
                    // Even early in the run, a display closes the first-opening path.
                    TimerCase{30, 5.0, 10, false, "TimerLock: Still in the interval: 25"}));

TEST_F(InterstitialPacingTest, CompletionInsideTheIntervalWillNotShowAndAfterItIsUnlocked) {
    InterstitialDisplayManager& pacing = StartPacing({{"vorlane_ads_first_interstitial_delay", 0},
                                                      {"vorlane_ads_interstitial_first_level_to_display", -1},
                                                      {"vorlane_ads_interstitial_level_frequency", -1}});
    // The level rules are off through -1 and the time-spent delay is 0, so this display leaves the
    // timer as the only lock that can refuse.
    DisplayAt(pacing, 100);

    SetRealTime(120);
    Complete(5);
    EXPECT_TRUE(Logged(LogLevel::Info, Pacing("TimerLock: Still in the interval: 10")));
    EXPECT_EQ(CountLogged(LogLevel::Info, Pacing("LOCKED on  ShowInterstitial")), 1);
    EXPECT_EQ(willNotShow.count, 1);
    EXPECT_EQ(pacing.WillNotShowReason(), "the timer lock (10 s to go)");

    // The interval ended at 130, so the timer is open now and the refusal moves on to the next
    // condition, the missing ad.
    SetRealTime(131);
    Complete(6);
    EXPECT_TRUE(Logged(LogLevel::Info, Pacing("TimerLock: UNLOCKED")));
    EXPECT_EQ(CountLogged(LogLevel::Info, Pacing("ShowInterstitial called")), 1);
    EXPECT_EQ(willNotShow.count, 2);  // open, but nothing loaded
    EXPECT_EQ(pacing.WillNotShowReason(), "no interstitial loaded");
}

// ---- the level lock ------------------------------------------------------------------------

struct LevelCase {
    // Levels up to and including this one show nothing; -1 turns the rule off.
    int firstLevel;
    // Ads are allowed on levels that are multiples of this; -1 turns the rule off.
    int frequency;
    int level;
    bool ready;
    const char* log;
};

class LevelLockTest : public InterstitialPacingTest, public testing::WithParamInterface<LevelCase> {};

TEST_P(LevelLockTest, AnswersAndLogsOneLine) {
    const LevelCase& c = GetParam();
    InterstitialDisplayManager& pacing =
        StartPacing({{"vorlane_ads_first_interstitial_delay", 0},
                     {"vorlane_ads_interstitial_first_level_to_display", c.firstLevel},
                     {"vorlane_ads_interstitial_level_frequency", c.frequency}});
    // Only a start is reported. A completion would make the pacing run its locks by itself, before
    // the call under test.
    Sdk().Analytics().ReportLevelStarted(c.level);
    engine::Log::ClearCaptured();

    EXPECT_EQ(pacing.IsLevelReady(), c.ready);
    ASSERT_EQ(engine::Log::Captured().size(), 1u);
    EXPECT_EQ(engine::Log::Captured()[0].message, Pacing(c.log));
}

// With first level 1 and frequency 2, level 1 is refused and level 2 is open, being past 1 and a
// multiple of 2. When just one rule is on, the logged line is the same for both answers, so the
// returned value is what tells them apart. Level 0 is not past a first level of 0 and stays
// locked.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelLockTest,
    testing::Values(LevelCase{-1, -1, 0, true, "LevelLock: Level lock disabled"},
                    LevelCase{1, -1, 1, false, "LevelLock: Only FirstLevel Lock enabled - locked"},
                    LevelCase{1, -1, 2, true, "LevelLock: Only FirstLevel Lock enabled - locked"},
                    LevelCase{-1, 2, 1, false, "LevelLock: Only Level Frequency Lock enabled - locked"},
                    LevelCase{-1, 2, 2, true, "LevelLock: Only Level Frequency Lock enabled - locked"},
                    LevelCase{1, 2, 1, false, "LevelLock: LOCKED"},
                    LevelCase{1, 2, 2, true, "LevelLock: UNLOCKED"},
                    LevelCase{0, 0, 0, false, "LevelLock: LOCKED"}));

// ---- the time-spent lock -------------------------------------------------------------------

struct TimeSpentCase {
    // Play time stored from earlier runs, in milliseconds.
    int64_t spentMs;
    // Goes negative when more time has been played than the delay asks for.
    int remainingAtStart;
    int ticksToOpen;  // 0: open from the start
};

class TimeSpentLockTest : public InterstitialPacingTest, public testing::WithParamInterface<TimeSpentCase> {};

TEST_P(TimeSpentLockTest, OpensOnTheTickAfterTheCountReachesZero) {
    const TimeSpentCase& c = GetParam();
    // Has to be stored before the pacing starts, because the countdown takes its starting value
    // from it.
    engine::Settings::Store().SetString(engine::publisher::AnalyticsSdk::kTotalTimeKey,
                                        std::to_string(c.spentMs));
    InterstitialDisplayManager& pacing = StartPacing();  // 1200 s before the first interstitial

    EXPECT_EQ(pacing.IntRemainingTime(), c.remainingAtStart);
    int ticks = 0;
    // The limit keeps a lock that never opens from hanging the test; the largest expected count is
    // 4.
    while (pacing.IsIntLocked() && ticks < 10) {
        pacing.TickTimeSpentCountdown();
        ++ticks;
    }
    EXPECT_EQ(ticks, c.ticksToOpen);
    EXPECT_FALSE(pacing.IsIntLocked());
}

// Spent time is cut to whole seconds before the subtraction: 1199999 ms counts as 1199 s, leaving
// 1 and not 0. From 1, the first tick reaches 0 and the second opens the lock, so 3 needs four
// ticks. A start at 0 or below is open without a tick.
INSTANTIATE_TEST_SUITE_P(Cases, TimeSpentLockTest,
                         testing::Values(TimeSpentCase{1199000, 1, 2}, TimeSpentCase{1199999, 1, 2},
                                         TimeSpentCase{1197000, 3, 4}, TimeSpentCase{1200000, 0, 0},
                                         TimeSpentCase{1500000, -300, 0}));

TEST_F(InterstitialPacingTest, ClosedTimeSpentLockSilencesBothLocksAndWillNotShow) {
    InterstitialDisplayManager& pacing = StartPacing();  // a fresh player: 1200 s to go
    SetRealTime(3);
    engine::Log::ClearCaptured();
    // Level 4 and an early clock would satisfy the level and timer locks, so the refusal can only
    // come from the time-spent lock.
    Complete(4);
    EXPECT_EQ(pacing.WillNotShowReason(),
              "the time-spent lock (" + std::to_string(pacing.IntRemainingTime()) + " s to go)");

    // A single line means that neither of the other locks was asked; the report below still lists
    // both as not ready.
    ASSERT_EQ(engine::Log::Captured().size(), 1u);
    EXPECT_EQ(engine::Log::Captured()[0].message, Pacing("LOCKED on  ShowInterstitial"));
    EXPECT_EQ(willNotShow.count, 1);
    const auto reports = CustomEvents("InterstitialEvent_NotShowCalled");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["level"], 4);
    // The parameters are an array, so their order is checked along with their values. The two lock
    // answers are sent as text and the ad's readiness as a boolean, and the times are 0 because
    // nothing has been displayed.
    EXPECT_EQ(reports[0]["params"], json::parse(R"([["is_level_ready", "False"], ["is_timer_ready", "False"],
        ["time_since_last_time_ad_displayed", 0.0], ["is_interstitial_ready", false],
        ["added_time_value", 0], ["last_displayed_ad_time", 0.0]])"));
}

TEST_F(InterstitialPacingTest, CountdownTicksOnceASecondOfTheEngineClock) {
    Install();
    ASSERT_TRUE(RunUntil([] { return InterstitialDisplayManager::TryInstance() != nullptr; }));
    InterstitialDisplayManager& pacing = *InterstitialDisplayManager::TryInstance();
    EXPECT_TRUE(pacing.IsCountdownRunning());
    const int atStart = pacing.IntRemainingTime();
    EXPECT_EQ(atStart, 1199);  // 1.5 s spent at the start, rounded toward zero
    // The extra hundredth carries the clock past the fifth tick, so the result does not hang on
    // how the last frame falls.
    RunSeconds(5.01);
    EXPECT_EQ(pacing.IntRemainingTime(), atStart - 5);
    EXPECT_TRUE(pacing.IsIntLocked());
}

// ---- both locks open, nothing loaded -------------------------------------------------------

TEST_F(InterstitialPacingTest, OpenLocksWithoutALoadedAdReportTheCallAndWillNotShow) {
    // StartPacing leaves no ad loaded, so with the time-spent delay at 0 the completion gets
    // through every lock and stops at the missing ad.
    StartPacing({{"vorlane_ads_first_interstitial_delay", 0}, {"back_up_enabled", true}});
    SetRealTime(3);
    engine::Log::ClearCaptured();
    Complete(2);

    std::vector<std::string> lines;
    for (const auto& entry : engine::Log::Captured()) lines.push_back(entry.message);
    // The order is part of the check: level lock, timer lock, ad readiness, then the call itself.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         Pacing("LevelLock: UNLOCKED"), Pacing("Timer unlocked for first opening"),
                         Pacing("IS AD READY: False"), Pacing("ShowInterstitial called")}));
    // The call is reported even though no ad can follow, and the will-not-show event is still
    // raised so that the completion gets its answer.
    const auto reports = CustomEvents("InterstitialEvent_ShowCalled");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["level"], 2);
    EXPECT_EQ(reports[0]["params"], json::parse(R"([["time_since_last_time_ad_displayed", 0.0],
        ["added_time_value", 0], ["last_displayed_ad_time", 0.0], ["back_up_enabled", true],
        ["is_interstitial_ready", false]])"));
    EXPECT_EQ(willNotShow.count, 1);
}

// ---- incremental mode ----------------------------------------------------------------------

TEST_F(InterstitialPacingTest, IncrementalModeIgnoresCompletionsAndChecksOnItsOwnClock) {
    StartPacing({{"vorlane_ads_display_logic", "incremental"},
                 {"vorlane_ads_interstitial_first_int_display_after_start", 2},
                 {"vorlane_ads_interstitial_display_interval", 3}});
    Complete(3);
    EXPECT_EQ(willNotShow.count, 0);
    EXPECT_TRUE(CustomEvents("InterstitialEvent_NotShowCalled").empty());
    EXPECT_TRUE(CustomEvents("InterstitialEvent_ShowCalled").empty());

    // The time-spent lock is closed, so each check is a locked one, at 2, 5 and 8 s.
    RunSeconds(9);
    // The first check comes at 2 s and the rest every 3 s: 2, 5 and 8. The next would be at 11,
    // outside the 9 s that were run.
    const auto checks = CustomEvents("InterstitialEvent_NotShowCalled");
    ASSERT_EQ(checks.size(), 3u);
    // Unlike the report for a completion, this one has no is_level_ready entry: the level lock
    // plays no part in an incremental check.
    EXPECT_EQ(
        ParamNames(checks[0]),
        (std::vector<std::string>{"is_timer_ready", "time_since_last_time_ad_displayed",
                                  "is_interstitial_ready", "added_time_value", "last_displayed_ad_time"}));
    // These checks answer no completion, so a locked one raises no will-not-show event; raising it
    // could load a level in the middle of play.
    EXPECT_EQ(willNotShow.count, 0);
    EXPECT_EQ(CountLogged(LogLevel::Info, Pacing("LOCKED on  ShowInterstitial")), 3);
}

TEST_F(InterstitialPacingTest, IncrementalInterstitialWaitsForTheNextLevelStartAndAbandonsNothing) {
    Install({{"vorlane_ads_display_logic", "incremental"},
             {"vorlane_ads_first_interstitial_delay", 0},
             {"vorlane_ads_interstitial_first_int_display_after_start", 2},
             {"vorlane_ads_interstitial_display_interval", 3}});
    StartLevel();
    // The pacing is created some frames after Install, so the instance has to be looked up on
    // every pass and may still be null.
    ASSERT_TRUE(RunUntil([] {
        auto* pacing = InterstitialDisplayManager::TryInstance();
        return pacing && pacing->IsIncrementalShowDue();
    }));
    RunSeconds(5);  // the level goes on: nothing is shown while it is played
    EXPECT_EQ(Displays(), 0);

    StartLevel();  // the next boundary
    ASSERT_TRUE(RunUntil([this] { return Displays() == 1; }, 0.1));
    // The display uses up the due show; left set, it would bring another ad at the following
    // boundary.
    EXPECT_FALSE(InterstitialDisplayManager::TryInstance()->IsIncrementalShowDue());
    EXPECT_EQ(loader->nextLevelLoads, 0) << "a display at a level start loads nothing";
    EXPECT_EQ(CustomEvents("InterstitialEvent_ShowCalled").size(), 1u);
}

TEST_F(InterstitialPacingTest, DueIncrementalInterstitialShowsAtACompletionAfterTheNextLevelLoads) {
    Install({{"vorlane_ads_display_logic", "incremental"},
             {"vorlane_ads_first_interstitial_delay", 0},
             {"vorlane_ads_interstitial_first_int_display_after_start", 2},
             {"vorlane_ads_interstitial_display_interval", 3}});
    ASSERT_TRUE(RunUntil([] {
        auto* pacing = InterstitialDisplayManager::TryInstance();
        return pacing && pacing->IsIncrementalShowDue();
    }));
    // The level has already loaded when PlayLevel returns, before the ad is on screen, since in
    // this mode a completion does not wait for the display.
    PlayLevel();
    EXPECT_EQ(loader->nextLevelLoads, 1);
    ASSERT_TRUE(RunUntil([this] { return Displays() == 1; }, 0.1));
    // Gives the display time to trigger a second load, which would skip a level.
    RunSeconds(1);
    EXPECT_EQ(loader->nextLevelLoads, 1);
}

// Every lock is open and an ad is loaded, so the pacing asks for the show and holds back its
// answer. When the display then fails, will-not-show is raised late, and that event makes the
// bridge load the next level.
TEST_F(InterstitialPacingTest, AFailedDisplayStillAnswersTheCompletion) {
    Install({{"vorlane_ads_first_interstitial_delay", 0},
             {"vorlane_ads_interstitial_first_level_to_display", -1},
             {"vorlane_ads_interstitial_level_frequency", -1},
             {"sim_interstitial_display_fail_rate", 1.0}});
    ASSERT_TRUE(RunUntil([this] { return Sdk().Mediation().IsInterstitialReady(kUnit); }));
    PlayLevel();
    EXPECT_EQ(willNotShow.count, 0) << "the show was asked for";
    ASSERT_TRUE(RunUntil([this] { return willNotShow.count == 1; }, 0.1));
    EXPECT_EQ(InterstitialDisplayManager::TryInstance()->WillNotShowReason(), "the display failed");
    EXPECT_EQ(loader->nextLevelLoads, 1);
    EXPECT_TRUE(Logged(LogLevel::Info,
                       Pacing("Interstitial failed to display (-4: The interstitial failed to display)")));
    EXPECT_TRUE(RunUntil([this] { return Sdk().Mediation().IsInterstitialReady(kUnit); }))
        << "a new interstitial is asked for";
}

// ---- failed loads --------------------------------------------------------------------------

TEST_F(InterstitialPacingTest, FailedLoadsRetryAfterTheConfiguredDelaysInTurn) {
    // A fill rate of 0 makes every load fail, and the retry delays are given as strings of
    // seconds.
    Install({{"sim_interstitial_fill_rate", 0.0}, {"retry_periods", {"1", "3"}}});
    // Three gaps need four failures, which span 2 + 4 + 2 = 8 s; the rest covers the publisher's
    // start and the first load.
    RunSeconds(14);
    const auto failures = MediationEvents("interstitial_load_failed");
    ASSERT_GE(failures.size(), 4u);
    // Each gap is the retry delay plus the one-second load latency; the list starts over.
    const std::vector<double> gaps = {2, 4, 2};
    // With delays of 1 and 3 s and a latency of 1 s, the gaps are 1 + 1, 3 + 1 and then 1 + 1
    // again as the list wraps. The tolerance allows for events landing on frame boundaries.
    for (size_t i = 0; i < gaps.size(); ++i)
        EXPECT_NEAR(failures[i + 1]["t"].get<double>() - failures[i]["t"].get<double>(), gaps[i], 0.05) << i;
}

}  // namespace
}  // namespace ops_testing
