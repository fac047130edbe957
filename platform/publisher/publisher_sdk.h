#pragma once
// The publisher's SDK as the game sees it: analytics and ad mediation behind one process-wide
// instance, configured at start-up and advanced by the main loop. Every notification and callback is
// delivered on the thread that calls Update (the main thread), and a run repeats exactly for the same
// seed and sequence of updates.
//
//   auto& sdk = engine::publisher::PublisherSdk::Instance();
//   sdk.Configure({.remoteSettingsPath = dataDir + "/config/remote_settings.json", .seed = seed});
//   sdk.Mediation().Initialize();
//   every frame:  sdk.Update(realTimeSinceStartup);
//   at exit:      sdk.Shutdown();
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/publisher/ad_mediation.h"
#include "platform/publisher/analytics_sdk.h"
#include "platform/publisher/report_sink.h"

namespace engine {
class SettingsStore;
}

namespace engine::publisher {

struct PublisherConfig {
    std::string remoteSettingsPath{};          // empty: the defaults from code
    std::string remoteSettingsOverridePath{};  // --remote-settings FILE; its keys win
    std::string analyticsLogPath{};            // --analytics-log FILE; empty: no file
    // The latest reports stay readable through Reports() (tests and tools read them); the game
    // reads none back and keeps none, so its memory stays flat over any number of levels.
    bool keepReports = true;
    uint32_t seed = 0;
    SettingsStore* store = nullptr;  // keeps the total time spent; null: engine::Settings::Store()
};

class PublisherSdk {
public:
    // Created on first use with the default configuration. A static reset destroys it: do not keep
    // the reference across engine::StaticReset::ResetAll().
    static PublisherSdk& Instance();
    static void Reset();

    PublisherSdk();
    PublisherSdk(const PublisherSdk&) = delete;
    PublisherSdk& operator=(const PublisherSdk&) = delete;

    // Loads the remote settings, opens the analytics log, seeds the mediation and reads the stored
    // total time. Call once at start-up, before the mediation is initialised.
    void Configure(const PublisherConfig& config);
    const PublisherConfig& Config() const { return config_; }

    // Advances simulated time to `realTimeSinceStartup` seconds and delivers what is due.
    void Update(double realTimeSinceStartup);
    // Stores the total time spent and closes the analytics log.
    void Shutdown();

    AnalyticsSdk& Analytics() { return analytics_; }
    AdMediation& Mediation() { return mediation_; }

    // A report of the game's own, such as an ad service's shows or an analytics event, stamped and
    // kept with the SDK's reports (and written to the analytics log).
    void Report(const std::string& type, const nlohmann::json& fields = nlohmann::json::object()) {
        sink_.Add(analytics_.Now(), type, fields);
    }

    // The latest reports since start-up (or the last ClearReports), oldest first; see ReportSink.
    const std::deque<nlohmann::json>& Reports() const { return sink_.Reports(); }
    void ClearReports() { sink_.ClearReports(); }

private:
    PublisherConfig config_;
    ReportSink sink_;
    AnalyticsSdk analytics_{sink_};
    AdMediation mediation_{sink_};
};

}  // namespace engine::publisher
