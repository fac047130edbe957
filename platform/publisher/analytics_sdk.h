#pragma once
// The publisher's analytics SDK, simulated: level started/completed and custom event reports, the
// level-completed notification the ad pacing hangs on, the total time the player has spent in the
// game (kept in the settings store across launches) and the remote configuration.
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/publisher/remote_settings.h"
#include "platform/publisher/report_sink.h"
#include "platform/publisher/subscriber_list.h"

namespace engine {
class SettingsStore;
}

namespace engine::publisher {

using EventValue = std::variant<double, int, bool, std::string>;
struct EventParam {
    std::string name;
    EventValue value;
};
// Kept in the order given; reported as a list of [name, value] pairs.
using EventParams = std::vector<EventParam>;

class AnalyticsSdk {
public:
    static constexpr const char* kTotalTimeKey = "publisher_total_time_spent_ms";
    // How much play time may be lost when the process dies without Shutdown.
    static constexpr double kTimeSaveIntervalSeconds = 5.0;
    // The total stops growing here (a century), far inside what its integer and double can hold.
    static constexpr int64_t kMaxTotalTimeMs = int64_t{100} * 365 * 24 * 3600 * 1000;

    explicit AnalyticsSdk(ReportSink& sink) : sink_(sink) {}

    // Takes the remote configuration and the store that keeps the total time (null: the installed
    // engine::Settings::Store(), looked up on each use), and reads the stored total. Call at start-up.
    void Configure(RemoteSettings remote, SettingsStore* store = nullptr);
    // Accumulates real time between calls (the first call only sets the starting point; a clock that
    // goes backwards restarts it) and stores the total every kTimeSaveIntervalSeconds.
    void Update(double realTimeSinceStartup);
    // Stores the total time now. Call before the process ends.
    void Shutdown();

    // Records the report, then calls every level-started subscriber, in the order they subscribed.
    void ReportLevelStarted(int level);
    CallbackToken SubscribeLevelStarted(std::function<void()> callback);
    // Records the report, then calls every level-completed subscriber before returning, in the order
    // they subscribed: whatever they decide (an interstitial, the next level) happens inside this call.
    void ReportLevelCompleted(int level);
    CallbackToken SubscribeLevelCompleted(std::function<void()> callback);
    bool UnsubscribeLevelCompleted(CallbackToken token);
    // The level of the latest ReportLevelStarted; 0 before any.
    int LastStartedLevel() const { return lastStartedLevel_; }

    void ReportCustomEvent(const std::string& name, int level, const EventParams& params = {});
    // An advertisement event, e.g. ("OnInterstitialDismissedEvent", "Fullscreen").
    void ReportAdEvent(const std::string& name, const std::string& format);

    // Over every launch that stored it, this one included.
    int64_t TotalTimeSpentMs() const { return static_cast<int64_t>(totalMs_); }

    bool GetRemoteBool(const std::string& key, bool fallback) const { return remote_.GetBool(key, fallback); }
    int GetRemoteInt(const std::string& key, int fallback) const { return remote_.GetInt(key, fallback); }
    double GetRemoteDouble(const std::string& key, double fallback) const {
        return remote_.GetDouble(key, fallback);
    }
    std::string GetRemoteString(const std::string& key, const std::string& fallback) const {
        return remote_.GetString(key, fallback);
    }
    // The ad configuration: retry delays in seconds as text ("retry_periods") and whether the
    // back-up ad path is on ("back_up_enabled").
    std::vector<std::string> RetryPeriods() const;
    bool BackUpEnabled() const { return remote_.GetBool("back_up_enabled", false); }
    const RemoteSettings& Remote() const { return remote_; }
    RemoteSettings& Remote() { return remote_; }

    // Real time of the latest Update, used to stamp reports.
    double Now() const { return now_; }

private:
    SettingsStore& Store() const;
    void StoreTotalTime();

    ReportSink& sink_;
    RemoteSettings remote_;
    SettingsStore* store_ = nullptr;
    SubscriberList<> levelStarted_;
    SubscriberList<> levelCompleted_;
    int lastStartedLevel_ = 0;
    double now_ = 0.0;
    bool started_ = false;
    double totalMs_ = 0.0;
    double unsavedSeconds_ = 0.0;
};

}  // namespace engine::publisher
