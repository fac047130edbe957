#pragma once
// Runs the publisher's SDK inside the frame loop: advances it with real time at the start of every
// frame (so its callbacks arrive on the main thread, before Update), starts the ad mediation on the
// first frame, and starts the interstitial pacing one second after the mediation reports that it is
// initialised, if the remote configuration lets it. While it exists, the analytics events go to the
// SDK's report log (AnalyticsEventLog). Going away with the engine, it stores the SDK's
// total time spent and closes the analytics log.
#include <optional>

#include "ops/analytics_event_log.h"
#include "platform/runtime/engine_system.h"

namespace Tovrin::Ops {

class PublisherSystem : public engine::EngineSystem {
public:
    engine::SystemOrder order() const override { return engine::SystemOrder::Services; }
    static constexpr double kPacingStartDelaySeconds = 1.0;
    static constexpr const char* kInterstitialEnabledKey = "vorlane_interstitial_enabled";

    PublisherSystem() = default;
    ~PublisherSystem() override;
    PublisherSystem(const PublisherSystem&) = delete;
    PublisherSystem& operator=(const PublisherSystem&) = delete;

    void Input() override;

private:
    void MaybeStartPacing(double now);

    AnalyticsEventLog eventLog_;
    bool mediationStarted_ = false;
    bool pacingDecided_ = false;
    std::optional<double> pacingStartsAt_;
};

}  // namespace Tovrin::Ops
