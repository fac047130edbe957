#include "ops/publisher_setup.h"

#include "ops/brennick_sdk.h"
#include "ops/publisher_system.h"
#include "ops/tovrin_ads.h"
#include "platform/data/assets.h"
#include "platform/data/data_root.h"
#include "platform/publisher/publisher_sdk.h"

namespace Tovrin::Ops {

void InstallPublisher(engine::Engine& engine, const PublisherOptions& options) {
    engine::publisher::PublisherConfig config;
    config.remoteSettingsPath =
        options.remoteSettings.empty() ? "" : engine::DataRoot::Resolve(options.remoteSettings);
    config.remoteSettingsOverridePath = options.remoteSettingsOverride;
    config.analyticsLogPath = options.analyticsLog;
    config.seed = options.seed;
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
