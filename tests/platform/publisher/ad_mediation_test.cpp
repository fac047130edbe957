/*
 * Drives the interstitial ad mediation on a simulated clock and compares the exact sequence and
 * time of its callbacks. The fixture subscribes to the mediation's events and turns them into text
 * lines stamped with the mediation's own time, so one list comparison checks order, payload and
 * timing together. Time moves only when a test runs the clock forward in quarter-second updates;
 * requests made in between are answered by a later update. Tests that show an ad first initialise
 * and load one, which leaves the clock at 1.5 with an empty event list.
 */
#include "platform/publisher/ad_mediation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::publisher {
namespace {

constexpr const char* kUnit = "interstitial_unit";

// Records every callback as one line, with the time it arrived.
class AdMediationTest : public ::testing::Test {
protected:
    void SetUp() override {
        mediation.Configure(MediationSettings{}, 1);
        // The subscribers below capture this lambda by value, because it is a local that is gone
        // once SetUp returns; the copies still write to the fixture through `this`.
        auto at = [this](const std::string& what) { events.push_back(what + "@" + Time()); };
        mediation.onInitialized.Subscribe([=] { at("initialized"); });
        mediation.onInterstitialLoaded.Subscribe([=](const AdInfo& info) { at("loaded:" + info.adUnit); });
        mediation.onInterstitialLoadFailed.Subscribe([=](const std::string& unit, const AdError& e) {
            at("load_failed:" + unit + ":" + std::to_string(e.code));
        });
        mediation.onInterstitialDisplayed.Subscribe(
            [=](const AdInfo& info) { at("displayed:" + info.format); });
        mediation.onInterstitialDisplayFailed.Subscribe(
            [=](const AdInfo&, const AdError& e) { at("display_failed:" + std::to_string(e.code)); });
        mediation.onInterstitialClicked.Subscribe([=](const AdInfo&) { at("clicked"); });
        mediation.onInterstitialHidden.Subscribe([=](const AdInfo&) { at("hidden"); });
    }

    // Fields a test leaves out keep their defaults. The subscriptions made in SetUp still deliver
    // after this second Configure.
    void Use(const MediationSettings& settings) { mediation.Configure(settings, 1); }

    std::string Time() const {
        char text[16];
        // %g drops trailing zeros, so the expected strings read "@0.5" but "@2", not "@2.0".
        std::snprintf(text, sizeof text, "%g", mediation.Now());
        return text;
    }

    // Updates every quarter of a second (exact in binary) up to and including `until`.
    void RunUntil(double until) {
        while ((ticks + 1) / 4.0 <= until) mediation.Update(++ticks / 4.0);
    }

    void InitializeAndLoad() {
        mediation.Initialize();
        RunUntil(0.5);
        mediation.LoadInterstitial(kUnit);
        RunUntil(1.5);
        ASSERT_TRUE(mediation.IsInterstitialReady(kUnit));
        events.clear();
    }

    // Declared before the mediation, which is constructed with it and so must also be destroyed
    // first.
    ReportSink sink;
    AdMediation mediation{sink};
    std::vector<std::string> events;
    // Kept across RunUntil calls, so each one carries on from the last tick and time never runs
    // backwards.
    int ticks = 0;
};

TEST_F(AdMediationTest, InitialisesAfterTheDelayOnlyOnce) {
    mediation.Initialize();
    mediation.Initialize();
    // Stops at the 0.25 tick, since the next one, 0.5, is past the limit.
    RunUntil(0.4);
    EXPECT_FALSE(mediation.IsInitialized());
    EXPECT_TRUE(events.empty());
    RunUntil(1.0);
    EXPECT_TRUE(mediation.IsInitialized());
    EXPECT_EQ(events, std::vector<std::string>{"initialized@0.5"});
}

TEST_F(AdMediationTest, LoadAnswersAfterTheLatency) {
    mediation.Initialize();
    RunUntil(0.5);
    mediation.LoadInterstitial(kUnit);
    mediation.LoadInterstitial(kUnit);  // already loading: no second answer
    RunUntil(1.4);
    EXPECT_FALSE(mediation.IsInterstitialReady(kUnit));
    RunUntil(3.0);
    EXPECT_TRUE(mediation.IsInterstitialReady(kUnit));
    EXPECT_FALSE(mediation.IsInterstitialReady("other_unit"));
    EXPECT_EQ(events, (std::vector<std::string>{"initialized@0.5", "loaded:interstitial_unit@1.5"}));
}

TEST_F(AdMediationTest, LoadFailsWithoutFillOrBeforeInitialisation) {
    Use({.fillRate = 0.0});
    // Requested at time 0, before Initialize: the refusal still takes the usual second and arrives
    // at 1 with code -1, while the unfilled load made at 1.5 gets 204 at 2.5.
    mediation.LoadInterstitial(kUnit);
    RunUntil(1.0);
    mediation.Initialize();
    RunUntil(1.5);
    mediation.LoadInterstitial(kUnit);
    RunUntil(3.0);
    EXPECT_FALSE(mediation.IsInterstitialReady(kUnit));
    EXPECT_EQ(events, (std::vector<std::string>{"load_failed:interstitial_unit:-1@1", "initialized@1.5",
                                                "load_failed:interstitial_unit:204@2.5"}));
}

TEST_F(AdMediationTest, ShownAdIsDisplayedAtTheNextUpdateAndHiddenAfterTheDisplayTime) {
    InitializeAndLoad();
    mediation.ShowInterstitial(kUnit);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(mediation.IsInterstitialReady(kUnit));  // taken by the show

    RunUntil(1.75);
    EXPECT_EQ(events, std::vector<std::string>{"displayed:Fullscreen@1.75"});
    EXPECT_TRUE(mediation.IsShowingAd());
    // Displayed at 1.75 for 5 seconds, so 0.25 is left at 6.5 and it hides at 6.75. Quarters are
    // exact in binary, which is why plain equality works here.
    EXPECT_EQ(mediation.AdSecondsLeft(), 5.0);

    RunUntil(6.5);
    EXPECT_TRUE(mediation.IsShowingAd());
    EXPECT_EQ(mediation.AdSecondsLeft(), 0.25);
    RunUntil(6.75);
    EXPECT_FALSE(mediation.IsShowingAd());
    EXPECT_EQ(mediation.AdSecondsLeft(), 0.0);
    EXPECT_EQ(events, (std::vector<std::string>{"displayed:Fullscreen@1.75", "hidden@6.75"}));
}

TEST_F(AdMediationTest, DismissClosesAtOnceAndHidesOnlyOnce) {
    InitializeAndLoad();
    mediation.ShowInterstitial(kUnit);
    RunUntil(2.0);
    // The ad stops showing inside the call, but the hidden callback waits for the next update, at
    // 2.25. Running on to 10 passes the normal end at 6.75 and shows that no second one follows.
    mediation.Dismiss();
    EXPECT_FALSE(mediation.IsShowingAd());
    RunUntil(10.0);
    EXPECT_EQ(events, (std::vector<std::string>{"displayed:Fullscreen@1.75", "hidden@2.25"}));
}

TEST_F(AdMediationTest, ShowWithoutALoadedAdOnlyReportsADisplayFailure) {
    InitializeAndLoad();
    mediation.ShowInterstitial("other_unit");
    RunUntil(1.75);
    mediation.ShowInterstitial(kUnit);
    mediation.ShowInterstitial(kUnit);  // the first is still opening
    RunUntil(8.0);
    EXPECT_EQ(events, (std::vector<std::string>{"display_failed:-2@1.75", "displayed:Fullscreen@2",
                                                "display_failed:-3@2", "hidden@7"}));
}

TEST_F(AdMediationTest, ADisplayDrawnToFailUsesTheAdUpAndNeverDisplays) {
    Use({.displayFailRate = 1.0});
    InitializeAndLoad();
    mediation.ShowInterstitial(kUnit);
    EXPECT_FALSE(mediation.IsInterstitialReady(kUnit));
    RunUntil(8.0);
    EXPECT_EQ(events, (std::vector<std::string>{"display_failed:-4@1.75"}));
}

TEST_F(AdMediationTest, AMediationThatNeverInitialisesFailsEveryLoad) {
    Use({.initializes = false});
    mediation.Initialize();
    mediation.LoadInterstitial(kUnit);
    RunUntil(30.0);
    EXPECT_FALSE(mediation.IsInitialized());
    EXPECT_EQ(events, (std::vector<std::string>{"load_failed:" + std::string(kUnit) + ":-1@1"}));
}

TEST_F(AdMediationTest, ClickArrivesWhileTheAdIsOnScreen) {
    Use({.clickChance = 1.0});
    InitializeAndLoad();
    mediation.ShowInterstitial(kUnit);
    RunUntil(7.0);
    // The click comes 2.5 seconds after the display, halfway through the ad's 5 seconds.
    EXPECT_EQ(events, (std::vector<std::string>{"displayed:Fullscreen@1.75", "clicked@4.25", "hidden@6.75"}));
}

TEST_F(AdMediationTest, OutcomesRepeatForTheSameSeed) {
    auto fills = [](uint32_t seed) {
        ReportSink sink;
        AdMediation mediation(sink);
        mediation.Configure({.initDelaySeconds = 0.0, .loadLatencySeconds = 0.0, .fillRate = 0.5}, seed);
        mediation.Initialize();
        mediation.Update(0.0);
        std::string outcome;
        for (int i = 0; i < 32; ++i) {
            // A new unit name each time, so every round makes a fresh load instead of finding an
            // ad already loaded.
            mediation.LoadInterstitial("u" + std::to_string(i));
            mediation.Update(i + 1.0);
            outcome += mediation.IsInterstitialReady("u" + std::to_string(i)) ? '1' : '0';
        }
        return outcome;
    };
    const std::string first = fills(7);
    EXPECT_EQ(first, fills(7));
    EXPECT_NE(first, fills(8));
    // Both outcomes must occur, or a fill rate that was ignored could pass the same-seed
    // comparison with a constant string.
    EXPECT_NE(first.find('0'), std::string::npos);
    EXPECT_NE(first.find('1'), std::string::npos);
}

}  // namespace
}  // namespace engine::publisher
