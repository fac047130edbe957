/*
 * Decides whether interstitial and rewarded ads may be shown. Each answer needs two yeses: the
 * parameter's switch, read by IsAdEnabled from the installed source or else the remote
 * configuration, and the current level's own record. Missing information counts as a yes on both
 * sides.
 */
#include "ops/ad_switches.h"

#include "framework/core/advertisement.h"
#include "framework/core/exceptions.h"
#include "framework/core/interface_bus.h"
#include "framework/core/remote_config.h"
#include "framework/levels/level_database.h"
#include "framework/levels/level_loader_interface.h"
#include "framework/levels/level_service_locator.h"
#include "platform/core/static_reset.h"

namespace Tovrin::Ops {
namespace {

namespace lm = Karrow::Common::LevelManagement;
using Common::IAdvertisement;

AdParameterSource& Source() {
    static AdParameterSource source;
    static engine::StaticResetRegistration reset{[] { source = nullptr; }};
    return source;
}

// The record of the level being played, if the level services know one.
const lm::ILevel* CurrentLevel() {
    lm::ILevelLoader* loader = nullptr;
    lm::ILevelDatabase* database = nullptr;
    try {
        const lm::LevelServiceLocator& locator = lm::LevelServiceLocator::Instance();
        loader = locator.ActiveLoader();
        database = locator.ActiveDatabase();
    } catch (const Karrow::Common::KarrowCommonException&) {
        return nullptr;  // a scene without level management, such as a demo
    }
    if (!loader || !database) return nullptr;
    const int index = loader->CurrentLevelIndex();
    // An index outside the database, such as 10 with 10 levels, yields no record rather than a
    // read past the end.
    if (index < 0 || index >= database->LevelCount()) return nullptr;
    return &(*database)[index];
}

// The game parameter table, found on the interface bus as the remote configuration.
std::optional<int> ParameterFromRemoteConfig(const std::string& paramName) {
    using Karrow::DevModeSystem::IRemoteConfig;
    IRemoteConfig* config = Karrow::Common::InterfaceBus<IRemoteConfig>::Get().Get();
    if (!config || !config->HasValue(paramName)) return std::nullopt;
    // The cast drops a fraction, so 0.5 would become 0 and switch the ad off.
    return static_cast<int>(config->GetValue(paramName));
}

}  // namespace

// Passing an empty source goes back to the remote configuration.
void SetAdParameterSource(AdParameterSource source) {
    Source() = std::move(source);
}

bool IsAdEnabled(const std::string& paramName) {
    const AdParameterSource& source = Source();
    // An installed source replaces the remote configuration altogether: the configuration is not
    // asked even if the source has no value.
    const std::optional<int> value = source ? source(paramName) : ParameterFromRemoteConfig(paramName);
    // No value counts as 1, so an unset parameter leaves the ad on, while 0 and negative values
    // turn it off.
    return value.value_or(1) > 0;
}

bool CanShowInterstitial() {
    const lm::ILevel* level = CurrentLevel();
    return IsAdEnabled(IAdvertisement::INT_AD_ENABLE_PARAM_NAME) && (!level || level->CanShowInter());
}

bool CanShowRewarded() {
    const lm::ILevel* level = CurrentLevel();
    return IsAdEnabled(IAdvertisement::REWARDED_AD_ENABLE_PARAM_NAME) && (!level || level->CanShowRewarded());
}

}  // namespace Tovrin::Ops
