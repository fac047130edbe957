#pragma once
// The ad service as the rest of the game sees it: found on the interface bus, called directly, and
// calling back later on the main thread when the advertisement ends. Any callback may be empty.
// The constants name the game parameters under which the developer switches store whether each
// kind of advertisement is enabled.
#include <functional>
#include <string>

namespace Tovrin::Common {

class IAdvertisement {
public:
    static constexpr const char* INT_AD_ENABLE_PARAM_NAME = "int_ad_enabled";
    static constexpr const char* REWARDED_AD_ENABLE_PARAM_NAME = "rw_ad_enabled";
    static constexpr const char* BANNER_AD_ENABLE_PARAM_NAME = "banner_ad_enabled";

    // Advertisement types used by every ad event.
    static constexpr int INTERSTITIAL = 0;
    static constexpr int REWARDED = 1;
    static constexpr int BANNER = 2;

    virtual ~IAdvertisement() = default;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowRewardedAd(std::function<void()> onAdWatched, std::function<void()> onAdCanceled,
                                std::function<void(int)> onAdFailed, const std::string& description) = 0;
    virtual void ShowInterstitialAd(std::function<void()> onAdFinished, const std::string& description) = 0;
    virtual int GetNumberOfAds(int adType) = 0;
    virtual void OnTrackingConsent(bool authorized) = 0;
};

}  // namespace Tovrin::Common
