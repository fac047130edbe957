/*
 * Turns the game's level, custom and ad events into reports in the shared sink and keeps a running
 * total of play time. Update supplies the clock that stamps the reports, so those made between two
 * updates carry the same time. Configure replaces the total with the stored one, so time counted
 * but not yet stored is dropped when it runs again. Level reports reach the sink before their
 * subscribers run, which keeps the log in order when a subscriber reports something itself.
 */
#include "platform/publisher/analytics_sdk.h"

#include <algorithm>
#include <charconv>

#include "platform/core/log.h"
#include "platform/settings/settings_store.h"

namespace engine::publisher {
namespace {

// Visiting the held alternative keeps its JSON kind: a bool stays true or false and an int stays a
// whole number.
nlohmann::json ToJson(const EventValue& value) {
    return std::visit([](const auto& v) { return nlohmann::json(v); }, value);
}

// The whole text must be digits: "1500" gives 1500, while "1500ms" stops early and gives 0, as do
// negative numbers and those too large for int64_t. A number that fits but passes the cap, such as
// 4000000000000, becomes 3153600000000.
int64_t ParseMilliseconds(const std::string& text) {
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) {
        Log::Warning("Publisher SDK: stored total time \"" + text +
                     "\" is not a number of milliseconds; "
                     "starting from 0");
        return 0;
    }
    if (value > AnalyticsSdk::kMaxTotalTimeMs) {
        Log::Warning("Publisher SDK: stored total time \"" + text + "\" is beyond a century; using " +
                     std::to_string(AnalyticsSdk::kMaxTotalTimeMs));
        return AnalyticsSdk::kMaxTotalTimeMs;
    }
    return value;
}

}  // namespace

void AnalyticsSdk::Configure(RemoteSettings remote, SettingsStore* store) {
    remote_ = std::move(remote);
    store_ = store;
    const std::string stored = Store().GetString(kTotalTimeKey, "");
    totalMs_ = stored.empty() ? 0.0 : static_cast<double>(ParseMilliseconds(stored));
    unsavedSeconds_ = 0.0;
}

void AnalyticsSdk::Update(double realTimeSinceStartup) {
    const double delta = realTimeSinceStartup - now_;
    now_ = realTimeSinceStartup;
    // now_ has already moved, so the next delta counts from here: updates at 10.0, 10.5, 3.0 and
    // 3.2 add 500, 0 and 200 ms.
    if (!started_ || delta < 0.0) {
        started_ = true;
        return;
    }
    // The total stays a double so that fractions of a millisecond from short frames add up; they
    // are cut off only when it is read.
    totalMs_ = std::min(totalMs_ + delta * 1000.0, static_cast<double>(kMaxTotalTimeMs));
    unsavedSeconds_ += delta;
    if (unsavedSeconds_ >= kTimeSaveIntervalSeconds) StoreTotalTime();
}

void AnalyticsSdk::Shutdown() {
    StoreTotalTime();
}

void AnalyticsSdk::StoreTotalTime() {
    Store().SetString(kTotalTimeKey, std::to_string(TotalTimeSpentMs()));
    unsavedSeconds_ = 0.0;
}

SettingsStore& AnalyticsSdk::Store() const {
    return store_ ? *store_ : Settings::Store();
}

void AnalyticsSdk::ReportLevelStarted(int level) {
    // Set before the subscribers run, so one that asks for LastStartedLevel sees the new level.
    lastStartedLevel_ = level;
    sink_.Add(now_, "level_started", {{"level", level}});
    levelStarted_.Invoke();
}

CallbackToken AnalyticsSdk::SubscribeLevelStarted(std::function<void()> callback) {
    return levelStarted_.Subscribe(std::move(callback));
}

void AnalyticsSdk::ReportLevelCompleted(int level) {
    sink_.Add(now_, "level_completed", {{"level", level}});
    levelCompleted_.Invoke();
}

CallbackToken AnalyticsSdk::SubscribeLevelCompleted(std::function<void()> callback) {
    return levelCompleted_.Subscribe(std::move(callback));
}

bool AnalyticsSdk::UnsubscribeLevelCompleted(CallbackToken token) {
    return levelCompleted_.Unsubscribe(token);
}

void AnalyticsSdk::ReportCustomEvent(const std::string& name, int level, const EventParams& params) {
    // An array of pairs keeps the order and any repeated names, which a JSON object would lose.
    nlohmann::json pairs = nlohmann::json::array();
    for (const EventParam& param : params)
        pairs.push_back(nlohmann::json::array({param.name, ToJson(param.value)}));
    sink_.Add(now_, "custom_event", {{"name", name}, {"level", level}, {"params", pairs}});
}

void AnalyticsSdk::ReportAdEvent(const std::string& name, const std::string& format) {
    sink_.Add(now_, "ad_event", {{"name", name}, {"format", format}});
}

std::vector<std::string> AnalyticsSdk::RetryPeriods() const {
    return remote_.GetStringList("retry_periods", {"2", "4", "8", "16"});
}

}  // namespace engine::publisher
