#pragma once
// The ad service's test screen: it asks for an interstitial whenever its countdown runs out, and
// its two buttons ask for an interstitial and for a rewarded ad, whose watching raises the shown
// "Upgrade level". At most one request of each kind is pending at a time; a failed interstitial
// request starts the countdown again, and a rewarded one without a loaded ad shows the not-ready
// text for a while. A button becomes usable again when an ad of its kind is shown or ready.
#include "framework/core/ad_events.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Tovrin::Karrow::Common {

class TovrinOpsDemo : public engine::Behaviour {
    CLOCKRUN_OBJECT(TovrinOpsDemo, engine::Behaviour)
public:
    float interstitialPeriod = 20;        // seconds between automatic interstitial requests
    float adNotReadyWarningDuration = 3;  // seconds the not-ready text stays
    engine::Ref<engine::Button> requestInterstitialButton;
    engine::Ref<engine::Button> requestRewardedButton;
    engine::Ref<engine::Text> upgradeLevelText;
    engine::Ref<engine::Text> interstitialCounterText;
    engine::Ref<engine::Text> adNotLoadedYetText;
    float interstitialCountdownTime = 0;
    int currentLevel = 0;

    void OnInterstitialRequestButtonClicked();
    void OnRewardedRequestButtonClicked();
    void ShowAdNotReadyError();

    void OnAdShown(engine::Object* sender, const AdShownEvent& e);
    void OnAdReady(engine::Object* sender, const AdReadyEvent& e);

    bool IsInterstitialPending() const { return interstitialPending_; }
    bool IsRewardedPending() const { return rewardedPending_; }

    static void Reflect(engine::TypeBuilder<TovrinOpsDemo>& t);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void RequestInterstitial();
    void EnableRequestButton(int adType);
    engine::Routine HideAdNotReadyErrorLater();

    bool interstitialPending_ = false;
    bool rewardedPending_ = false;
    engine::RoutineId hideNotReady_;
};

}  // namespace Tovrin::Karrow::Common
