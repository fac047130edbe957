#pragma once
// Shows the publisher mediation's interstitial in the game: while the simulated mediation has an ad
// on screen, the fake interstitial screen covers the game and counts the ad's seconds down. The ad
// leaving the screen hides it; its countdown reaching 0 first closes the ad.
#include "ops/fake_ad_screens.h"
#include "platform/publisher/subscriber_list.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Ops {

class MediationAdScreen : public engine::Behaviour {
    CLOCKRUN_OBJECT(MediationAdScreen, engine::Behaviour)
public:
    engine::Ref<Karrow::Common::AdManagement::FakeInterstitialAd> screen;

    static void Reflect(engine::TypeBuilder<MediationAdScreen>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDisplayed();
    void OnHidden();

    engine::publisher::CallbackToken displayed_;
    engine::publisher::CallbackToken hidden_;
};

}  // namespace Tovrin::Ops
