/*
 * Drives the ad service through the event bus from a countdown and two buttons. A request sets its
 * pending flag, emits an event with callbacks and switches its button off; the callbacks clear the
 * flag, and AdShownEvent or AdReadyEvent switches the button on again. The flags are cleared
 * nowhere else, so whoever answers a request must call one of its callbacks, or that kind can't be
 * requested again.
 */
#include "ops/tovrin_ops_demo.h"

#include "framework/core/event_bus.h"
#include "platform/core/time.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/game_object.h"
#include "platform/text/format.h"

namespace Tovrin::Karrow::Common {

CLOCKRUN_DEFINE_OBJECT(TovrinOpsDemo)

void TovrinOpsDemo::Reflect(engine::TypeBuilder<TovrinOpsDemo>& t) {
    t.Field("interstitialPeriod", &TovrinOpsDemo::interstitialPeriod)
        .Field("adNotReadyWarningDuration", &TovrinOpsDemo::adNotReadyWarningDuration)
        .Field("requestInterstitialButton", &TovrinOpsDemo::requestInterstitialButton)
        .Field("requestRewardedButton", &TovrinOpsDemo::requestRewardedButton)
        .Field("upgradeLevelText", &TovrinOpsDemo::upgradeLevelText)
        .Field("interstitialCounterText", &TovrinOpsDemo::interstitialCounterText)
        .Field("adNotLoadedYetText", &TovrinOpsDemo::adNotLoadedYetText)
        .Method("OnInterstitialRequestButtonClicked", &TovrinOpsDemo::OnInterstitialRequestButtonClicked)
        .Method("OnRewardedRequestButtonClicked", &TovrinOpsDemo::OnRewardedRequestButtonClicked)
        .Method("ShowAdNotReadyError", &TovrinOpsDemo::ShowAdNotReadyError);
}

void TovrinOpsDemo::Start() {
    interstitialCountdownTime = interstitialPeriod;
    currentLevel = 0;
    // The buttons start unusable and wait for the first shown or ready event of their kind.
    if (requestInterstitialButton) requestInterstitialButton->SetInteractable(false);
    if (requestRewardedButton) requestRewardedButton->SetInteractable(false);
    if (adNotLoadedYetText) adNotLoadedYetText->gameObject().SetActive(false);
}

void TovrinOpsDemo::OnEnable() {
    EventBus<AdShownEvent>::AddListener({this, &TovrinOpsDemo::OnAdShown});
    // Nothing in the game announces a shown ad; a ready one makes the buttons usable too.
    EventBus<AdReadyEvent>::AddListener({this, &TovrinOpsDemo::OnAdReady});
}

void TovrinOpsDemo::OnDisable() {
    EventBus<AdShownEvent>::RemoveListener({this, &TovrinOpsDemo::OnAdShown});
    EventBus<AdReadyEvent>::RemoveListener({this, &TovrinOpsDemo::OnAdReady});
}

void TovrinOpsDemo::OnAdShown(engine::Object*, const AdShownEvent& e) {
    EnableRequestButton(e.adType);
}

void TovrinOpsDemo::OnAdReady(engine::Object*, const AdReadyEvent& e) {
    EnableRequestButton(e.adType);
}

void TovrinOpsDemo::EnableRequestButton(int adType) {
    // An ad type that matches neither constant changes nothing, and an unassigned button is
    // skipped.
    if (adType == AdShownEvent::REWARDED_AD && requestRewardedButton)
        requestRewardedButton->SetInteractable(true);
    if (adType == AdShownEvent::INT_AD && requestInterstitialButton)
        requestInterstitialButton->SetInteractable(true);
}

void TovrinOpsDemo::Update() {
    interstitialCountdownTime -= engine::Time::deltaTime();
    // While a request is pending the countdown keeps falling below zero and this call is made each
    // frame; the pending flag turns the repeats away. The text then shows a negative number until
    // a callback restores the period.
    if (interstitialCountdownTime <= 0) RequestInterstitial();
    if (interstitialCounterText)
        interstitialCounterText->SetText("Insterstitial in: " + engine::ToString(interstitialCountdownTime));
}

void TovrinOpsDemo::OnInterstitialRequestButtonClicked() {
    RequestInterstitial();
}

void TovrinOpsDemo::RequestInterstitial() {
    if (interstitialPending_) return;
    // The flag must be set before Emit. A failure can be called back from inside Emit, and setting
    // the flag afterwards would overwrite the cleared value and block later requests.
    interstitialPending_ = true;
    // The callbacks can run seconds later, after a countdown, so they hold a Ref and test it
    // instead of using a raw this pointer.
    engine::Ref<TovrinOpsDemo> self(this);
    auto restart = [self] {
        if (!self) return;
        self->interstitialPending_ = false;
        self->interstitialCountdownTime = self->interstitialPeriod;
    };
    // A failed request waits a period too: asking again every frame would only fail again.
    EventBus<InterstitialRequestedEvent>::Emit(this, {restart, [restart](int) { restart(); }, ""});
    // This also runs when the failure has already come back during Emit, so the button then stays
    // off until the next event for an interstitial.
    if (requestInterstitialButton) requestInterstitialButton->SetInteractable(false);
}

void TovrinOpsDemo::OnRewardedRequestButtonClicked() {
    if (rewardedPending_) return;
    rewardedPending_ = true;
    engine::Ref<TovrinOpsDemo> self(this);
    auto watched = [self] {
        if (!self) return;
        self->rewardedPending_ = false;
        // The first watched ad takes the level from 0 to 1 and shows "Upgrade level 1". Cancelled
        // and failed requests leave the level and the countdown alone.
        ++self->currentLevel;
        if (self->upgradeLevelText)
            self->upgradeLevelText->SetText("Upgrade level " + std::to_string(self->currentLevel));
        // A watched ad restarts the interstitial countdown, so a full period passes before the
        // next automatic request.
        self->interstitialCountdownTime = self->interstitialPeriod;
    };
    auto canceled = [self] {
        if (self) self->rewardedPending_ = false;
    };
    auto failed = [self](int code) {
        if (!self) return;
        self->rewardedPending_ = false;
        if (code == RewardedRequestedEvent::RW_NO_LOADED_AD) self->ShowAdNotReadyError();
    };
    EventBus<RewardedRequestedEvent>::Emit(this, {watched, canceled, failed, ""});
    if (requestRewardedButton) requestRewardedButton->SetInteractable(false);
}

void TovrinOpsDemo::ShowAdNotReadyError() {
    if (!adNotLoadedYetText) return;
    adNotLoadedYetText->gameObject().SetActive(true);
    // An earlier hide still waiting would cut the new warning short. With 3 seconds and warnings
    // at 0 and 2, the text now goes at 5 instead of 3.
    if (hideNotReady_) StopRoutine(hideNotReady_);
    hideNotReady_ = StartRoutine(HideAdNotReadyErrorLater());
}

engine::Routine TovrinOpsDemo::HideAdNotReadyErrorLater() {
    co_await engine::WaitForSeconds{adNotReadyWarningDuration};
    // Clearing the id tells ShowAdNotReadyError that no hide is waiting, so it does not try to
    // stop a routine that has finished.
    hideNotReady_ = {};
    if (adNotLoadedYetText) adNotLoadedYetText->gameObject().SetActive(false);
}

}  // namespace Tovrin::Karrow::Common
