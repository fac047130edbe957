/*
 * Drives the SDK from the engine's input phase: each Input call updates it, then moves a one-way
 * start sequence along from mediation through a delay to the pacing decision. The members record
 * how far it has come, so no step is repeated.
 */
#include "ops/publisher_system.h"

#include "ops/interstitial_display_manager.h"
#include "platform/core/log.h"
#include "platform/publisher/publisher_sdk.h"

namespace Tovrin::Ops {

using engine::publisher::PublisherSdk;

PublisherSystem::~PublisherSystem() {
    PublisherSdk::Instance().Shutdown();
}

void PublisherSystem::Input() {
    PublisherSdk& sdk = PublisherSdk::Instance();
    const double now = engine::Time::realtimeSinceStartup();
    sdk.Update(now);
    if (!mediationStarted_) {
        mediationStarted_ = true;
        sdk.Mediation().Initialize();
    }
    MaybeStartPacing(now);
}

void PublisherSystem::MaybeStartPacing(double now) {
    if (pacingDecided_) return;
    // Polled rather than subscribed: the SDK's callback lists outlive this system.
    if (!pacingStartsAt_) {
        // The delay counts from the first frame that sees the mediation initialised: seen at 3.2,
        // pacing is decided in the first frame at or after 4.2.
        if (!PublisherSdk::Instance().Mediation().IsInitialized()) return;
        pacingStartsAt_ = now + kPacingStartDelaySeconds;
    }
    if (now < *pacingStartsAt_) return;
    // Set before the remote value is read, so a switch-off is final for this system and is logged
    // once.
    pacingDecided_ = true;
    if (!PublisherSdk::Instance().Analytics().GetRemoteBool(kInterstitialEnabledKey, true)) {
        engine::Log::Info(
            "PublisherSystem: interstitials are switched off remotely; level completions get no answer");
        return;
    }
    InterstitialDisplayManager::Instance().InitInterstitial();
}

}  // namespace Tovrin::Ops
