/*
 * A request comes in either as an IAdvertisement call or as a bus event, and both routes meet in
 * ShowInterstitial or ShowRewardedAd. These check the developer switch, the loaded count and the
 * screen, then either fail through the callback or start the countdown screen, take one ad from
 * the count and begin the next load. The shared state is numberOfLoadedAds, indexed by ad type:
 * loads raise it, shows lower it. Until Start begins the first loads both counts are zero, so
 * requests fail.
 */
#include "ops/tovrin_ads.h"

#include <stdexcept>

#include "framework/core/event_bus.h"
#include "framework/core/interface_bus.h"
#include "ops/ad_switches.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/publisher/publisher_sdk.h"
#include "platform/reflect/reflect.h"

namespace Tovrin::Karrow::Common::AdManagement {

CLOCKRUN_DEFINE_OBJECT(TovrinAds)

namespace {

using Tovrin::Common::IAdvertisement;

// One line of the report log per show, outcome and load: {"type": "ads", "event": ..., "ad_type": ...}.
void Report(const std::string& event, int adType, nlohmann::json fields = nlohmann::json::object()) {
    // The parameter is this function's own copy, so the caller's object stays as it was. These two
    // keys replace fields of the same name.
    fields["event"] = event;
    fields["ad_type"] = adType;
    engine::publisher::PublisherSdk::Instance().Report("ads", fields);
}

// The caller's callback, reported first; an absent callback is still reported.
std::function<void()> Reported(const char* event, int adType, std::function<void()> callback) {
    // The closure keeps event as a bare pointer, so the text must outlive the callback; the string
    // literals passed in this file do. Reporting first puts the outcome in the log before the
    // callback can start another request.
    return [event, adType, callback = std::move(callback)] {
        Report(event, adType);
        if (callback) callback();
    };
}

}  // namespace

void TovrinAds::Reflect(engine::TypeBuilder<TovrinAds>& t) {
    t.Field("minAdWaitTime", &TovrinAds::minAdWaitTime)
        .Field("maxAdWaitTime", &TovrinAds::maxAdWaitTime)
        .Field("minInterstitialShowTime", &TovrinAds::minInterstitialShowTime)
        .Field("maxInterstitialShowTime", &TovrinAds::maxInterstitialShowTime)
        .Field("minRewardedShowTime", &TovrinAds::minRewardedShowTime)
        .Field("maxRewardedShowTime", &TovrinAds::maxRewardedShowTime)
        .Field("fakeInterstitialAd", &TovrinAds::fakeInterstitialAd)
        .Field("fakeRewardedAd", &TovrinAds::fakeRewardedAd)
        .Field("adNotReadyMessageDuration", &TovrinAds::adNotReadyMessageDuration);
}

void TovrinAds::OnEnable() {
    // OnDisable must undo these four registrations with the same object and method pairs. One
    // added here alone would leave the bus holding a pointer to this object after it is disabled.
    EventBus<InterstitialRequestedEvent>::AddListener({this, &TovrinAds::OnInterstitialRequested});
    EventBus<RewardedRequestedEvent>::AddListener({this, &TovrinAds::OnRewardedRequested});
    EventBus<AskLoadedAdCountEvent>::AddListener({this, &TovrinAds::OnAskLoadedAdCount});
    InterfaceBus<IAdvertisement>::Register(this);
}

void TovrinAds::OnDisable() {
    EventBus<InterstitialRequestedEvent>::RemoveListener({this, &TovrinAds::OnInterstitialRequested});
    EventBus<RewardedRequestedEvent>::RemoveListener({this, &TovrinAds::OnRewardedRequested});
    EventBus<AskLoadedAdCountEvent>::RemoveListener({this, &TovrinAds::OnAskLoadedAdCount});
    InterfaceBus<IAdvertisement>::Remove(this);
}

void TovrinAds::Start() {
    // With both calls below, each count is 1 when Start returns and 2 once the first waits have
    // ended.
    numberOfLoadedAds = {0, 0};
    SimulateAdLoad(IAdvertisement::INTERSTITIAL);
    SimulateAdLoad(IAdvertisement::REWARDED);
}

// ---- loading -------------------------------------------------------------------------------

void TovrinAds::SimulateAdLoad(int adType) {
    // An index other than 0 or 1 would write outside the array. WaitAd and OnAdLoaded rely on this
    // test and do not repeat it.
    if (!IsCounted(adType)) {
        engine::Log::Error("TovrinAds: ad type " + std::to_string(adType) + " is not simulated");
        return;
    }
    const float wait = engine::Random::Range(minAdWaitTime, maxAdWaitTime);
    StartRoutine(WaitAd(wait, adType));
    // This immediate count lets back-to-back shows succeed. With a count of 1, a show lowers it to
    // 0, this line brings it back to 1 at once, and the end of the wait makes it 2.
    ++numberOfLoadedAds[adType];
}

engine::Routine TovrinAds::WaitAd(float wait, int adType) {
    // Both parameters are passed by value, so the suspended routine holds its own copies after
    // SimulateAdLoad has returned.
    co_await engine::WaitForSeconds{wait};
    OnAdLoaded(adType);
}

void TovrinAds::OnAdLoaded(int adType) {
    // The count goes up before the event is sent, so a listener that asks for it while handling
    // AdReadyEvent gets the new number.
    ++numberOfLoadedAds[adType];
    engine::Log::Info("Ad ready");
    Report("ready", adType, {{"loaded", numberOfLoadedAds[adType]}});
    EventBus<AdReadyEvent>::Emit(this, AdReadyEvent{adType});
}

int TovrinAds::GetNumberOfAds(int adType) {
    if (IsCounted(adType)) return numberOfLoadedAds[adType];
    engine::Log::Error("TovrinAds: no loaded-ad count for ad type " + std::to_string(adType) +
                       "; only interstitials (0) and rewarded ads (1) are counted");
    return AskLoadedAdCountEvent::NO_AD_COUNT_RESPONSE;
}

// ---- showing -------------------------------------------------------------------------------

void TovrinAds::ShowInterstitialAd(std::function<void()> onAdFinished, const std::string& description) {
    // The empty failure callback means this caller is not told of a failure, which then shows only
    // in the report log.
    ShowInterstitial(std::move(onAdFinished), nullptr, description);
}

void TovrinAds::ShowInterstitial(std::function<void()> onEnd, std::function<void(int)> onFailed,
                                 const std::string& description) {
    constexpr int type = IAdvertisement::INTERSTITIAL;
    const bool allowed = Ops::CanShowInterstitial();
    // The three conditions share one failure code. A missing screen is reported as "not loaded"
    // while the switch allows the kind, so the error logged below is what tells the two apart.
    if (!allowed || numberOfLoadedAds[type] <= 0 || !fakeInterstitialAd) {
        if (!fakeInterstitialAd) engine::Log::Error("TovrinAds: no fakeInterstitialAd screen to show");
        Report("failed", type,
               {{"code", InterstitialRequestedEvent::INT_NO_LOADED_AD},
                {"reason", allowed ? "not loaded" : "switched off"}});
        if (onFailed) onFailed(InterstitialRequestedEvent::INT_NO_LOADED_AD);
        return;
    }
    // The defaults 3 and 10 give a countdown of 3 to 9 whole seconds, as the upper bound is
    // exclusive.
    const int seconds = engine::Random::Range(minInterstitialShowTime, maxInterstitialShowTime);
    Report("shown", type, {{"seconds", seconds}, {"description", description}});
    fakeInterstitialAd->Display(static_cast<float>(seconds), Reported("finished", type, std::move(onEnd)));
    // The shown ad is taken off before the replacement load starts. The count was at least 1 at
    // the check above.
    --numberOfLoadedAds[type];
    SimulateAdLoad(type);
}

void TovrinAds::ShowRewardedAd(std::function<void()> onAdWatched, std::function<void()> onAdCanceled,
                               std::function<void(int)> onAdFailed, const std::string& description) {
    constexpr int type = IAdvertisement::REWARDED;
    const bool allowed = Ops::CanShowRewarded();
    if (!allowed || numberOfLoadedAds[type] <= 0 || !fakeRewardedAd) {
        if (!fakeRewardedAd) engine::Log::Error("TovrinAds: no fakeRewardedAd screen to show");
        Report("failed", type,
               {{"code", RewardedRequestedEvent::RW_NO_LOADED_AD},
                {"reason", allowed ? "not loaded" : "switched off"}});
        // The player asked for this one: say why nothing shows.
        EventBus<ShowMessageEvent>::Emit(this, {ShowMessageEvent::AD_NOT_READY, adNotReadyMessageDuration});
        // The failure callback may be empty, and it runs inside the request itself, so a requester
        // must have its own state ready before it asks.
        if (onAdFailed) onAdFailed(RewardedRequestedEvent::RW_NO_LOADED_AD);
        return;
    }
    const int seconds = engine::Random::Range(minRewardedShowTime, maxRewardedShowTime);
    Report("shown", type, {{"seconds", seconds}, {"description", description}});
    // The two outcomes have separate callbacks. A reward belongs in onAdWatched only, since the
    // other one stands for a refused ad.
    fakeRewardedAd->Display(static_cast<float>(seconds), Reported("watched", type, std::move(onAdWatched)),
                            Reported("refused", type, std::move(onAdCanceled)));
    --numberOfLoadedAds[type];
    SimulateAdLoad(type);
}

void TovrinAds::ShowBanner() {
    // Nothing here catches this exception, so code that holds the IAdvertisement interface must
    // handle it or keep away from both banner methods.
    throw std::logic_error("TovrinAds.ShowBanner: The method or operation is not implemented.");
}

void TovrinAds::HideBanner() {
    throw std::logic_error("TovrinAds.HideBanner: The method or operation is not implemented.");
}

void TovrinAds::OnTrackingConsent(bool authorized) {
    engine::Log::Info(std::string("Tovrin ops, User authorized app tracking: ") +
                      (authorized ? "True" : "False"));
}

// ---- request events ------------------------------------------------------------------------

void TovrinAds::OnInterstitialRequested(engine::Object*, const InterstitialRequestedEvent& e) {
    // The event is const, so its callbacks are copied into the by-value parameters and can outlive
    // the event while the countdown runs.
    ShowInterstitial(e.onInterstitialEnd, e.onInterstitialFailed, e.description);
}

void TovrinAds::OnRewardedRequested(engine::Object*, const RewardedRequestedEvent& e) {
    ShowRewardedAd(e.onRewardedWatched, e.onRewardedCanceled, e.onRewardedFailed, e.description);
}

void TovrinAds::OnAskLoadedAdCount(engine::Object*, const AskLoadedAdCountEvent& e) {
    // The answer travels back inside the event: the asker reads numberOfLoadedAdsResult after its
    // Emit. The range test must come before the array is indexed.
    if (IsCounted(e.adType))
        e.numberOfLoadedAdsResult = numberOfLoadedAds[e.adType];
    else
        GetNumberOfAds(e.adType);  // logs the error; the answer stays -1
}

}  // namespace Tovrin::Karrow::Common::AdManagement
