// The bot and the ad screens: it waits an interstitial out before it taps start, and watches a
// rewarded ad with its quick-watch button.
#include <gtest/gtest.h>

#include "framework/core/module_registry.h"
#include "framework/core/register_types.h"
#include "framework/flow/register_types.h"
#include "framework/levels/register_types.h"
#include "game/register_types.h"
#include "ops/publisher_setup.h"
#include "ops/register_types.h"
#include "ops/tovrin_ads.h"
#include "platform/input/screen.h"
#include "platform/scene/game_object.h"
#include "tests/support/engine_fixture.h"
#include "tools/autoplay/autoplayer.h"
#include "upgrades/register_types.h"

namespace tools::autoplay {
namespace {

namespace ads = Tovrin::Karrow::Common::AdManagement;

// Runs the bot on the game scene with the ad service installed and the ad times cut to a few
// seconds, so that a test can step to just before and just after an ad's end.
class AutoplayAdsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Tovrin::Karrow::Common::RegisterFrameworkCoreTypes();
        Tovrin::Karrow::Common::RegisterFlowTypes();
        Tovrin::Karrow::Common::LevelManagement::RegisterLevelTypes();
        Tovrin::Game::RegisterGameTypes();
        Tovrin::Karrow::UpgradeSystem::RegisterUpgradeTypes();
        Tovrin::Ops::RegisterOpsTypes();
        engine::Screen::Set(1080, 1920, 400);
        Tovrin::Karrow::Common::Bootstrapper::Bootstrap();
        autoplayer = &Autoplayer::Install(engine());
        engine().scenes().LoadSceneImmediate("scenes/Game.scene.json");
        Tovrin::Ops::InstallAdService();
        Frames(1);
        service = engine().FindObjectOfType<ads::TovrinAds>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use service
        // without a check.
        ASSERT_NE(service, nullptr);
        service->minInterstitialShowTime = service->minRewardedShowTime = 3;
        service->maxInterstitialShowTime = service->maxRewardedShowTime = 4;
    }
    // Counts 60 frames to the second, so 1.5 seconds is 90 frames; a fraction of a frame is
    // dropped.
    void RunSeconds(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) Frames(1);
    }

    Autoplayer* autoplayer = nullptr;
    ads::TovrinAds* service = nullptr;
};

TEST_F(AutoplayAdsTest, AnInterstitialOnTheStartScreenIsWaitedOutBeforeTheStartTap) {
    int ended = 0;
    service->ShowInterstitialAd([&] { ++ended; }, "");
    // Stops short of the 3 s minimum, so the ad is still up: the bot has counted ad frames but not
    // tapped start.
    RunSeconds(2.9);
    EXPECT_EQ(autoplayer->startTaps(), 0);
    EXPECT_GT(autoplayer->adFrames(), 0);
    // Brings the total to 4.4 s, past the 4 s maximum, with 0.4 s left for the start tap.
    RunSeconds(1.5);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(autoplayer->startTaps(), 1);
}

TEST_F(AutoplayAdsTest, ARewardedAdIsWatchedWithItsQuickWatchButton) {
    int watched = 0;
    int refused = 0;
    service->ShowRewardedAd([&] { ++watched; }, [&] { ++refused; }, nullptr, "");
    RunSeconds(1);
    EXPECT_EQ(watched, 1) << "well before its 3 s countdown";
    EXPECT_EQ(refused, 0);
    // Runs on to 4 s in total, past the countdown that the quick watch cut short, to show that the
    // reward is not paid a second time.
    RunSeconds(3);
    EXPECT_EQ(watched, 1);
}

}  // namespace
}  // namespace tools::autoplay
