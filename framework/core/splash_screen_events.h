/*
 * Carries a splash stage from the code that emits it to the code that listens. The stage is set
 * when the event is built and has no setter, and Describe adds it to the event's summary.
 */
#pragma once
// The splash screen's stages and the event its controller emits on entering each one.
#include "framework/core/object_summary.h"
#include "platform/core/enum_names.h"

namespace Tovrin::Karrow::Common::SplashScreen {

enum class SplashScreenLifetimeStage : int {
    BeforeFadeIn = 0,
    AfterFadeIn = 1,
    BeforeFadeOut = 2,
    AfterFadeOut = 3
};

namespace Events {

class SplashScreenLifetimeEvent {
public:
    explicit SplashScreenLifetimeEvent(SplashScreenLifetimeStage lifetimeStage)
        : lifetimeStage_(lifetimeStage) {}
    SplashScreenLifetimeStage LifetimeStage() const { return lifetimeStage_; }

    static void Describe(const SplashScreenLifetimeEvent& e, ObjectSummary& s) {
        s.Add("LifetimeStage", e.LifetimeStage());
    }

private:
    SplashScreenLifetimeStage lifetimeStage_;
};

}  // namespace Events
}  // namespace Tovrin::Karrow::Common::SplashScreen

// Pairs repeat the enum's numbers by hand, so a new stage needs its entry here too; ValueText
// prints the bare number otherwise.
CLOCKRUN_ENUM_NAMES(Tovrin::Karrow::Common::SplashScreen::SplashScreenLifetimeStage, {0, "BeforeFadeIn"},
                    {1, "AfterFadeIn"}, {2, "BeforeFadeOut"}, {3, "AfterFadeOut"})
