/*
 * Drives the splash sequence as one coroutine: Start launches Run, which awaits a fade in, a hold
 * and a fade out, and then has LoadNextScene act on the configured load behaviour.
 * HandleLifetimeStage runs before and after both fades, so events and templates keep the same
 * order as the visuals. The settings come from the shared config module, and the logo is optional
 * throughout.
 */
#include "framework/flow/splash_screen_controller.h"

#include "framework/core/event_bus.h"
#include "framework/core/exceptions.h"
#include "platform/core/log.h"
#include "platform/reflect/reflect.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/scene_manager.h"
#include "platform/text/format.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"

namespace Tovrin::Karrow::Common::SplashScreen {
namespace {
constexpr const char* kLoadMessage = "{0}: {1} is {2}. Will load scene at {3}.";
constexpr const char* kNoLoadMessage = "{0}: {1} is {2}. Will not perform any scene load operations.";
}  // namespace

CLOCKRUN_DEFINE_OBJECT(SplashScreenController)

void SplashScreenController::Reflect(engine::TypeBuilder<SplashScreenController>& t) {
    t.Field("logo", &SplashScreenController::logo);
}

void SplashScreenController::Start() {
    StartRoutine(Run());
}

void SplashScreenController::HandleLifetimeStage(SplashScreenLifetimeStage lifetimeStage) {
    EventBus<Events::SplashScreenLifetimeEvent>::Emit(this, Events::SplashScreenLifetimeEvent(lifetimeStage));
    // An empty entry in the stage's list is skipped, so it does not keep later templates from
    // being created.
    for (const auto& prefab : Config().GetPrefabsToInstantiate(lifetimeStage))
        if (prefab) engine::Instantiate(*prefab);
}

engine::Routine SplashScreenController::Run() {
    SplashScreenConfigModule& config = Config();
    HandleLifetimeStage(SplashScreenLifetimeStage::BeforeFadeIn);
    // Gives the fade its starting point, and comes after the BeforeFadeIn stage has been handled.
    if (logo) logo->SetAlpha(0);
    co_await Fade(1, config.FadeInDuration, config.FadeInEase).WaitForCompletion();

    // The hold counts in real time from here, before the stage's templates are created.
    const double moveOnAt = engine::Time::realtimeSinceStartup() + config.WaitDuration;
    HandleLifetimeStage(SplashScreenLifetimeStage::AfterFadeIn);
    // With a WaitDuration of 2 and the fade ending at 3.0 s, moveOnAt is 5.0. If creating the
    // templates took 0.5 s, only 1.5 s of waiting remain. The deadline is captured by value, so
    // the condition does not depend on this routine's locals.
    co_await engine::WaitUntil{[moveOnAt] { return engine::Time::realtimeSinceStartup() > moveOnAt; }};

    HandleLifetimeStage(SplashScreenLifetimeStage::BeforeFadeOut);
    co_await Fade(0, config.FadeOutDuration, config.FadeOutEase).WaitForCompletion();
    HandleLifetimeStage(SplashScreenLifetimeStage::AfterFadeOut);
    LoadNextScene();
}

engine::TweenHandle SplashScreenController::Fade(float alpha, float duration, engine::Ease ease) {
    // Without a logo the fade still takes its time, so the sequence keeps its rhythm.
    engine::TweenHandle fade =
        logo ? engine::Tweens::Fade(*logo, alpha, duration) : engine::Tweens::DelayedCall(duration, [] {});
    // Both branches give a handle that lasts for the duration, so Run awaits them in the same way
    // with or without a logo.
    return fade.SetEase(ease);
}

void SplashScreenController::LoadNextScene() {
    const SplashScreenConfigModule& config = Config();
    const std::string behaviour = ValueText(config.SceneLoadBehaviour);
    engine::SceneManager& scenes = engine::SceneManager::Current();
    switch (config.SceneLoadBehaviour) {
        case SplashSceneLoadBehaviour::CustomScene:
            engine::Log::Info(engine::Format(kLoadMessage, "SplashScreenController", "SceneLoadBehaviour",
                                             behaviour, config.SceneToLoad));
            scenes.LoadScene(config.SceneToLoad, engine::LoadSceneMode::Single);
            return;
        case SplashSceneLoadBehaviour::SceneWithBuildIndexOne: {
            const auto& build = scenes.buildList();
            // Entry 1 is read for the message only. A shorter build list gives an empty name there
            // instead of a read past its end; the load itself goes by index.
            engine::Log::Info(engine::Format(kLoadMessage, "SplashScreenController", "SceneLoadBehaviour",
                                             behaviour, build.size() > 1 ? build[1] : std::string()));
            scenes.LoadScene(1, engine::LoadSceneMode::Single);
            return;
        }
        case SplashSceneLoadBehaviour::Disabled:
            engine::Log::Info(
                engine::Format(kNoLoadMessage, "SplashScreenController", "SceneLoadBehaviour", behaviour));
            return;
    }
    // Every case above returns, so this is reached only by a value that matches none of them.
    throw KarrowCommonException::FromArgumentOutOfRange("SceneLoadBehaviour", config.SceneLoadBehaviour);
}

}  // namespace Tovrin::Karrow::Common::SplashScreen
