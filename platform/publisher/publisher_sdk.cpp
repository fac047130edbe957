/*
 * Owns the single SDK instance and passes configuration, time and shutdown on to the analytics,
 * the mediation and the sink they share.
 */
#include "platform/publisher/publisher_sdk.h"

#include "platform/core/static_reset.h"

namespace engine::publisher {
namespace {
std::unique_ptr<PublisherSdk>& InstanceSlot() {
    static std::unique_ptr<PublisherSdk> instance;
    return instance;
}
}  // namespace

PublisherSdk& PublisherSdk::Instance() {
    static StaticResetRegistration reset{&PublisherSdk::Reset};
    auto& instance = InstanceSlot();
    if (!instance) instance = std::make_unique<PublisherSdk>();
    return *instance;
}

void PublisherSdk::Reset() {
    InstanceSlot().reset();
}

PublisherSdk::PublisherSdk() {
    Configure(PublisherConfig{});
}

void PublisherSdk::Configure(const PublisherConfig& config) {
    config_ = config;
    RemoteSettings remote = LoadRemoteSettings(config.remoteSettingsPath, config.remoteSettingsOverridePath);
    // The mediation reads its settings first, because the next line moves them into the analytics.
    mediation_.Configure(MediationSettings::FromRemote(remote), config.seed);
    analytics_.Configure(std::move(remote), config.store);
    sink_.Open(config.analyticsLogPath);
    sink_.KeepInMemory(config.keepReports ? ReportSink::kKeptReports : 0);
}

void PublisherSdk::Update(double realTimeSinceStartup) {
    // The analytics clock moves first, so reports made through this SDK from mediation callbacks
    // carry this update's time.
    analytics_.Update(realTimeSinceStartup);
    mediation_.Update(realTimeSinceStartup);
}

void PublisherSdk::Shutdown() {
    analytics_.Shutdown();
    // Closed last, after the analytics have stored their total.
    sink_.Close();
}

}  // namespace engine::publisher
