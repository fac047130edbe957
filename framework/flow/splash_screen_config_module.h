#pragma once
// The splash screen's settings, a singleton module: fade timings and eases, the templates to
// create at each stage, and which scene to load at the end. A game changes its splash screen by
// editing this asset, not code.
#include <string>
#include <vector>

#include "framework/core/singleton_module.h"
#include "framework/core/splash_screen_events.h"
#include "platform/scene/game_object.h"
#include "platform/tween/ease.h"

namespace Tovrin::Karrow::Common::SplashScreen {

enum class SplashSceneLoadBehaviour : int {
    Disabled = 0,                // load nothing
    SceneWithBuildIndexOne = 1,  // the scene after the splash in the build's list
    CustomScene = 2,             // SceneToLoad
};

class SplashScreenConfigModule : public SingletonModule<SplashScreenConfigModule> {
    CLOCKRUN_OBJECT(SplashScreenConfigModule, SingletonModule<SplashScreenConfigModule>)
public:
    static constexpr const char* TypeName = "SplashScreenConfigModule";
    static constexpr const char* MenuName = "Tovrin/SplashScreenConfigModule";

    float FadeInDuration = 0.5f;  // seconds of game time, transparent to opaque
    float WaitDuration = 2.0f;    // seconds of real time the opaque logo is held
    float FadeOutDuration = 0.5f;
    engine::Ease FadeInEase = engine::Ease::Linear;
    engine::Ease FadeOutEase = engine::Ease::Linear;
    std::vector<engine::Ref<engine::GameObject>> PrefabsToInstantiateBeforeFadeIn;
    std::vector<engine::Ref<engine::GameObject>> PrefabsToInstantiateAfterFadeIn;
    std::vector<engine::Ref<engine::GameObject>> PrefabsToInstantiateBeforeFadeOut;
    std::vector<engine::Ref<engine::GameObject>> PrefabsToInstantiateAfterFadeOut;
    SplashSceneLoadBehaviour SceneLoadBehaviour = SplashSceneLoadBehaviour::SceneWithBuildIndexOne;
    std::string SceneToLoad;  // a scene's data path, for CustomScene

    // The templates of that stage; another value throws KarrowCommonException naming "lifetimeStage".
    const std::vector<engine::Ref<engine::GameObject>>& GetPrefabsToInstantiate(
        SplashScreenLifetimeStage lifetimeStage) const;

    static void Reflect(engine::TypeBuilder<SplashScreenConfigModule>& t);
};

}  // namespace Tovrin::Karrow::Common::SplashScreen

CLOCKRUN_ENUM_NAMES(Tovrin::Karrow::Common::SplashScreen::SplashSceneLoadBehaviour, {0, "Disabled"},
                    {1, "SceneWithBuildIndexOne"}, {2, "CustomScene"})
