#pragma once
// The one call that connects the game to the publisher's SDK. The app makes it at start-up, after
// Bootstrapper::Bootstrap() (the bridge listens on the event bus) and before the first frame:
//   Tovrin::Ops::InstallPublisher(engine, {.remoteSettingsOverride = options.remoteSettings,
//                                          .analyticsLog = options.analyticsLog, .seed = seed});
// It configures the SDK, adds PublisherSystem to the engine (which advances the SDK every frame,
// starts the mediation and then the interstitial pacing) and creates the publisher bridge.
#include <cstdint>
#include <string>

#include "platform/runtime/engine.h"

namespace Tovrin::Ops {

struct PublisherOptions {
    // Relative to the data folder; empty: the SDK's defaults from code.
    std::string remoteSettings = "config/remote_settings.json";
    // --remote-settings FILE: a file path whose keys replace those of remoteSettings.
    std::string remoteSettingsOverride{};
    // --analytics-log FILE: every report as a JSON line; empty: reports stay in memory.
    std::string analyticsLog{};
    // --seed: the simulated mediation's fills and clicks repeat for the same seed.
    uint32_t seed = 0;
};

// Calling it again reconfigures the SDK but adds no second system.
void InstallPublisher(engine::Engine& engine, const PublisherOptions& options);

}  // namespace Tovrin::Ops
