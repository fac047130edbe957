#pragma once
// The splash scene's controller: on its first frame it fades the logo in, holds it for a while of
// real time, fades it out and loads the next scene, announcing each stage on the event bus and
// creating that stage's templates. Everything it does comes from SplashScreenConfigModule.
#include "framework/flow/splash_screen_config_module.h"
#include "platform/scene/behaviour.h"
#include "platform/tween/tween_handle.h"

namespace engine {
class CanvasGroup;
}

namespace Tovrin::Karrow::Common::SplashScreen {

class SplashScreenController : public engine::Behaviour {
    CLOCKRUN_OBJECT(SplashScreenController, engine::Behaviour)
public:
    // The group whose opacity is faded (0 transparent, 1 opaque).
    engine::Ref<engine::CanvasGroup> logo;

    static SplashScreenConfigModule& Config() { return SplashScreenConfigModule::Instance(); }

    // Emits SplashScreenLifetimeEvent for the stage, then instantiates its templates at the scene
    // root, in list order.
    void HandleLifetimeStage(SplashScreenLifetimeStage lifetimeStage);

    static void Reflect(engine::TypeBuilder<SplashScreenController>& t);

protected:
    void Start() override;

private:
    engine::Routine Run();
    // A fade on the game's scaled time, so it follows the time scale.
    engine::TweenHandle Fade(float alpha, float duration, engine::Ease ease);
    void LoadNextScene();
};

}  // namespace Tovrin::Karrow::Common::SplashScreen
