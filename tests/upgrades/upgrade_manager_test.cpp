// The upgrade manager: start-up announcements, buying with coins, the rewarded path, stages across
// managers, maxed upgrades, and what it does without an ad service, a button or a resource, and
// once it is gone.
#include <gmock/gmock.h>

#include "framework/core/common_events.h"
#include "tests/upgrades/upgrade_fixture.h"

namespace upgrade_tests {
namespace {

using engine::LogLevel;
using testing::ElementsAre;
using testing::Pair;
using Tovrin::Karrow::Common::EventBus;
using Tovrin::Karrow::Common::RewardedWatchedEvent;

// Runs a shop of three upgrades through its buttons and checks what comes out: stages, coins,
// labels, stored values and the upgrades announced on the bus. Shop puts a wallet, three buttons
// and a manager in the scene and runs the frame in which the manager starts, so a test that needs
// stored stages writes them before calling it. Clicks take effect within the call, while an
// advertisement ends when the test calls Watch or Fail on the fake service. The recorders of bus
// events listen for as long as they live.
struct Watched {
    Watched() { EventBus<RewardedWatchedEvent>::AddListener({this, &Watched::On}); }
    ~Watched() { EventBus<RewardedWatchedEvent>::RemoveListener({this, &Watched::On}); }
    void On(engine::Object*, const RewardedWatchedEvent& e) { names.push_back(e.description); }
    std::vector<std::string> names;
};

// In each price list entry i is the cost of reaching stage i, and the value list is read by the
// same index. Hour at stage 0 therefore sells stage 1 for 100 and then announces 1.5. A button's
// place in buttons is also its upgrade ID, which lets the tests use one number for both.
class ManagerTest : public UpgradeTest {
protected:
    // Hour: 4 stages, persistent. Minute: 3 stages, not persistent. Pins: 2 stages, nonMaxable.
    void SetUp() override {
        UpgradeTest::SetUp();
        announced = std::make_unique<Announcements>();
        hour = &Definition("Hour", {0, 100, 150, 200}, {1, 1.5f, 2, 2.5f});
        minute = &Definition("Minute", {0, 50, 80}, {10, 12, 15}, false);
        pins = &Definition("Pins", {0, 30}, {1, 2}, true, true);
    }
    void TearDown() override {
        // The recorder takes itself off the bus when destroyed, so it goes before the fixture
        // underneath is torn down.
        announced.reset();
        UpgradeTest::TearDown();
    }
    // The shop as the game has it, started.
    UpgradeManager& Shop(float coins) {
        gold = &Gold(coins);
        for (int i = 0; i < 3; ++i) buttons.push_back(&Button(i));
        UpgradeManager& m = Manager({gold}, {hour, minute, pins}, buttons);
        Frames(1);
        return m;
    }
    std::string LevelText(int id) const { return buttons[id]->levelLabel->text(); }

    ScriptableUpgrade *hour, *minute, *pins;
    UpgradeResource* gold = nullptr;
    std::vector<UpgradeButton*> buttons;
    std::unique_ptr<Announcements> announced;  // made once the bus has its configuration
};

TEST_F(ManagerTest, AtStartEveryUpgradeIsAnnouncedInIdOrderWithItsStoredStage) {
    Store().SetInt("Hour", 2);
    UpgradeManager& m = Shop(0);
    // Hour starts at its stored stage 2, whose value is 2, and its label shows 200, the price of
    // stage 3. The other two have nothing stored and start at stage 0 with 10 and 1.
    EXPECT_THAT(announced->heard, ElementsAre(Pair(0, 2), Pair(1, 10), Pair(2, 1)));
    EXPECT_EQ(Stage(m, 0), 2);
    EXPECT_EQ(LevelText(0), "Lvl 2");
    EXPECT_EQ(buttons[0]->upgradeNameLabel->text(), "Hour speed");
    EXPECT_EQ(buttons[0]->priceLabels[0]->text(), "200");
}

TEST_F(ManagerTest, BuyingAtExactlyThePriceRaisesTheStageAnnouncesItAndPays) {
    UpgradeManager& m = Shop(100);
    announced->heard.clear();
    buttons[0]->OnButtonClick();
    EXPECT_EQ(Stage(m, 0), 1);
    EXPECT_THAT(announced->heard, ElementsAre(Pair(0, 1.5f)));
    EXPECT_EQ(gold->value, 0);
    EXPECT_EQ(Store().GetInt("Hour"), 1);
    EXPECT_EQ(Store().GetFloat("Gold"), 0);
    EXPECT_EQ(LevelText(0), "Lvl 1");
    EXPECT_EQ(buttons[0]->priceLabels[0]->text(), "150");
    EXPECT_EQ(buttons[0]->look(), UpgradeButton::Look::UnlockableByAd) << "redrawn with what is left";
}

TEST_F(ManagerTest, WithoutEnoughCoinsAWatchedAdvertisementGrantsTheUpgradeFree) {
    FakeAds& ads = Ads();
    Watched watched;
    UpgradeManager& m = Shop(99);
    buttons[0]->OnButtonClick();
    EXPECT_EQ(ads.rewardedRequests, 1);
    EXPECT_EQ(Stage(m, 0), 0) << "nothing before the advertisement has been watched";
    ads.Watch();
    EXPECT_EQ(Stage(m, 0), 1);
    EXPECT_EQ(gold->value, 99);
    EXPECT_EQ(LevelText(0), "Lvl 1");
    EXPECT_THAT(watched.names, ElementsAre("Hour speed"));

    // The latest request wins; the advertisement button asks the same way.
    buttons[0]->OnButtonClick();
    // Minute costs 50 and 99 coins would cover it, but this button asks for an advertisement
    // regardless. The fake service keeps one callback, so Hour's pending request is replaced and
    // Hour stays at stage 1.
    buttons[1]->OnRewardedAdButtonClicked();
    ads.Watch();
    EXPECT_EQ(Stage(m, 0), 1);
    EXPECT_EQ(Stage(m, 1), 1);
}

TEST_F(ManagerTest, AFailedAdvertisementIsSaidOnItsButtonAndGrantsNothing) {
    FakeAds& ads = Ads();
    UpgradeManager& m = Shop(99);
    const std::string description = buttons[0]->descriptionLabel->text();
    buttons[0]->OnButtonClick();
    ads.Fail(1);
    EXPECT_EQ(Stage(m, 0), 0);
    EXPECT_EQ(buttons[0]->descriptionLabel->text(), buttons[0]->adFailedDescription);
    m.DrawUpgrades();
    EXPECT_EQ(buttons[0]->descriptionLabel->text(), buttons[0]->adFailedDescription) << "a redraw keeps it a while";
    Frames(static_cast<int>(buttons[0]->adFailedShowSeconds * 60) + 2);
    m.DrawUpgrades();
    EXPECT_EQ(buttons[0]->descriptionLabel->text(), description);
    EXPECT_EQ(buttons[1]->descriptionLabel->text().find(buttons[1]->adFailedDescription), std::string::npos);
}

TEST_F(ManagerTest, ANewManagerStartsNonPersistentUpgradesAtTheirStoredStage) {
    UpgradeManager& first = Shop(1000);
    buttons[0]->OnButtonClick();
    buttons[1]->OnButtonClick();
    ASSERT_EQ(Stage(first, 1), 1);
    engine::DestroyImmediate(&first.gameObject());
    announced->heard.clear();

    UpgradeManager& second = Manager({gold}, {hour, minute, pins}, buttons);
    Frames(1);
    // Hour's purchase was stored and comes back as stage 1. Minute's was not kept for the next
    // manager, so it is back at stage 0 and announced with 10 again.
    EXPECT_EQ(Stage(second, 0), 1);
    EXPECT_EQ(Stage(second, 1), 0);
    EXPECT_THAT(announced->heard, ElementsAre(Pair(0, 1.5f), Pair(1, 10), Pair(2, 1)));
}

TEST_F(ManagerTest, AMaxedUpgradeSellsNothingMoreUnlessItIsNonMaxable) {
    FakeAds& ads = Ads();
    Store().SetInt("Hour", 3);
    UpgradeManager& m = Shop(1000);
    announced->heard.clear();

    buttons[0]->OnButtonClick();
    buttons[0]->OnRewardedAdButtonClicked();
    EXPECT_EQ(ads.rewardedRequests, 0) << "no advertisement for a maxed upgrade";
    EXPECT_EQ(gold->value, 1000);
    EXPECT_TRUE(announced->heard.empty());

    // Pins are nonMaxable: at the last stage they keep selling at the last price, same values.
    buttons[2]->OnButtonClick();
    // The first click raised Pins to stage 1 for 30. This one finds it at the last stage, charges
    // 30 again and repeats the value 2 while the stage stays at 1.
    buttons[2]->OnButtonClick();
    EXPECT_EQ(Stage(m, 2), 1);
    EXPECT_EQ(gold->value, 1000 - 30 - 30);
    EXPECT_THAT(announced->heard, ElementsAre(Pair(2, 2), Pair(2, 2)));
    EXPECT_EQ(buttons[2]->look(), UpgradeButton::Look::Affordable);
}

TEST_F(ManagerTest, AnAdvertisementWatchedOnceTheUpgradeIsMaxedGrantsNothing) {
    FakeAds& ads = Ads();
    // A stored stage is read even for an upgrade that is not persistent. From stage 1 the next
    // price is 80, so the 80 coins earned below buy stage 2, the last, while the advertisement is
    // still pending.
    Store().SetInt("Minute", 1);
    UpgradeManager& m = Shop(0);
    buttons[1]->OnButtonClick();  // asks for an advertisement
    gold->Earn(80);
    buttons[1]->OnButtonClick();  // meanwhile bought the last stage
    ASSERT_EQ(Stage(m, 1), 2);
    announced->heard.clear();
    ads.Watch();
    EXPECT_TRUE(announced->heard.empty()) << "no free repeat of the last stage";
    EXPECT_TRUE(Logged(LogLevel::Warning, "UpgradeManager: \"Minute speed\" is fully upgraded"));
}

TEST_F(ManagerTest, WithoutAnAdServiceOrOnceTheManagerIsGoneTheAdvertisementPathDrops) {
    UpgradeManager& m = Shop(0);
    buttons[0]->OnButtonClick();
    EXPECT_TRUE(Logged(LogLevel::Warning, "UpgradeManager: no ad service is registered"));
    EXPECT_EQ(Stage(m, 0), 0);

    // Made after the manager, yet found by the next click, since the service is looked up when an
    // advertisement is asked for.
    FakeAds& ads = Ads();
    buttons[0]->OnButtonClick();
    engine::DestroyImmediate(&m.gameObject());  // the level was replaced while the ad played
    announced->heard.clear();
    ads.Watch();
    EXPECT_TRUE(announced->heard.empty());
    EXPECT_TRUE(Logged(LogLevel::Warning, "after its upgrade manager was gone"));
}

TEST_F(ManagerTest, ADestroyedManagerLetsGoOfItsResourcesAndButtons) {
    UpgradeManager& m = Shop(500);
    // The wallet and the buttons outlive the manager, so a listener left behind would call into a
    // destroyed object. The counts of 1 come first to show that there was something to remove.
    ASSERT_EQ(gold->onResourceChanged.GetListenerCount(), 1);
    ASSERT_EQ(buttons[0]->OnUpgradeClicked.GetListenerCount(), 1);
    engine::DestroyImmediate(&m.gameObject());
    EXPECT_EQ(gold->onResourceChanged.GetListenerCount(), 0);
    for (UpgradeButton* b : buttons) {
        EXPECT_EQ(b->OnUpgradeClicked.GetListenerCount(), 0);
        EXPECT_EQ(b->OnRewardedAdClicked.GetListenerCount(), 0);
        EXPECT_EQ(b->OnRedrawRequested.GetListenerCount(), 0);
    }
}

TEST_F(ManagerTest, AnUpgradeThatCannotBeDrawnIsLoggedAndTheOthersAreStillDrawn) {
    gold = &Gold(0);
    minute->resourceName = "Gems";
    UpgradeButton& only = Button(0);
    UpgradeButton& third = Button(2);
    // The empty slot keeps the third button at index 2, in line with Pins. Minute has neither a
    // button nor a resource here, and that must not stop Pins after it from being drawn.
    Manager({gold}, {hour, minute, pins}, {&only, nullptr, &third});
    Frames(1);
    EXPECT_TRUE(
        Logged(LogLevel::Info, "UpgradeManager: no resource named \"Gems\" pays for \"Minute speed\""));
    EXPECT_EQ(only.levelLabel->text(), "Lvl 0");
    EXPECT_EQ(third.levelLabel->text(), "Lvl 0");

    // Fewer buttons than upgrades.
    engine::Log::ClearCaptured();
    minute->resourceName = "Gold";
    UpgradeButton& first = Button(0);
    Manager({gold}, {hour, minute, pins}, {&first});
    Frames(1);
    EXPECT_TRUE(Logged(LogLevel::Info, "UpgradeManager: no upgrade button shows upgrade 2"));
    EXPECT_EQ(first.levelLabel->text(), "Lvl 0");
}

TEST_F(ManagerTest, AManagerInALevelFindsTheScreensButtonsByIdAndTheSharedResource) {
    gold = &Gold(150);
    UpgradeButton& b2 = Button(2);
    UpgradeButton& b0 = Button(0);
    UpgradeButton& b1 = Button(1);
    Button(3);  // no such upgrade here
    // Only the upgrades are listed. The manager has to find the buttons, created in the order 2,
    // 0, 1, and put each at the index of its ID. It also has to find the wallet, which the
    // purchase below proves by taking 100 of the 150 coins.
    UpgradeManager& m = Make<UpgradeManager>("LevelShop", [&](UpgradeManager& shop) {
        shop.findSceneButtonsAndResources = true;
        shop.upgrades = {hour, minute, pins};
    });
    Frames(1);
    ASSERT_EQ(m.upgradeButtons.size(), 3u);
    EXPECT_EQ(m.upgradeButtons[0].Get(), &b0);
    EXPECT_EQ(m.upgradeButtons[1].Get(), &b1);
    EXPECT_EQ(m.upgradeButtons[2].Get(), &b2);
    EXPECT_TRUE(Logged(LogLevel::Warning, "shows no upgrade of this manager (ID 3)"));
    EXPECT_EQ(b1.upgradeNameLabel->text(), "Minute speed");
    b0.OnButtonClick();
    EXPECT_EQ(gold->value, 50);
}

}  // namespace
}  // namespace upgrade_tests
