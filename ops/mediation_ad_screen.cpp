/*
 * Mirrors the mediation's interstitial on the game's own screen while this component is enabled.
 * Control runs both ways: the displayed and hidden notifications open and close the screen, and
 * the screen's callback dismisses the ad in the mediation.
 */
#include "ops/mediation_ad_screen.h"

#include <cmath>

#include "platform/publisher/publisher_sdk.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"

namespace Tovrin::Ops {

CLOCKRUN_DEFINE_OBJECT(MediationAdScreen)

using engine::publisher::AdInfo;
using engine::publisher::PublisherSdk;

void MediationAdScreen::Reflect(engine::TypeBuilder<MediationAdScreen>& t) {
    t.Field("screen", &MediationAdScreen::screen);
}

void MediationAdScreen::OnEnable() {
    auto& mediation = PublisherSdk::Instance().Mediation();
    // The mediation's lists outlive this component; a handle keeps a late callback from reaching it.
    engine::Ref<MediationAdScreen> self(this);
    displayed_ = mediation.onInterstitialDisplayed.Subscribe([self](const AdInfo&) {
        if (self) self->OnDisplayed();
    });
    hidden_ = mediation.onInterstitialHidden.Subscribe([self](const AdInfo&) {
        if (self) self->OnHidden();
    });
}

void MediationAdScreen::OnDisable() {
    auto& mediation = PublisherSdk::Instance().Mediation();
    mediation.onInterstitialDisplayed.Unsubscribe(displayed_);
    mediation.onInterstitialHidden.Unsubscribe(hidden_);
}

void MediationAdScreen::OnDisplayed() {
    if (!screen) return;
    const double seconds = PublisherSdk::Instance().Mediation().AdSecondsLeft();
    // Rounded up so the countdown does not end before the ad's own time: 4.2 seconds left counts
    // from 5. The callback captures nothing, so it does not depend on this component staying
    // alive.
    screen->Display(static_cast<float>(std::ceil(seconds)),
                    [] { PublisherSdk::Instance().Mediation().Dismiss(); });
}

void MediationAdScreen::OnHidden() {
    // A screen that is no longer counting down is left as it is.
    if (screen && screen->IsCountingDown()) screen->gameObject().SetActive(false);
}

}  // namespace Tovrin::Ops
