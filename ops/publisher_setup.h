#pragma once
// The one call that connects the game to the publisher's SDK. The app makes it at start-up, after
// Bootstrapper::Bootstrap() (the bridge listens on the event bus) and before the first frame:
//   Tovrin::Ops::InstallPublisher(engine, {.remoteSettingsOverride = options.remoteSettings,
//                                          .analyticsLog = options.analyticsLog, .seed = seed});
// Then, once the first scene has loaded, Tovrin::Ops::InstallAdService().
// It configures the SDK, adds PublisherSystem to the engine (which advances the SDK every frame,
// starts the mediation and then the interstitial pacing) and creates the publisher bridge.
#include <cstdint>
#include <string>

#include "platform/runtime/engine_system.h"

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
    // Whether the SDK keeps its latest reports in memory to be read back (the game reads none).
    bool keepReports = true;
};

// Calling it again reconfigures the SDK but adds no second system. A remote settings file that
// exists but is malformed throws engine::DataError (a start-up error).
void InstallPublisher(engine::Engine& engine, const PublisherOptions& options);

// The prefab with the simulated ad service (the game's IAdvertisement), its full-screen ad screens
// and the analytics overlay.
inline constexpr const char* kOpsPrefab = "prefabs/TovrinOps.prefab.json";
// Unless a loaded scene already has an ad service (a demo scene brings its own), adds kOpsPrefab as
// an object kept across scene loads. The app calls it once the first scene has loaded. Throws
// engine::DataError when the prefab cannot be loaded.
void InstallAdService();

}  // namespace Tovrin::Ops
