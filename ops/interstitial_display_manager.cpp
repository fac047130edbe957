/*
 * Decides when an interstitial may appear and keeps requesting the next one. InitInterstitial
 * subscribes to the SDK, reads the remote settings, starts the time-spent countdown and requests
 * an ad; callbacks and coroutines do the rest. In the level-based logic a completion tests a level
 * lock and a timer lock and ends in a display or in InterWillNotShowEvent, and BrennickSDK loads
 * the next level on either. In the incremental logic a repeating routine marks an ad as due and
 * the next level boundary shows it. Each display restarts the counts of both locks.
 */
#include "ops/interstitial_display_manager.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <utility>

#include "framework/core/ad_events.h"
#include "framework/core/event_bus.h"
#include "ops/ad_switches.h"
#include "platform/core/log.h"
#include "platform/core/static_reset.h"
#include "platform/core/time.h"
#include "platform/publisher/publisher_sdk.h"

namespace Tovrin::Ops {

CLOCKRUN_DEFINE_OBJECT(InterstitialDisplayManager)

namespace {

using engine::publisher::AdError;
using engine::publisher::AdInfo;
using engine::publisher::EventParams;
using engine::publisher::PublisherSdk;

constexpr const char* kDisplayIntervalKey = "vorlane_ads_interstitial_display_interval";
constexpr const char* kFirstDisplayAfterStartKey = "vorlane_ads_interstitial_first_int_display_after_start";
constexpr const char* kFirstLevelToDisplayKey = "vorlane_ads_interstitial_first_level_to_display";
constexpr const char* kLevelFrequencyKey = "vorlane_ads_interstitial_level_frequency";
constexpr const char* kDisplayLogicKey = "vorlane_ads_display_logic";
constexpr const char* kFirstInterstitialDelayKey = "vorlane_ads_first_interstitial_delay";

// TickTimeSpentCountdown takes one from a count of seconds at each period, so this must stay 1 for
// the countdown to keep real time.
constexpr float kCountdownPeriodSeconds = 1;

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// The reset is registered at the first use and puts the flag back to false, so a run that ticks by
// hand does not leave the next one without its countdown routine.
bool& ManualCountdownTicks() {
    static bool manual = false;
    static engine::StaticResetRegistration reset{[] { manual = false; }};
    return manual;
}

// Takes the whole text or nothing. from_chars stops at the first character it cannot use, so the
// check of end rejects "12s"; an empty text, a leading space or plus sign and a number too large
// for int fail through the error code. "-5" is read as -5.
std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// Static, so subscribing needs no instance: BrennickSDK subscribes as it awakes, whether or not a
// manager exists yet.
engine::publisher::SubscriberList<>& InterstitialDisplayManager::OnBrennickAdsInterstitialShownEvent() {
    static engine::publisher::SubscriberList<> shown;
    static engine::StaticResetRegistration reset{[] { shown.Clear(); }};
    return shown;
}

void InterstitialDisplayManager::SetManualCountdownTicks(bool manual) {
    ManualCountdownTicks() = manual;
}

void InterstitialDisplayManager::Log(const std::string& message) const {
    engine::Log::Info("InterstitialDisplayManager: " + message);
}

// ---- start-up ------------------------------------------------------------------------------

void InterstitialDisplayManager::InitInterstitial() {
    // A second call must not get further: it would subscribe every callback again, and each event
    // would then be handled twice.
    if (_started) return;
    _started = true;
    SubscribeCallbacks();
    _isInterstitialReady = false;
    Log("Constructed");
    _addedValue = 0;
    // Comes before the three steps below, which use the delay, the ad unit and the display logic
    // it reads.
    ReadRemoteSettings();
    StartTimeSpentCountdown();
    RequestInterstitial();
    if (_interShowLogic == INCREMENTAL) StartRoutine(RepeatIncremental());
}

void InterstitialDisplayManager::SubscribeCallbacks() {
    PublisherSdk& sdk = PublisherSdk::Instance();
    auto& mediation = sdk.Mediation();
    // The SDK's lists outlive this component; a handle keeps a late callback from reaching it.
    engine::Ref<InterstitialDisplayManager> self(this);
    mediation.onInterstitialLoaded.Subscribe([self](const AdInfo& info) {
        // Events of other ad units are dropped here and in the handlers below, so they cannot
        // change this unit's ready state, retry delay or locks.
        if (self && self->IsOurUnit(info.adUnit)) self->OnInterstitialLoaded(info);
    });
    mediation.onInterstitialLoadFailed.Subscribe([self](const std::string& adUnit, const AdError& error) {
        if (self && self->IsOurUnit(adUnit)) self->OnInterstitialFailed(adUnit, error);
    });
    mediation.onInterstitialDisplayed.Subscribe([self](const AdInfo& info) {
        if (self && self->IsOurUnit(info.adUnit)) self->OnInterstitialShown(info);
    });
    mediation.onInterstitialHidden.Subscribe([self](const AdInfo& info) {
        if (self && self->IsOurUnit(info.adUnit)) self->OnInterstitialDismissed(info);
    });
    mediation.onInterstitialClicked.Subscribe([self](const AdInfo& info) {
        if (self && self->IsOurUnit(info.adUnit)) self->OnInterstitialClickedEvent(info);
    });
    mediation.onInterstitialDisplayFailed.Subscribe([self](const AdInfo& info, const AdError& error) {
        if (self && self->IsOurUnit(info.adUnit)) self->OnInterstitialDisplayFailed(info, error);
    });
    sdk.Analytics().SubscribeLevelCompleted([self] {
        if (self) self->OnLevelCompleted();
    });
    sdk.Analytics().SubscribeLevelStarted([self] {
        if (self) self->OnLevelStarted();
    });
}

void InterstitialDisplayManager::ReadRemoteSettings() {
    const auto& analytics = PublisherSdk::Instance().Analytics();
    _interstitialAdUnit = analytics.GetRemoteString(kAdUnitKey, kDefaultInterstitialAdUnit);
    timers = ReadRetryTimers();
    // Times are in seconds. With the fallbacks, the level-based logic needs 1200 seconds of total
    // time spent, 30 seconds since the last ad, and a level above 1 that is at least 2 past the
    // last ad's level. The 90 serves only the incremental routine.
    _interstitialDisplayInterval = analytics.GetRemoteInt(kDisplayIntervalKey, 30);
    _firstInterDisplayTimeAfterStart = analytics.GetRemoteInt(kFirstDisplayAfterStartKey, 90);
    _firstLevelToDisplay = analytics.GetRemoteInt(kFirstLevelToDisplayKey, 1);
    _levelFrequency = analytics.GetRemoteInt(kLevelFrequencyKey, 2);
    _interShowLogic = analytics.GetRemoteString(kDisplayLogicKey, LEVEL_BASED);
    _firstInterstitialDelay = analytics.GetRemoteInt(kFirstInterstitialDelayKey, 1200);
}

std::vector<int> InterstitialDisplayManager::ReadRetryTimers() const {
    const std::vector<std::string> configured = PublisherSdk::Instance().Analytics().RetryPeriods();
    std::vector<int> parsed;
    for (const std::string& entry : configured) {
        const std::optional<int> seconds = ParseInt(entry);
        if (!seconds) {
            engine::Log::Warning("InterstitialDisplayManager: retry_periods entry \"" + entry +
                                 "\" is not a whole number; using the default delays");
            // One bad entry rejects the entries already read as well: "5", "10", "x" gives the
            // default list and not 5 and 10.
            parsed.clear();
            break;
        }
        parsed.push_back(*seconds);
    }
    // An empty or unreadable list would leave a failed load without a retry delay.
    return parsed.empty() ? defaultTimerList : parsed;
}

void InterstitialDisplayManager::StartTimeSpentCountdown() {
    // Whole seconds, rounded down: with a delay of 1200 and 300500 ms spent, 900 seconds remain.
    // The subtraction is done in 64 bits and clamped, so the result fits the int it is stored in.
    const int64_t spentSeconds = PublisherSdk::Instance().Analytics().TotalTimeSpentMs() / 1000;
    const int64_t remaining =
        std::clamp<int64_t>(_firstInterstitialDelay - spentSeconds, std::numeric_limits<int>::min(),
                            std::numeric_limits<int>::max());
    _intRemainingTime = static_cast<int>(remaining);
    // Players who have already spent the full delay start unlocked and need no countdown.
    if (remaining < 1) {
        _isIntLocked = false;
        return;
    }
    _isIntLocked = true;
    // With manual ticks no routine runs, and the count moves only when TickTimeSpentCountdown is
    // called directly.
    if (!ManualCountdownTicks()) _intTimer = StartRoutine(TimeSpentCountdown());
}

engine::Routine InterstitialDisplayManager::TimeSpentCountdown() {
    // Real time, as the total time spent is counted: a pause of the game does not stop it.
    do co_await engine::WaitForSecondsRealtime{kCountdownPeriodSeconds};
    while (TickTimeSpentCountdown());
}

bool InterstitialDisplayManager::TickTimeSpentCountdown() {
    const int remaining = _intRemainingTime.load();
    // Returns true while another tick is needed. The lock opens on the tick that finds 0 and not
    // on the one that reaches it: from 3, three ticks leave 2, 1 and 0, and the fourth unlocks.
    if (remaining - 1 >= 0) {
        _intRemainingTime = remaining - 1;
        _isIntLocked = true;
        return true;
    }
    _isIntLocked = false;
    return false;
}

// ---- the decision after a level ------------------------------------------------------------

void InterstitialDisplayManager::OnLevelCompleted() {
    // This path gives BrennickSDK its answer to the completion. With another display logic no
    // answer comes from here, and the bridge loads the next level by itself.
    if (_interShowLogic == LEVEL_BASED) return ShowInterstitialLevelBased();
    if (_interShowLogic == INCREMENTAL) ShowDueIncremental();
}

void InterstitialDisplayManager::OnLevelStarted() {
    if (_interShowLogic == INCREMENTAL) ShowDueIncremental();
}

void InterstitialDisplayManager::ShowDueIncremental() {
    if (!_incrementalShowDue) return;
    // Cleared whether or not an ad turns out to be loaded, so a missed chance waits for the
    // routine's next turn and is not retried at each boundary.
    _incrementalShowDue = false;
    ShowIfLoaded();
}

int InterstitialDisplayManager::LevelNumber() const {
    return PublisherSdk::Instance().Analytics().LastStartedLevel();
}

bool InterstitialDisplayManager::IsTimerReady(float realTimeSinceStartup) {
    // Leaves before the remaining time is refreshed. ClosedLocks tests this same lock first, so it
    // does not print the old number.
    if (_isIntLocked) return false;
    if (_interstitialDisplayInterval == 0) {
        Log("TimerLock: Time lock disabled");
        return true;
    }
    // While _lastTimeAdDisplayed is 0 no display has been recorded, and the first interval after
    // launch does not hold an ad back. With an interval of 30, a request at 20 seconds passes
    // here; one at 45 seconds goes on to the calculation below.
    if (static_cast<float>(_interstitialDisplayInterval) > realTimeSinceStartup &&
        _lastTimeAdDisplayed == 0) {
        Log("Timer unlocked for first opening");
        return true;
    }
    const float since = realTimeSinceStartup - _lastTimeAdDisplayed;
    // The cast drops the fraction. With an interval of 30, nothing added and an ad at 100 seconds,
    // a request at 112 leaves 18 and stays locked, while one at 129.5 leaves 0.5, which becomes 0
    // and unlocks. _addedValue lengthens or shortens the wait in seconds.
    const int remaining = static_cast<int>(static_cast<float>(_interstitialDisplayInterval) - since);
    _timeToNextInterstitialAfterAddition = remaining + _addedValue;
    _timeSinceLastTimeAdDisplayed = since;
    if (_timeToNextInterstitialAfterAddition >= 1) {
        Log("TimerLock: Still in the interval: " + std::to_string(_timeToNextInterstitialAfterAddition));
        return false;
    }
    Log("TimerLock: UNLOCKED");
    return true;
}

bool InterstitialDisplayManager::IsLevelReady() {
    if (_isIntLocked) return false;
    const int level = LevelNumber();
    const int f = _firstLevelToDisplay;
    const int q = _levelFrequency;
    // A setting of -1 turns off its half of the lock: f is the level that must be passed, q the
    // number of levels between ads.
    if (f == -1 && q == -1) {
        Log("LevelLock: Level lock disabled");
        return true;
    }
    // These two texts say locked whatever the answer.
    if (f >= 0 && q == -1) {
        Log("LevelLock: Only FirstLevel Lock enabled - locked");
        return level > f;
    }
    if (f == -1 && q >= 0) {
        Log("LevelLock: Only Level Frequency Lock enabled - locked");
        return level - _lastLevelAdDisplayed >= q;
    }
    // Both halves must agree. With f = 1 and q = 2, level 1 is locked because it is not above 1;
    // after an ad at level 2, level 3 gives a distance of 1 and stays locked, and level 4 gives 2
    // and opens.
    if (level > f && level - _lastLevelAdDisplayed >= q) {
        Log("LevelLock: UNLOCKED");
        return true;
    }
    Log("LevelLock: LOCKED");
    return false;
}

void InterstitialDisplayManager::ShowInterstitialLevelBased() {
    // Both locks are asked before either answer is used, so each one logs its state and the
    // timer's figures are refreshed for the report even when the level lock is closed.
    const bool isLevelReady = IsLevelReady();
    const bool isTimerReady = IsTimerReady(engine::Time::realtimeSinceStartup());
    if (isLevelReady && isTimerReady) {
        std::string notShownBecause;
        if (ShowIfLoaded(&notShownBecause)) {
            _answeringCompletion = true;  // the display, or its failure, answers
            return;
        }
        // The locks were open but nothing could be shown. The completion still needs its answer,
        // or the game would stay on the ending screen.
        EmitWillNotShow(notShownBecause);
        return;
    }
    Log("LOCKED on  ShowInterstitial");
    // Sent before the emission, so the report still describes the level just played.
    ReportNotShown(&isLevelReady, isTimerReady);
    // The bridge loads the next level inside this emission.
    EmitWillNotShow(ClosedLocks(isLevelReady, isTimerReady));
}

std::string InterstitialDisplayManager::ClosedLocks(bool isLevelReady, bool isTimerReady) const {
    // A closed time-spent lock closes the other two with it: it is the one that holds.
    if (_isIntLocked) return "the time-spent lock (" + std::to_string(_intRemainingTime.load()) + " s to go)";
    if (!isLevelReady && !isTimerReady) return "the level and timer locks";
    if (!isLevelReady) return "the level lock";
    // The caller asks only when at least one lock is closed, so here it must be the timer's.
    return "the timer lock (" + std::to_string(_timeToNextInterstitialAfterAddition) + " s to go)";
}

void InterstitialDisplayManager::ShowInterstitialIncremental() {
    const bool isTimerReady = IsTimerReady(engine::Time::realtimeSinceStartup());
    if (isTimerReady) {
        // Shown now it would abandon the level being played: it waits for the next boundary.
        if (!_incrementalShowDue) Log("Interstitial due at the next level boundary");
        // Turns that pass before the next boundary do not add up: however many come due, one ad is
        // shown.
        _incrementalShowDue = true;
        return;
    }
    Log("LOCKED on  ShowInterstitial");
    // The level lock plays no part in this logic; the null leaves is_level_ready out of the
    // report, where false would read as a closed lock.
    ReportNotShown(nullptr, isTimerReady);
}

// Returns whether a display was requested, not whether an ad appeared: that is known only from
// OnInterstitialShown or OnInterstitialDisplayFailed. The custom event is reported in either case.
bool InterstitialDisplayManager::ShowIfLoaded(std::string* notShownBecause) {
    PublisherSdk& sdk = PublisherSdk::Instance();
    const bool allowed = CanShowInterstitial();
    if (!allowed) Log("Interstitials are switched off for this level");
    // The mediation's own answer decides, and it is asked only when the switches allow an ad.
    // _isInterstitialReady follows the callbacks and is here only logged and reported.
    const bool loaded = allowed && sdk.Mediation().IsInterstitialReady(_interstitialAdUnit);
    if (!loaded && notShownBecause)
        *notShownBecause = allowed ? "no interstitial loaded" : "interstitials switched off for this level";
    if (loaded) sdk.Mediation().ShowInterstitial(_interstitialAdUnit);
    Log(std::string("IS AD READY: ") + TrueFalse(_isInterstitialReady));
    Log("ShowInterstitial called");
    sdk.Analytics().ReportCustomEvent(
        "InterstitialEvent_ShowCalled", LevelNumber(),
        EventParams{{"time_since_last_time_ad_displayed", static_cast<double>(_timeSinceLastTimeAdDisplayed)},
                    {"added_time_value", _addedValue},
                    {"last_displayed_ad_time", static_cast<double>(_lastTimeAdDisplayed)},
                    {"back_up_enabled", sdk.Analytics().BackUpEnabled()},
                    {"is_interstitial_ready", _isInterstitialReady}});
    return loaded;
}

void InterstitialDisplayManager::ReportNotShown(const bool* isLevelReady, bool isTimerReady) {
    EventParams params;
    if (isLevelReady) params.push_back({"is_level_ready", std::string(TrueFalse(*isLevelReady))});
    // The lock answers are sent as the texts True and False, while is_interstitial_ready below
    // goes out as a bool.
    params.push_back({"is_timer_ready", std::string(TrueFalse(isTimerReady))});
    params.push_back(
        {"time_since_last_time_ad_displayed", static_cast<double>(_timeSinceLastTimeAdDisplayed)});
    params.push_back({"is_interstitial_ready", _isInterstitialReady});
    params.push_back({"added_time_value", _addedValue});
    params.push_back({"last_displayed_ad_time", static_cast<double>(_lastTimeAdDisplayed)});
    PublisherSdk::Instance().Analytics().ReportCustomEvent("InterstitialEvent_NotShowCalled", LevelNumber(),
                                                           params);
}

void InterstitialDisplayManager::EmitWillNotShow(std::string reason) {
    // Stored before the emission, so a listener can already read the reason for this answer.
    _willNotShowReason = std::move(reason);
    Karrow::Common::EventBus<InterWillNotShowEvent>::Emit(this, {});
}

engine::Routine InterstitialDisplayManager::RepeatIncremental() {
    // With 90 and an interval of 30, the turns come 90, 120, 150 seconds after the start, and at
    // each one IsTimerReady still has its say.
    co_await engine::WaitForSecondsRealtime{static_cast<float>(_firstInterDisplayTimeAfterStart)};
    while (true) {
        ShowInterstitialIncremental();
        // As a repeating invoke without a rate: the first call is the only one.
        if (_interstitialDisplayInterval <= 0) co_return;
        co_await engine::WaitForSecondsRealtime{static_cast<float>(_interstitialDisplayInterval)};
    }
}

// ---- mediation -----------------------------------------------------------------------------

void InterstitialDisplayManager::RequestInterstitial() {
    PublisherSdk::Instance().Mediation().LoadInterstitial(_interstitialAdUnit);
}

void InterstitialDisplayManager::OnInterstitialLoaded(const AdInfo&) {
    _isInterstitialReady = true;
    // A successful load ends the run of failures, so the next failure waits the first delay again.
    interstitialRequestTimerIndex = 0;
    onInterstitialLoaded.Invoke();
}

void InterstitialDisplayManager::OnInterstitialFailed(const std::string&, const AdError& error) {
    _isInterstitialReady = false;
    // The index moves only after the wait, in RetryAfter, so this failure uses the current delay.
    StartRoutine(RetryAfter(static_cast<float>(timers[interstitialRequestTimerIndex])));
    onInterstitialLoadFailed.Invoke(error.code, error.message);
}

engine::Routine InterstitialDisplayManager::RetryAfter(float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    // Wraps round: delays of 5, 10 and 20 are used as 5, 10, 20, 5. The list must not be empty, as
    // the modulo would divide by zero; ReadRetryTimers falls back to the default list for that
    // reason.
    interstitialRequestTimerIndex = (interstitialRequestTimerIndex + 1) % static_cast<int>(timers.size());
    RequestInterstitial();
}

void InterstitialDisplayManager::OnInterstitialShown(const AdInfo&) {
    // The display is itself the answer, so a later display failure must not give a second one.
    _answeringCompletion = false;
    _isInterstitialReady = false;
    // The timer lock now counts from this moment and the level lock from this level.
    _lastTimeAdDisplayed = engine::Time::realtimeSinceStartup();
    _addedValue = 0;
    _lastLevelAdDisplayed = LevelNumber();
    if (openedCallback) openedCallback();
    RequestInterstitial();
    // Comes last because BrennickSDK may load the next level inside it; by then the time and level
    // of this display are recorded.
    OnBrennickAdsInterstitialShownEvent().Invoke();
}

void InterstitialDisplayManager::OnInterstitialDismissed(const AdInfo& info) {
    _isInterstitialReady = false;
    RequestInterstitial();
    if (closedCallback) closedCallback();
    PublisherSdk::Instance().Analytics().ReportAdEvent("OnInterstitialDismissedEvent", info.format);
    onInterstitialDismissed.Invoke();
}

void InterstitialDisplayManager::OnInterstitialDisplayFailed(const AdInfo&, const AdError& error) {
    _isInterstitialReady = false;
    Log("Interstitial failed to display (" + std::to_string(error.code) + ": " + error.message + ")");
    // Another ad on screen keeps its own load going; any other failure leaves the unit empty.
    if (error.code != engine::publisher::ad_error::kAlreadyShowing) RequestInterstitial();
    // A display from the incremental logic has no completion waiting on it, so its failure is not
    // an answer and emits nothing.
    if (!_answeringCompletion) return;
    // Cleared before the emission, during which the next level loads, so one completion gets one
    // answer.
    _answeringCompletion = false;
    EmitWillNotShow("the display failed");
}

void InterstitialDisplayManager::OnInterstitialClickedEvent(const AdInfo&) {
    // A click changes nothing in the pacing; the mediation reports it itself.
}

}  // namespace Tovrin::Ops
