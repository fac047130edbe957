#pragma once
// The simulated ad service: it pretends to load advertisements after random waits, keeps a count of
// those it treats as loaded, and shows full-screen placeholder screens with a countdown instead of
// real ads. It is the game's IAdvertisement on the interface bus and also answers the ad request
// events. Each simulated load counts twice, once when it starts and once when its wait ends, so after
// the first frame there is always an ad of each kind to show. Shows and their outcomes are reported
// to the publisher SDK's report log. The developer switches (ad_switches.h) are honoured: a switched
// off or blocked kind fails its request as if nothing were loaded; a failed rewarded request also
// says "Ad Not Ready" (ShowMessageEvent) for adNotReadyMessageDuration seconds.
#include <array>
#include <functional>
#include <string>

#include "framework/core/ad_events.h"
#include "framework/core/advertisement.h"
#include "ops/fake_ad_screens.h"
#include "platform/scene/behaviour.h"

namespace Tovrin::Karrow::Common::AdManagement {

class TovrinAds : public engine::Behaviour, public Tovrin::Common::IAdvertisement {
    CLOCKRUN_OBJECT(TovrinAds, engine::Behaviour)
public:
    static constexpr int NUM_AD_TYPES = 2;  // interstitial and rewarded are counted

    float minAdWaitTime = 10;  // seconds of a simulated load
    float maxAdWaitTime = 15;
    int minInterstitialShowTime = 3;  // whole seconds of a countdown; the upper bounds are exclusive
    int maxInterstitialShowTime = 10;
    int minRewardedShowTime = 3;
    int maxRewardedShowTime = 15;
    engine::Ref<FakeInterstitialAd> fakeInterstitialAd;
    engine::Ref<FakeRewardedAd> fakeRewardedAd;
    float adNotReadyMessageDuration = 2;  // seconds

    // IAdvertisement.
    void ShowBanner() override;  // not implemented: throws std::logic_error
    void HideBanner() override;  // likewise
    void ShowRewardedAd(std::function<void()> onAdWatched, std::function<void()> onAdCanceled,
                        std::function<void(int)> onAdFailed, const std::string& description) override;
    // Nothing loaded (or switched off): nothing is shown and onAdFinished is not called.
    void ShowInterstitialAd(std::function<void()> onAdFinished, const std::string& description) override;
    // The loaded count of an interstitial (0) or rewarded (1) ad; -1 with an error logged otherwise.
    int GetNumberOfAds(int adType) override;
    void OnTrackingConsent(bool authorized) override;

    // The request events; a count query for a type that is not counted keeps its -1.
    void OnInterstitialRequested(engine::Object* sender, const InterstitialRequestedEvent& e);
    void OnRewardedRequested(engine::Object* sender, const RewardedRequestedEvent& e);
    void OnAskLoadedAdCount(engine::Object* sender, const AskLoadedAdCountEvent& e);

    // Counts one ad at once and one more when a random wait ends.
    void SimulateAdLoad(int adType);

    static void Reflect(engine::TypeBuilder<TovrinAds>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    // With the failure callback of the request event, which the interface has no room for.
    void ShowInterstitial(std::function<void()> onEnd, std::function<void(int)> onFailed,
                          const std::string& description);
    engine::Routine WaitAd(float wait, int adType);
    void OnAdLoaded(int adType);
    static bool IsCounted(int adType) { return adType >= 0 && adType < NUM_AD_TYPES; }

    std::array<int, NUM_AD_TYPES> numberOfLoadedAds{0, 0};
};

}  // namespace Tovrin::Karrow::Common::AdManagement
