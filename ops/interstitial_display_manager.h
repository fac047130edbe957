#pragma once
// The interstitial pacing inside the publisher's ad manager: after each completed level it shows an
// interstitial only when three locks are open (total time spent in the game, time since the last
// interstitial, level number) and the ad switches allow it, and otherwise emits
// InterWillNotShowEvent so the level cycle goes on; a show that fails to display emits it too. In
// incremental mode its own timer decides, and an interstitial it finds due waits for the next level
// boundary (a completion or a level start), so no level is abandoned under an ad. The time-spent
// countdown ticks on the engine's real-time clock, so a headless run repeats for a seed. One
// instance lives for the whole run; PublisherSystem starts it once the mediation is initialised.
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "platform/publisher/ad_mediation.h"
#include "platform/publisher/subscriber_list.h"
#include "platform/scene/routine.h"
#include "platform/singleton/global_singleton.h"

namespace Tovrin::Ops {

class InterstitialDisplayManager : public engine::GlobalSingleton<InterstitialDisplayManager> {
    CLOCKRUN_OBJECT(InterstitialDisplayManager, engine::GlobalSingleton<InterstitialDisplayManager>)
public:
    static constexpr const char* kDefaultInterstitialAdUnit = "clockrun_interstitial";
    // The publisher's configuration key naming the interstitial ad unit.
    static constexpr const char* kAdUnitKey = "interstitial_ad_unit";
    static constexpr const char* LEVEL_BASED = "level_based";
    static constexpr const char* INCREMENTAL = "incremental";

    // Raised at each display (not at close); the publisher bridge loads the next level on it.
    static engine::publisher::SubscriberList<>& OnBrennickAdsInterstitialShownEvent();

    // Subscribes to the SDKs, reads the remote settings, starts the time-spent countdown and asks for
    // the first interstitial. Runs once; later calls do nothing.
    void InitInterstitial();

    // The level-completed notification of the analytics SDK.
    void OnLevelCompleted();
    void ShowInterstitialLevelBased();
    void ShowInterstitialIncremental();

    // The locks; each logs one line, except while the time-spent lock is closed.
    bool IsTimerReady(float realTimeSinceStartup);
    bool IsLevelReady();

    void RequestInterstitial();

    // Whether a level completion gets its answer here: started, and in level-based mode. When it
    // does not, the publisher bridge moves the level cycle on by itself.
    bool AnswersLevelCompletions() const { return _started && _interShowLogic == LEVEL_BASED; }
    bool IsStarted() const { return _started; }
    // Incremental mode: an interstitial waits for the next level boundary.
    bool IsIncrementalShowDue() const { return _incrementalShowDue; }
    // Why the last InterWillNotShowEvent was emitted, in a few words ("the level lock", "no
    // interstitial loaded", ...); empty before the first. A balance report says it beside each level.
    const std::string& WillNotShowReason() const { return _willNotShowReason; }

    // Mediation callbacks.
    void OnInterstitialLoaded(const engine::publisher::AdInfo& info);
    void OnInterstitialFailed(const std::string& adUnit, const engine::publisher::AdError& error);
    void OnInterstitialShown(const engine::publisher::AdInfo& info);
    void OnInterstitialDismissed(const engine::publisher::AdInfo& info);
    // A show that did not display: the completion it answered still gets InterWillNotShowEvent.
    void OnInterstitialDisplayFailed(const engine::publisher::AdInfo& info,
                                     const engine::publisher::AdError& error);
    void OnInterstitialClickedEvent(const engine::publisher::AdInfo& info);

    // "InterstitialDisplayManager: " + message, at information level.
    void Log(const std::string& message) const;

    // One tick of the time-spent countdown (once a second of real time); answers whether the
    // countdown goes on.
    bool TickTimeSpentCountdown();
    bool IsIntLocked() const { return _isIntLocked.load(); }
    int IntRemainingTime() const { return _intRemainingTime.load(); }
    bool IsCountdownRunning() const { return IsRoutineRunning(_intTimer); }
    const std::string& InterstitialAdUnit() const { return _interstitialAdUnit; }
    const std::string& InterShowLogic() const { return _interShowLogic; }

    // Test hook: with manual ticks the countdown routine is not started and tests call
    // TickTimeSpentCountdown themselves. Reset to false by a static reset.
    static void SetManualCountdownTicks(bool manual);

    // Set by the game to follow the ad on screen.
    std::function<void()> openedCallback;
    std::function<void()> closedCallback;
    // The ad manager's own notifications.
    engine::publisher::SubscriberList<> onInterstitialLoaded;
    engine::publisher::SubscriberList<int, const std::string&> onInterstitialLoadFailed;
    engine::publisher::SubscriberList<> onInterstitialDismissed;

private:
    void SubscribeCallbacks();
    void ReadRemoteSettings();
    void StartTimeSpentCountdown();
    std::vector<int> ReadRetryTimers() const;
    int LevelNumber() const;
    // Reports "InterstitialEvent_NotShowCalled"; "is_level_ready" only when the level lock was asked.
    void ReportNotShown(const bool* isLevelReady, bool isTimerReady);
    // Shows the loaded interstitial if there is one, logs and reports the attempt; answers whether
    // one was loaded (and if not, why not).
    bool ShowIfLoaded(std::string* notShownBecause = nullptr);
    void EmitWillNotShow(std::string reason);
    // The closed locks in a few words (at least one is closed).
    std::string ClosedLocks(bool isLevelReady, bool isTimerReady) const;
    // The level boundaries of incremental mode.
    void OnLevelStarted();
    void ShowDueIncremental();
    engine::Routine TimeSpentCountdown();
    bool IsOurUnit(const std::string& adUnit) const { return adUnit == _interstitialAdUnit; }
    engine::Routine RetryAfter(float seconds);
    engine::Routine RepeatIncremental();

    bool _started = false;

    std::string _interstitialAdUnit = kDefaultInterstitialAdUnit;
    bool _isInterstitialReady = false;
    int interstitialRequestTimerIndex = 0;
    // Retry delays in seconds after a failed load; the defaults stand until the remote list is read
    // and whenever it is empty or unreadable.
    std::vector<int> defaultTimerList{2, 4, 8, 16};
    std::vector<int> timers = defaultTimerList;
    int _interstitialDisplayInterval = 30;
    float _lastTimeAdDisplayed = 0;
    int _addedValue = 0;
    int _timeToNextInterstitialAfterAddition = 0;
    float _timeSinceLastTimeAdDisplayed = 0;
    int _firstLevelToDisplay = 1;
    int _firstInterDisplayTimeAfterStart = 90;
    int _levelFrequency = 2;
    int _lastLevelAdDisplayed = 0;
    std::string _interShowLogic = LEVEL_BASED;
    int _firstInterstitialDelay = 1200;
    // Atomic so they may be read from any thread (a developer overlay, a test's watcher).
    std::atomic<int> _intRemainingTime{0};
    std::atomic<bool> _isIntLocked{false};
    engine::RoutineId _intTimer;  // the countdown
    bool _incrementalShowDue = false;
    // A level-based show is waiting for its display; a failed display answers the completion.
    bool _answeringCompletion = false;
    std::string _willNotShowReason;
};

}  // namespace Tovrin::Ops
