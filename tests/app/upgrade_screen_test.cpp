// The shipped game scene's upgrade screen: the four cards of the level's upgrade manager with their
// names, levels, values and prices, a purchase by tapping a card, the coin counter at the top in
// every state, and the rewarded path through the simulated ad service.
#include <gtest/gtest.h>

#include "app/app.h"
#include "framework/core/module_registry.h"
#include "framework/flow/menu_manager.h"
#include "game/menus.h"
#include "ops/fake_ad_screens.h"
#include "platform/data/assets.h"
#include "platform/input/screen.h"
#include "platform/runtime/engine.h"
#include "platform/settings/settings_store.h"
#include "platform/ui/ui_automation.h"
#include "tests/support/engine_fixture.h"
#include "upgrades/ui/resource_ui.h"
#include "upgrades/upgrade_manager.h"

namespace {

namespace us = Tovrin::Karrow::UpgradeSystem;
using us::UI::UpgradeButton;

class UpgradeScreenTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app::RegisterAllTypes();
        engine::Screen::Set(540, 960, 160);
    }
    // Kept out of SetUp so that a test can write settings first: the advertisement test stores its
    // balance before the scene reads it.
    void Boot() {
        Tovrin::Karrow::Common::Bootstrapper::Bootstrap();
        engine().scenes().LoadSceneImmediate("scenes/Game.scene.json");
        Frames(3);
    }
    // Looks the card up afresh by its path under the start screen, for example
    // "Canvas/StartScreen/Upgrades/PinPower", so it serves only while that screen can be found.
    UpgradeButton& Card(const char* name) {
        engine::GameObject* card =
            engine::UiAutomation::Find(std::string("Canvas/StartScreen/Upgrades/") + name);
        EXPECT_NE(card, nullptr) << name;
        return *card->GetComponent<UpgradeButton>();
    }
    // An absent counter or label gives an empty string, which matches no expected amount, so the
    // comparison fails with a readable message.
    std::string Coins() {
        auto* counter = engine().FindObjectOfType<us::UI::ResourceUI>();
        return counter && counter->resourceText ? counter->resourceText->text() : "";
    }
    // Three frames pass after the click so that the purchase, the labels and any screen change
    // have settled before the next check. The result tells whether the click found its target.
    bool Tap(const char* path) {
        const bool tapped = engine::UiAutomation::Click(path);
        Frames(3);
        return tapped;
    }
};

TEST_F(UpgradeScreenTest, TheStartScreenShowsTheFourUpgradesAndACardTapBuysOne) {
    Boot();
    struct Expected {
        const char* card;
        const char* name;
        const char* value;
        const char* price;
    } cards[] = {{"HourHand", "Hour Hand", "+0\u00B0/s", "60"},
                 {"MinuteHand", "Minute Hand", "+0\u00B0/s", "80"},
                 {"PinPower", "Pin Power", "+0 pts", "50"},
                 {"ExtraHands", "Extra Hands", "+0", "150"}};
    for (const Expected& e : cards) {
        UpgradeButton& card = Card(e.card);
        EXPECT_EQ(card.upgradeNameLabel->text(), e.name);
        EXPECT_EQ(card.levelLabel->text(), "Lvl 0");
        EXPECT_EQ(card.valueText->text(), e.value);
        EXPECT_EQ(card.priceLabels.at(0)->text(), e.price);
        EXPECT_FALSE(card.upgradeIconImage->sprite().empty());
    }
    EXPECT_EQ(Coins(), "100") << "a new player's coins";
    EXPECT_EQ(Card("ExtraHands").look(), UpgradeButton::Look::UnlockableByAd);

    ASSERT_TRUE(Tap("Canvas/StartScreen/Upgrades/PinPower"));
    EXPECT_EQ(Card("PinPower").levelLabel->text(), "Lvl 1");
    EXPECT_EQ(Card("PinPower").valueText->text(), "+1 pts");
    EXPECT_EQ(Card("PinPower").priceLabels.at(0)->text(), "350");
    // 100 coins less the price of 50 leaves 50. That is below the 60 of HourHand, so its look
    // changes too, although nobody touched that card.
    EXPECT_EQ(Coins(), "50");
    // The level is stored as an integer under the upgrade's own key and the balance as a float
    // under "Gold". The key need not equal the card's name: the HourHand card stores its level
    // under "HourHandSpeed".
    EXPECT_EQ(engine::Settings::Store().GetInt("PinPower"), 1);
    EXPECT_EQ(engine::Settings::Store().GetFloat("Gold"), 50);
    EXPECT_EQ(Card("HourHand").look(), UpgradeButton::Look::UnlockableByAd) << "60 is now out of reach";

    // The counter stays at the top once the run has started.
    ASSERT_TRUE(Tap("Canvas/StartScreen/StartButton"));
    EXPECT_NE(engine::UiAutomation::Find("Canvas/Coins"), nullptr);
    EXPECT_EQ(engine::Log::CapturedCount(engine::LogLevel::Error), 0u);
}

TEST_F(UpgradeScreenTest, AWatchedSimulatedAdvertisementGrantsTheUpgradeItWasAskedFor) {
    // Must come before Boot. With 0 coins even the cheapest card is out of reach, so HourHand
    // offers the advertisement instead of a purchase.
    engine::Settings::Store().SetFloat("Gold", 0);
    Boot();
    engine::Instantiate(*engine::Assets::LoadPrefab("prefabs/TovrinOps.prefab.json"));
    Frames(2);
    ASSERT_EQ(Card("HourHand").look(), UpgradeButton::Look::UnlockableByAd);
    ASSERT_TRUE(Tap("Canvas/StartScreen/Upgrades/HourHand/WatchAd"));
    // The argument true includes inactive objects, so finding the screen does not prove that it
    // shows; the next check does that. The pointer is used again after the countdown, when the
    // screen is inactive but still exists.
    auto* adScreen = engine().FindObjectOfType<Tovrin::Karrow::Common::AdManagement::FakeRewardedAd>(true);
    ASSERT_NE(adScreen, nullptr);
    EXPECT_TRUE(adScreen->gameObject().activeInHierarchy()) << "the advertisement is showing";
    // Still level 0 while the advertisement runs: the upgrade is granted after it, not when the
    // button is tapped.
    EXPECT_EQ(Card("HourHand").levelLabel->text(), "Lvl 0");
    // 60 frames make one second, so this is 900 frames or 15 seconds.
    Frames(60 * 15);  // the longest countdown
    EXPECT_FALSE(adScreen->gameObject().activeInHierarchy());
    EXPECT_EQ(Card("HourHand").levelLabel->text(), "Lvl 1");
    EXPECT_EQ(engine::Settings::Store().GetInt("HourHandSpeed"), 1);
    EXPECT_EQ(Coins(), "0") << "nothing paid";
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "EventBus<RewardedWatchedEvent>"));
}

}  // namespace
