#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "framework/core/event_bus.h"
#include "framework/core/interface_bus.h"
#include "ops/ad_switches.h"
#include "ops/publisher_setup.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_automation.h"
#include "tests/ops/ads_fixture.h"

namespace ops_testing {
namespace {

using engine::LogLevel;
using Tovrin::Common::IAdvertisement;
using Tovrin::Karrow::Common::AdReadyEvent;
using Tovrin::Karrow::Common::AskLoadedAdCountEvent;
using Tovrin::Karrow::Common::EventBus;
using Tovrin::Karrow::Common::InterfaceBus;
using Tovrin::Karrow::Common::InterstitialRequestedEvent;
using Tovrin::Karrow::Common::RewardedRequestedEvent;

class TovrinAdsTest : public AdsTest {
protected:
    // Countdowns of exactly `seconds` for both kinds.
    void FixShowTimes(int seconds) {
        // The upper bound is exclusive: with 3 the draw is from [3, 4), which leaves 3 as the sole
        // whole number. Without the extra one the range would be empty.
        service->minInterstitialShowTime = service->minRewardedShowTime = seconds;
        service->maxInterstitialShowTime = service->maxRewardedShowTime = seconds + 1;
    }
    engine::Text& RewardedLabel() { return *rewarded->countdownText; }
    AdOutcomes outcomes;
};

// Keeps the type of each ad reported ready, in order of arrival, so a test can see both how many
// reports came and for which kinds.
struct ReadyCounter {
    std::vector<int> types;
    void OnReady(engine::Object*, const AdReadyEvent& e) { types.push_back(e.adType); }
};

TEST_F(TovrinAdsTest, EachKindCountsOneAtTheFirstFrameAndTwoOnceItsLoadHasWaited) {
    ReadyCounter ready;
    EventBus<AdReadyEvent>::AddListener({&ready, &ReadyCounter::OnReady});
    EXPECT_EQ(InterfaceBus<IAdvertisement>::Get().Get(), service);

    Frames(1);
    EXPECT_EQ(service->GetNumberOfAds(IAdvertisement::INTERSTITIAL), 1);
    EXPECT_EQ(service->GetNumberOfAds(IAdvertisement::REWARDED), 1);
    // Stops a tenth of a second short of the shortest wait, so no load may have finished yet.
    RunSeconds(9.9);
    EXPECT_EQ(CountLogged(LogLevel::Info, "Ad ready"), 0);

    // This brings the total to 15.1 s after the first frame, past the longest wait as well.
    RunSeconds(5.2);  // every wait lies in [10, 15] s
    EXPECT_EQ(service->GetNumberOfAds(IAdvertisement::INTERSTITIAL), 2);
    EXPECT_EQ(service->GetNumberOfAds(IAdvertisement::REWARDED), 2);
    EXPECT_EQ(CountLogged(LogLevel::Info, "Ad ready"), 2);
    // The two waits are drawn separately, so either kind may be ready first; sorting makes the
    // check independent of that order.
    std::sort(ready.types.begin(), ready.types.end());
    EXPECT_EQ(ready.types, (std::vector<int>{0, 1}));

    // Disabling the service must also take it off the interface bus, or callers would still find a
    // service that is switched off.
    service->SetEnabled(false);
    EXPECT_FALSE(InterfaceBus<IAdvertisement>::Get());
}

TEST_F(TovrinAdsTest, CountQueriesAnswerTheCountedKindsAndMinusOneWithAnErrorForOthers) {
    Frames(1);
    for (int type : {0, 1, 2, 7, -1}) {
        SCOPED_TRACE("ad type " + std::to_string(type));
        // The event carries the answer back: the listener writes into this same object, which is
        // why it is a named variable and not a temporary.
        AskLoadedAdCountEvent ask(type);
        EventBus<AskLoadedAdCountEvent>::Emit(nullptr, ask);
        const int expected = type == 0 || type == 1 ? 1 : AskLoadedAdCountEvent::NO_AD_COUNT_RESPONSE;
        EXPECT_EQ(ask.numberOfLoadedAdsResult, expected);
        EXPECT_EQ(service->GetNumberOfAds(type), expected);
    }
    // Types 2, 7 and -1 are each asked twice, once through the event and once directly: 3 x 2 = 6.
    EXPECT_EQ(engine::Log::CapturedCount(LogLevel::Error), 6u);  // two per uncounted type
}

TEST_F(TovrinAdsTest, RewardedCountdownShowsEachSecondThenCallsWatchedOnce) {
    FixShowTimes(3);
    Frames(1);
    service->ShowRewardedAd(outcomes.Watched(), outcomes.Refused(), outcomes.Failed(), "upgrade");
    EXPECT_TRUE(rewarded->gameObject().activeSelf());
    // The count goes from 1 to 0 when the ad is taken and back to 1 when the replacement load is
    // counted at once.
    EXPECT_EQ(service->GetNumberOfAds(IAdvertisement::REWARDED), 1) << "one taken, one new load counted";

    // Following for 2.95 s ends just before the 3 s countdown does, so "0" must not have appeared
    // and nobody has been called. The next 0.1 s crosses the end.
    const std::vector<std::string> shown = FollowLabel(RewardedLabel(), 2.95);
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_EQ(outcomes.watched, 0);
    EXPECT_EQ(FollowLabel(RewardedLabel(), 0.1).back(), "0");
    EXPECT_EQ(outcomes.watched, 1);
    EXPECT_FALSE(rewarded->gameObject().activeSelf());

    // Keeps running well past the end to catch a countdown that would fire its callback again.
    RunSeconds(4);
    EXPECT_EQ(outcomes.watched, 1);
    EXPECT_EQ(outcomes.refused, 0);
    EXPECT_TRUE(outcomes.failures.empty());
    EXPECT_EQ(AdReports(), (std::vector<std::string>{"shown", "watched"}));
}

TEST_F(TovrinAdsTest, TheRewardedButtonsEndTheAdAtOnceWithTheirOwnOutcome) {
    struct Case {
        const char* button;
        int watched;
        int refused;
    };
    for (const Case& c : {Case{"QuickWatchButton", 1, 0}, Case{"RefuseButton", 0, 1}}) {
        SCOPED_TRACE(c.button);
        AdOutcomes seen;
        FixShowTimes(5);
        Frames(1);
        // The second case can show an ad although the first one took one, because each display
        // counts a new load straight away.
        service->ShowRewardedAd(seen.Watched(), seen.Refused(), seen.Failed(), "");
        Frames(2);
        ASSERT_TRUE(engine::UiAutomation::Click(std::string("TovrinOps(Clone)/FakeRewardedAd/") + c.button));
        Frames(2);
        EXPECT_FALSE(rewarded->gameObject().activeSelf());
        EXPECT_EQ(seen.watched, c.watched);
        EXPECT_EQ(seen.refused, c.refused);
        // Six seconds outlasts the 5 s countdown, so a countdown left running after the click
        // would show up as an extra outcome.
        RunSeconds(6);  // the countdown would have ended by now
        EXPECT_EQ(seen.watched, c.watched);
        EXPECT_EQ(seen.refused, c.refused);
    }
}

TEST_F(TovrinAdsTest, AScreenDeactivatedFromOutsideCallsNothing) {
    FixShowTimes(3);
    Frames(1);
    service->ShowRewardedAd(outcomes.Watched(), outcomes.Refused(), outcomes.Failed(), "");
    service->ShowInterstitialAd(outcomes.Ended(), "");
    RunSeconds(1);
    // Switching the objects off bypasses the buttons and the countdown's own ending. One second
    // has passed of three, and the four that follow would reach the end if the countdown were
    // still alive.
    rewarded->gameObject().SetActive(false);
    interstitial->gameObject().SetActive(false);
    RunSeconds(4);
    EXPECT_EQ(outcomes.watched + outcomes.refused + outcomes.ended, 0);
}

TEST_F(TovrinAdsTest, InterstitialEndsAfterItsCountdownAndASecondDisplayReplacesTheFirst) {
    FixShowTimes(3);
    Frames(1);
    service->ShowInterstitialAd(outcomes.Ended(), "");
    RunSeconds(2);
    AdOutcomes second;
    // Calls the screen directly, so neither the ad count nor the service's random show time plays
    // a part. The new countdown starts at 2 s and is due at 5 s, while the replaced one was due at
    // 3 s.
    interstitial->Display(3, second.Ended());
    // The first countdown would end one second from now; the replaced one must not end the new ad.
    RunSeconds(2.9);
    EXPECT_TRUE(interstitial->gameObject().activeSelf());
    EXPECT_EQ(outcomes.ended + second.ended, 0);
    // With 0.1 s left the label still reads "1": it shows the remaining time rounded up.
    EXPECT_EQ(interstitial->countdownText->text(), "1");
    // Now 5.1 s in, just past the end of the second countdown. Its callback runs, and the first
    // display's callback is dropped for good.
    RunSeconds(0.2);
    EXPECT_FALSE(interstitial->gameObject().activeSelf());
    EXPECT_EQ(second.ended, 1);
    EXPECT_EQ(outcomes.ended, 0);
    RunSeconds(3);
    EXPECT_EQ(second.ended, 1);
}

TEST_F(TovrinAdsTest, NothingLoadedOrSwitchedOffFailsWithCodeOneAndShowsNothing) {
    struct Case {
        const char* name;
        bool beforeFirstFrame;  // nothing has been counted yet
        // No value means the parameter is not set, which leaves that kind switched on: with
        // interstitials set to 0 and rewarded unset, the rewarded ad still shows.
        std::optional<int> intEnabled;
        std::optional<int> rwEnabled;
        bool interstitialFails;
        bool rewardedFails;
    };
    // The order matters, because the cases share one service. The case with nothing loaded must
    // come first, since ads counted in a later case's frame stay counted.
    const Case cases[] = {
        {"nothing loaded yet", true, std::nullopt, std::nullopt, true, true},
        {"interstitials off", false, 0, std::nullopt, true, false},
        {"rewarded off", false, std::nullopt, 0, false, true},
        {"both on", false, 1, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the source set by the previous case. The case is captured by value, so the
        // function does not depend on the loop variable.
        Tovrin::Ops::SetAdParameterSource([c](const std::string& name) -> std::optional<int> {
            return name == IAdvertisement::INT_AD_ENABLE_PARAM_NAME ? c.intEnabled : c.rwEnabled;
        });
        if (!c.beforeFirstFrame) Frames(1);
        AdOutcomes seen;
        EventBus<InterstitialRequestedEvent>::Emit(nullptr, {seen.Ended(), seen.Failed(), ""});
        EventBus<RewardedRequestedEvent>::Emit(nullptr, {seen.Watched(), seen.Refused(), seen.Failed(), ""});
        EXPECT_EQ(interstitial->gameObject().activeSelf(), !c.interstitialFails);
        EXPECT_EQ(rewarded->gameObject().activeSelf(), !c.rewardedFails);
        // Failures are compared in order, so the interstitial code goes first, just as its request
        // is emitted first.
        std::vector<int> expected;
        if (c.interstitialFails) expected.push_back(InterstitialRequestedEvent::INT_NO_LOADED_AD);
        if (c.rewardedFails) expected.push_back(RewardedRequestedEvent::RW_NO_LOADED_AD);
        EXPECT_EQ(seen.failures, expected);
        // Both screens must be down before the next case, or a screen left open would pass for a
        // newly shown ad.
        interstitial->gameObject().SetActive(false);
        rewarded->HideScreen();
    }
}

TEST_F(TovrinAdsTest, AFailedRewardedRequestSaysAdNotReadyForTwoSeconds) {
    Tovrin::Ops::SetAdParameterSource([](const std::string& name) -> std::optional<int> {
        // Just the rewarded switch is set to 0; other parameters stay unset, so the refusal comes
        // from the switch and not from a missing ad.
        return name == IAdvertisement::REWARDED_AD_ENABLE_PARAM_NAME ? std::optional(0) : std::nullopt;
    });
    Frames(1);
    engine::GameObject* toast = engine::UiAutomation::Find("TovrinOps(Clone)/Toast");
    EXPECT_EQ(toast, nullptr) << "hidden until needed";
    service->ShowRewardedAd(outcomes.Watched(), outcomes.Refused(), outcomes.Failed(), "");
    // The search finds the toast only while it is showing. The pointer is kept, so that its hiding
    // can be checked later without searching again.
    toast = engine::UiAutomation::Find("TovrinOps(Clone)/Toast");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(
        engine::UiAutomation::Find("TovrinOps(Clone)/Toast/Message")->GetComponent<engine::Text>()->text(),
        "Ad Not Ready");
    EXPECT_EQ(outcomes.failures, std::vector<int>{RewardedRequestedEvent::RW_NO_LOADED_AD});
    // Just past the two seconds the message stays up.
    RunSeconds(2.1);
    EXPECT_FALSE(toast->activeSelf());
}

TEST_F(TovrinAdsTest, BannersAreNotImplementedAndTrackingConsentIsLogged) {
    EXPECT_THROW(service->ShowBanner(), std::logic_error);
    EXPECT_THROW(service->HideBanner(), std::logic_error);
    service->OnTrackingConsent(true);
    service->OnTrackingConsent(false);
    EXPECT_TRUE(Logged(LogLevel::Info, "Tovrin ops, User authorized app tracking: True"));
    EXPECT_TRUE(Logged(LogLevel::Info, "Tovrin ops, User authorized app tracking: False"));
}

}  // namespace
}  // namespace ops_testing

namespace ops_testing {
namespace {

class InstallAdServiceTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // This suite does not use the ads fixture, so it sets up the types and the event bus
        // itself before the service is installed.
        SetUpOpsTypesAndEventBus();
    }
};

TEST_F(InstallAdServiceTest, AddsOneServiceKeptAcrossSceneLoadsUnlessOneIsLoaded) {
    Tovrin::Ops::InstallAdService();
    // The second install must notice the first service and add nothing.
    Tovrin::Ops::InstallAdService();
    const auto services = engine().FindObjectsOfType<ads::TovrinAds>(true);
    ASSERT_EQ(services.size(), 1u);
    // Living in the persistent scene is what keeps the service across scene loads.
    EXPECT_EQ(services[0]->gameObject().scene().Contents(), &engine().scenes().Persistent());
    EXPECT_EQ(InterfaceBus<IAdvertisement>::Get().Get(), services[0]);
}

}  // namespace
}  // namespace ops_testing
