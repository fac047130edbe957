#include "ops/publisher_setup.h"

#include <filesystem>
#include <system_error>

#include "ops/brennick_sdk.h"
#include "ops/publisher_system.h"
#include "ops/tovrin_ads.h"
#include "platform/data/assets.h"
#include "platform/data/data_root.h"
#include "platform/data/json_file.h"
#include "platform/publisher/publisher_sdk.h"
#include "platform/runtime/engine.h"

namespace Tovrin::Ops {
namespace {

// The SDK falls back to its defaults on a malformed remote settings file, as it must for a bad
// download; these files are the game's data and the developer's --remote-settings, so a malformed
// one stops the start-up with its file and JSON path instead. A missing one stays the SDK's warning.
void CheckRemoteSettingsFile(const std::string& path) {
    std::error_code code;
    if (path.empty() || !std::filesystem::exists(path, code)) return;
    if (!engine::ReadJsonFile(path, path).is_object())
        throw engine::DataError(path, "", "expected an object of remote setting keys");
}

}  // namespace

void InstallPublisher(engine::Engine& engine, const PublisherOptions& options) {
    engine::publisher::PublisherConfig config;
    config.remoteSettingsPath =
        options.remoteSettings.empty() ? "" : engine::DataRoot::Resolve(options.remoteSettings);
    config.remoteSettingsOverridePath = options.remoteSettingsOverride;
    CheckRemoteSettingsFile(config.remoteSettingsPath);
    CheckRemoteSettingsFile(config.remoteSettingsOverridePath);
    config.analyticsLogPath = options.analyticsLog;
    config.seed = options.seed;
    config.keepReports = options.keepReports;
    engine::publisher::PublisherSdk::Instance().Configure(config);
    if (!engine.GetSystem<PublisherSystem>()) engine.AddSystem(std::make_unique<PublisherSystem>());
    BrennickSDK::Instance();
}

void InstallAdService() {
    if (engine::FindObjectOfType<Karrow::Common::AdManagement::TovrinAds>(true)) return;
    engine::GameObject* prefab = engine::Assets::LoadPrefab(kOpsPrefab);
    if (!prefab) throw engine::DataError(kOpsPrefab, "", "expected the operations prefab");
    engine::Instantiate(*prefab);  // TovrinOps keeps it across scene loads
}

}  // namespace Tovrin::Ops
