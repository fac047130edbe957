#pragma once
// The ad service under test: the shipped operations prefab (TovrinAds with its two fake ad screens)
// in a headless engine with the UI event system, so the screens' buttons are clicked as a finger
// would, and helpers to follow a countdown label.
#include <string>
#include <vector>

#include "ops/tovrin_ads.h"
#include "tests/support/engine_fixture.h"

namespace ops_testing {

namespace ads = Tovrin::Karrow::Common::AdManagement;

// Counts each callback kind; the failure codes in order.
struct AdOutcomes {
    int watched = 0;
    int refused = 0;
    int ended = 0;
    std::vector<int> failures;
    std::function<void()> Watched() {
        return [this] { ++watched; };
    }
    std::function<void()> Refused() {
        return [this] { ++refused; };
    }
    std::function<void()> Ended() {
        return [this] { ++ended; };
    }
    std::function<void(int)> Failed() {
        return [this](int code) { failures.push_back(code); };
    }
};

// The framework core's and the operations layer's types, and an event bus that does not log.
void SetUpOpsTypesAndEventBus();

class AdsTest : public testing_support::EngineTest {
protected:
    void SetUp() override;

    // Runs frames for `seconds` of game time, noting each new text of `label` (the first included).
    std::vector<std::string> FollowLabel(const engine::Text& label, double seconds);
    void RunSeconds(double seconds);
    int CountLogged(engine::LogLevel level, const std::string& text) const;
    // The "ads" reports of the publisher SDK's log, as their "event" names.
    std::vector<std::string> AdReports() const;

    ads::TovrinAds* service = nullptr;
    ads::FakeInterstitialAd* interstitial = nullptr;
    ads::FakeRewardedAd* rewarded = nullptr;
};

}  // namespace ops_testing
