/*
 * Enters this layer's components in the type registry, one call per type. A new component that
 * game data must name needs its own line here, since nothing in this function discovers types by
 * itself.
 */
#include "ops/register_types.h"

#include "ops/analytics_demo.h"
#include "ops/brennick_sdk.h"
#include "ops/fake_ad_screens.h"
#include "ops/interstitial_display_manager.h"
#include "ops/loading_icon.h"
#include "ops/mediation_ad_screen.h"
#include "ops/message_toast.h"
#include "ops/tovrin_ads.h"
#include "ops/tovrin_analytics.h"
#include "ops/tovrin_ops.h"
#include "ops/tovrin_ops_demo.h"
#include "platform/reflect/type_registry.h"

namespace Tovrin::Ops {

void RegisterOpsTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<BrennickSDK>();
    TypeRegistry::Register<InterstitialDisplayManager>();
    namespace ads = Karrow::Common::AdManagement;
    TypeRegistry::Register<ads::TovrinAds>();
    TypeRegistry::Register<ads::FakeInterstitialAd>();
    TypeRegistry::Register<ads::FakeRewardedAd>();
    TypeRegistry::Register<ads::LoadingIcon>();
    // The leading :: picks the type declared in the global namespace, outside Tovrin; the names
    // without it are looked up from Tovrin::Ops outwards, which is how Karrow resolves to
    // Tovrin::Karrow.
    TypeRegistry::Register<::TovrinOps>();
    TypeRegistry::Register<Karrow::Common::Analytics::TovrinAnalytics>();
    TypeRegistry::Register<Karrow::Common::TovrinOpsDemo>();
    TypeRegistry::Register<::ConfigurableAnalyticsTest>();
    TypeRegistry::Register<AnalyticsEventsDemo>();
    TypeRegistry::Register<MediationAdScreen>();
    TypeRegistry::Register<MessageToast>();
}

}  // namespace Tovrin::Ops
