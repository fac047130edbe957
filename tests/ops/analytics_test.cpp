/*
 * Covers the on-screen analytics messages and two small test screens, all driven through the event
 * bus. The overlay tests emit events and read the text and visibility of the message canvas. The
 * screen tests go the other way: they call the button handlers and record which events come out.
 * For the demo screen the real ad service is disabled, and the test plays its part by calling the
 * callbacks stored in the recorded requests.
 */
#include <gtest/gtest.h>

#include "framework/core/analytics_events.h"
#include "framework/core/event_bus.h"
#include "ops/analytics_demo.h"
#include "ops/tovrin_analytics.h"
#include "ops/tovrin_ops_demo.h"
#include "platform/data/assets.h"
#include "platform/scene/game_object.h"
#include "tests/ops/ads_fixture.h"

namespace ops_testing {
namespace {

namespace common = Tovrin::Karrow::Common;
using common::EventBus;
using common::Analytics::TovrinAnalytics;

// The overlay of the shipped operations prefab (its messages stay 3 s).
class TovrinAnalyticsTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        // The overlay sits on the same object as the ad service, so the base SetUp has to run
        // first.
        overlay = service->GetComponent<TovrinAnalytics>();
        ASSERT_TRUE(overlay && overlay->analyticsMessageCanvas && overlay->analyticsMessageText);
    }
    // Takes the parents into account as well, so it is true only if the canvas can really be seen.
    bool Shown() const { return overlay->analyticsMessageCanvas->gameObject().activeInHierarchy(); }
    std::string Message() const { return overlay->analyticsMessageText->text(); }
    TovrinAnalytics* overlay = nullptr;
};

TEST_F(TovrinAnalyticsTest, LevelEventsShowTheirThreeLineMessages) {
    EXPECT_FALSE(Shown());
    EventBus<common::LevelStartAnalyticsEvent>::Emit(nullptr, {4, 120});
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Message(), "Level Started \n LevelIndex: 4 \n Score:120");
    EventBus<common::LevelCompleteAnalyticsEvent>::Emit(nullptr, {5, 7});
    EXPECT_EQ(Message(), "Level Completed \n LevelIndex: 5 \n Score:7");
    EventBus<common::LevelFailedAnalyticsEvent>::Emit(nullptr, {6, 0});
    EXPECT_EQ(Message(), "Level Failed \n LevelIndex: 6 \n Score:0");
}

TEST_F(TovrinAnalyticsTest, CustomEventsListTheirParametersToTheShorterList) {
    struct Case {
        common::CustomAnalyticsEvent event;
        const char* message;
    };
    // Pairs follow each other without a separator ("speed:1.5time:3") and whole numbers print
    // without decimals. The last two cases leave names or values over, which are dropped; with no
    // pair at all the "Parameters" part is missing too.
    const Case cases[] = {
        {{"Boost", {"speed", "time"}, {1.5f, 3}}, "Custom event: Boost, Parameters: speed:1.5time:3"},
        {{"Plain", {}, {}}, "Custom event: Plain"},
        {{"MoreNames", {"a", "b", "c"}, {0.25f}}, "Custom event: MoreNames, Parameters: a:0.25"},
        {{"MoreValues", {"a"}, {1, 2, 3}}, "Custom event: MoreValues, Parameters: a:1"},
    };
    // No time passes between the events, so each message replaces the text of the one still
    // showing.
    for (const Case& c : cases) {
        EventBus<common::CustomAnalyticsEvent>::Emit(nullptr, c.event);
        EXPECT_EQ(Message(), c.message);
    }
}

TEST_F(TovrinAnalyticsTest, EachMessageSchedulesItsOwnHideSoAnEarlierOneEndsALaterEarly) {
    EventBus<common::LevelStartAnalyticsEvent>::Emit(nullptr, {1, 0});
    // The first message is due to hide at 3 s, the second one, sent at 2 s, at 5 s.
    RunSeconds(2);
    EventBus<common::LevelCompleteAnalyticsEvent>::Emit(nullptr, {1, 10});
    // Now at 2.9 s, just before the first hide; the next step goes to 3.1 s, just after it. The
    // second message has then been visible for only 1.1 s.
    RunSeconds(0.9);
    EXPECT_TRUE(Shown());
    RunSeconds(0.2);  // the first message's hide
    EXPECT_FALSE(Shown());
    EventBus<common::LevelFailedAnalyticsEvent>::Emit(nullptr, {1, 10});
    EXPECT_TRUE(Shown()) << "a new message shows again";
}

// ---- the test screens ------------------------------------------------------------------------

struct ConfigurableCounter {
    // Keeps copies, so the events can be examined after the emit has returned.
    std::vector<common::ConfigurableEvent> received;
    void OnEvent(engine::Object*, const common::ConfigurableEvent& e) { received.push_back(e); }
};

TEST_F(AdsTest, ConfigurableAnalyticsTestPairsNamesAndValuesToTheShorterList) {
    ConfigurableCounter counter;
    EventBus<common::ConfigurableEvent>::AddListener({&counter, &ConfigurableCounter::OnEvent});
    auto& launcher = engine::GameObject::Create("Launcher").AddComponent<ConfigurableAnalyticsTest>();
    launcher.title = "Shop";
    // Three names against two values: "unpaired" has no partner and is left out. The second launch
    // has one name against two values and drops the value "3".
    launcher.parameterNames = {"item", "price", "unpaired"};
    launcher.parameters = {"hat", "3"};
    launcher.LaunchEvent();
    launcher.parameterNames = {"item"};
    launcher.LaunchEvent();
    ASSERT_EQ(counter.received.size(), 2u);
    EXPECT_EQ(counter.received[0].title, "Shop");
    using Map = std::map<std::string, common::AnyValue>;
    // Values stay text: "3" is not turned into a number.
    EXPECT_EQ(counter.received[0].parameters, (Map{{"item", "hat"}, {"price", "3"}}));
    EXPECT_EQ(counter.received[1].parameters, (Map{{"item", "hat"}}));
}

// Stores whole requests, callbacks included. A test can therefore leave a request open for as long
// as it likes and answer it later by calling one of them.
struct RequestCounter {
    std::vector<common::InterstitialRequestedEvent> interstitials;
    std::vector<common::RewardedRequestedEvent> rewarded;
    void OnInterstitial(engine::Object*, const common::InterstitialRequestedEvent& e) {
        interstitials.push_back(e);
    }
    void OnRewarded(engine::Object*, const common::RewardedRequestedEvent& e) { rewarded.push_back(e); }
};

// The demo screen against a stand-in service that records the requests and answers when told.
class TovrinOpsDemoTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        // Otherwise the real service would answer the requests as well and the test could not
        // decide when and how they end.
        service->SetEnabled(false);
        EventBus<common::InterstitialRequestedEvent>::AddListener(
            {&requests, &RequestCounter::OnInterstitial});
        EventBus<common::RewardedRequestedEvent>::AddListener({&requests, &RequestCounter::OnRewarded});
        engine::GameObject& host = engine::GameObject::Create("Demo");
        // Each label gets an object of its own, so the screen can hide one without affecting the
        // others.
        auto label = [](const char* name) -> engine::Text& {
            return engine::GameObject::Create(name).AddComponent<engine::Text>();
        };
        demo = &host.AddComponent<common::TovrinOpsDemo>();
        demo->interstitialPeriod = 2;
        demo->upgradeLevelText = &label("Upgrade");
        demo->interstitialCounterText = &label("Counter");
        demo->adNotLoadedYetText = &label("NotReady");
        // The countdown has now run for one frame: 2 - 1/60 is about 1.983, which is the 1.98 the
        // first test expects.
        Frames(1);
    }
    RequestCounter requests;
    common::TovrinOpsDemo* demo = nullptr;
};

TEST_F(TovrinOpsDemoTest, TheCountdownAsksOnceUntilTheInterstitialEndsOrFails) {
    // rfind with position 0 tests for a prefix, so digits after 1.98 do not matter.
    EXPECT_EQ(demo->interstitialCounterText->text().rfind("Insterstitial in: 1.98", 0), 0u)
        << demo->interstitialCounterText->text();
    // Half a second beyond the period, with the first request still unanswered: the countdown must
    // not ask again.
    RunSeconds(2.5);
    ASSERT_EQ(requests.interstitials.size(), 1u) << "at most one pending request";
    // The button follows the same rule as the countdown and adds nothing while a request is
    // pending.
    demo->OnInterstitialRequestButtonClicked();
    EXPECT_EQ(requests.interstitials.size(), 1u);

    requests.interstitials[0].onInterstitialEnd();
    EXPECT_FALSE(demo->IsInterstitialPending());
    // The new period of 2 s counts from the answer, not from the request: nothing at 1.9 s, the
    // second request by 2.1 s.
    RunSeconds(1.9);
    EXPECT_EQ(requests.interstitials.size(), 1u) << "the countdown starts again at the end";
    RunSeconds(0.2);
    ASSERT_EQ(requests.interstitials.size(), 2u);
    // A failure ends the pending state like a normal end does, but must not lead to an immediate
    // retry.
    requests.interstitials[1].onInterstitialFailed(common::InterstitialRequestedEvent::INT_NO_LOADED_AD);
    RunSeconds(1.9);
    EXPECT_EQ(requests.interstitials.size(), 2u) << "a failure waits a period too";
}

TEST_F(TovrinOpsDemoTest, RewardedRequestsRaiseTheUpgradeLevelOrShowAdNotReadyForAWhile) {
    demo->OnRewardedRequestButtonClicked();
    // The second click comes before any answer and is ignored, so only one request is recorded.
    demo->OnRewardedRequestButtonClicked();
    ASSERT_EQ(requests.rewarded.size(), 1u);
    // The reward is given in this callback, not on the click, and it also clears the way for the
    // next request.
    requests.rewarded[0].onRewardedWatched();
    EXPECT_EQ(demo->upgradeLevelText->text(), "Upgrade level 1");

    demo->OnRewardedRequestButtonClicked();
    ASSERT_EQ(requests.rewarded.size(), 2u);
    // The notice appears at once, is gone after 3.1 s, and the upgrade level stays at 1 because
    // nothing was watched.
    requests.rewarded[1].onRewardedFailed(common::RewardedRequestedEvent::RW_NO_LOADED_AD);
    EXPECT_TRUE(demo->adNotLoadedYetText->gameObject().activeSelf());
    RunSeconds(3.1);
    EXPECT_FALSE(demo->adNotLoadedYetText->gameObject().activeSelf());
    EXPECT_EQ(demo->upgradeLevelText->text(), "Upgrade level 1");
    EXPECT_FALSE(demo->IsRewardedPending());
}

}  // namespace
}  // namespace ops_testing
