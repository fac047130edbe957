/*
 * Finds the template list configured for a lifetime stage and exposes the settings to reflection
 * by name. The lookup hands out a reference to the module's own list, not a copy, so it stays tied
 * to the module's lifetime and contents. The splash screen controller walks that list as it
 * reaches each stage.
 */
#include "framework/flow/splash_screen_config_module.h"

#include "framework/core/exceptions.h"
#include "platform/reflect/reflect.h"

namespace Tovrin::Karrow::Common::SplashScreen {

CLOCKRUN_DEFINE_OBJECT(SplashScreenConfigModule)

const std::vector<engine::Ref<engine::GameObject>>& SplashScreenConfigModule::GetPrefabsToInstantiate(
    SplashScreenLifetimeStage lifetimeStage) const {
    switch (lifetimeStage) {
        case SplashScreenLifetimeStage::BeforeFadeIn:
            return PrefabsToInstantiateBeforeFadeIn;
        case SplashScreenLifetimeStage::AfterFadeIn:
            return PrefabsToInstantiateAfterFadeIn;
        case SplashScreenLifetimeStage::BeforeFadeOut:
            return PrefabsToInstantiateBeforeFadeOut;
        case SplashScreenLifetimeStage::AfterFadeOut:
            return PrefabsToInstantiateAfterFadeOut;
    }
    // Reached only by a number outside the four named stages, such as one made by a cast. A new
    // stage needs its own case above, or it ends here as well.
    throw KarrowCommonException::FromArgumentOutOfRange("lifetimeStage", lifetimeStage);
}

void SplashScreenConfigModule::Reflect(engine::TypeBuilder<SplashScreenConfigModule>& t) {
    using M = SplashScreenConfigModule;
    // The strings are independent of the member names: renaming a member leaves its reflected name
    // unchanged until the string is edited too.
    t.Field("FadeInDuration", &M::FadeInDuration)
        .Field("WaitDuration", &M::WaitDuration)
        .Field("FadeOutDuration", &M::FadeOutDuration)
        .Field("FadeInEase", &M::FadeInEase)
        .Field("FadeOutEase", &M::FadeOutEase)
        .Field("PrefabsToInstantiateBeforeFadeIn", &M::PrefabsToInstantiateBeforeFadeIn)
        .Field("PrefabsToInstantiateAfterFadeIn", &M::PrefabsToInstantiateAfterFadeIn)
        .Field("PrefabsToInstantiateBeforeFadeOut", &M::PrefabsToInstantiateBeforeFadeOut)
        .Field("PrefabsToInstantiateAfterFadeOut", &M::PrefabsToInstantiateAfterFadeOut)
        .Field("SceneLoadBehaviour", &M::SceneLoadBehaviour)
        .Field("SceneToLoad", &M::SceneToLoad);
}

}  // namespace Tovrin::Karrow::Common::SplashScreen
