#pragma once
// Advertisement events: readiness and display notices, revenue, the loaded-ad count query, and the
// interstitial, rewarded and banner requests with the callbacks the ad service calls later.
#include <functional>
#include <string>

#include "framework/core/object_summary.h"

namespace Tovrin::Karrow::Common {

struct AdReadyEvent {
    static constexpr int INT_AD = 0;
    static constexpr int REWARDED_AD = 1;
    static constexpr int BANNER_AD = 2;
    int adType = 0;
    static void Describe(const AdReadyEvent& e, ObjectSummary& s) {
        s.Add("INT_AD", INT_AD)
            .Add("REWARDED_AD", REWARDED_AD)
            .Add("BANNER_AD", BANNER_AD)
            .Add("adType", e.adType);
    }
};

struct AdShownEvent {
    static constexpr int INT_AD = 0;
    static constexpr int REWARDED_AD = 1;
    int adType = 0;
    std::string adPointDescription;  // the placement that showed it
    static void Describe(const AdShownEvent& e, ObjectSummary& s) {
        s.Add("INT_AD", INT_AD).Add("REWARDED_AD", REWARDED_AD).Add("adType", e.adType);
        s.Add("adPointDescription", e.adPointDescription);
    }
};

struct AdRevenueEvent {
    std::string adId;
    int adType = 0;
    std::string country;
    int mediationNetworkId = 0;
    std::string networkName;
    std::string place;
    double revenue = 0;
    std::string currency;
    static void Describe(const AdRevenueEvent& e, ObjectSummary& s) {
        s.Add("adId", e.adId).Add("adType", e.adType).Add("country", e.country);
        s.Add("mediationNetworkId", e.mediationNetworkId)
            .Add("networkName", e.networkName)
            .Add("place", e.place);
        s.Add("revenue", e.revenue).Add("currency", e.currency);
    }
};

// A query: the ad service writes its answer into the emitted object, which the emitter reads once
// Emit returns. Listeners take it by const reference; the answer slot is the one writable member.
class AskLoadedAdCountEvent {
public:
    static constexpr int INT_AD = 0;
    static constexpr int REWARDED_AD = 1;
    static constexpr int BANNER_AD = 2;
    static constexpr int NO_AD_COUNT_RESPONSE = -1;
    int adType = 0;
    mutable int numberOfLoadedAdsResult = NO_AD_COUNT_RESPONSE;

    AskLoadedAdCountEvent() = default;
    explicit AskLoadedAdCountEvent(int adType) : adType(adType) {}

    static void Describe(const AskLoadedAdCountEvent& e, ObjectSummary& s) {
        s.Add("INT_AD", INT_AD).Add("REWARDED_AD", REWARDED_AD).Add("BANNER_AD", BANNER_AD);
        s.Add("NO_AD_COUNT_RESPONSE", NO_AD_COUNT_RESPONSE).Add("adType", e.adType);
        s.Add("numberOfLoadedAdsResult", e.numberOfLoadedAdsResult);
    }
};

struct BannerRequestedEvent {};
struct BannerHideRequestedEvent {};

struct InterstitialRequestedEvent {
    static constexpr int INT_OK = 0;
    static constexpr int INT_NO_LOADED_AD = 1;
    static constexpr int INT_FAILED_TO_LOAD = 2;
    static constexpr int INT_FAILED_TO_DISPLAY = 3;
    std::function<void()> onInterstitialEnd;
    std::function<void(int)> onInterstitialFailed;  // with one of the codes above
    std::string description;                        // the placement
    static void Describe(const InterstitialRequestedEvent& e, ObjectSummary& s) {
        s.Add("INT_OK", INT_OK)
            .Add("INT_NO_LOADED_AD", INT_NO_LOADED_AD)
            .Add("INT_FAILED_TO_LOAD", INT_FAILED_TO_LOAD);
        s.Add("INT_FAILED_TO_DISPLAY", INT_FAILED_TO_DISPLAY).Add("onInterstitialEnd", e.onInterstitialEnd);
        s.Add("onInterstitialFailed", e.onInterstitialFailed).Add("description", e.description);
    }
};

struct RewardedRequestedEvent {
    static constexpr int RW_OK = 0;
    static constexpr int RW_NO_LOADED_AD = 1;
    static constexpr int RW_FAILED_TO_LOAD = 2;
    static constexpr int RW_FAILED_TO_DISPLAY = 3;
    std::function<void()> onRewardedWatched;
    std::function<void()> onRewardedCanceled;
    std::function<void(int)> onRewardedFailed;  // with one of the codes above
    std::string description;
    static void Describe(const RewardedRequestedEvent& e, ObjectSummary& s) {
        s.Add("RW_OK", RW_OK)
            .Add("RW_NO_LOADED_AD", RW_NO_LOADED_AD)
            .Add("RW_FAILED_TO_LOAD", RW_FAILED_TO_LOAD);
        s.Add("RW_FAILED_TO_DISPLAY", RW_FAILED_TO_DISPLAY).Add("onRewardedWatched", e.onRewardedWatched);
        s.Add("onRewardedCanceled", e.onRewardedCanceled).Add("onRewardedFailed", e.onRewardedFailed);
        s.Add("description", e.description);
    }
};

}  // namespace Tovrin::Karrow::Common

// The interstitial pacing decided against showing one after a level.
struct InterWillNotShowEvent {};

struct ShowMessageEvent {
    static constexpr const char* AD_NOT_READY = "Ad Not Ready";
    std::string message;
    float disappearAfter = 0;  // seconds
    static void Describe(const ShowMessageEvent& e, Tovrin::Karrow::Common::ObjectSummary& s) {
        s.Add("AD_NOT_READY", AD_NOT_READY).Add("message", e.message).Add("disappearAfter", e.disappearAfter);
    }
};

struct OnMessageFadeInFinished {};
