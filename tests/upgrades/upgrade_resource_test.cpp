// A resource: earning and spending (and the order of saving and notifying), the events it takes,
// what it stores, and its infinity flag.
#include <gmock/gmock.h>

#include <cmath>

#include "tests/upgrades/upgrade_fixture.h"

namespace upgrade_tests {
namespace {

using testing::ElementsAre;
using Tovrin::Karrow::Common::EventBus;
using us::ResourceChangeEvent;

using ResourceTest = UpgradeTest;

// Exercises a coin wallet by its own calls, by payments sent on the event bus and by what it reads
// from and writes to the settings store. Pay sends a payment that reaches a listening resource of
// the same name within the call. A saved resource loads its stored amount on its first frame, or
// earlier if GetValue asks for it, and that load replaces the starting amount and notifies. A test
// that wants just its own changes to count runs a frame first.
void Pay(const std::string& name, float amount) {
    EventBus<ResourceChangeEvent>::Emit(nullptr, {name, amount});
}

TEST_F(ResourceTest, EarnAndSpendChangeTheAmountWithoutLimits) {
    UpgradeResource& gold = Gold(100, false);
    Frames(1);
    gold.Earn(-30);
    EXPECT_EQ(gold.value, 70);
    gold.SetValue(100, false);
    gold.Spend(150);
    EXPECT_EQ(gold.value, -50) << "the caller decides what is affordable";
    // Affordable means the amount is at least the price, which holds for a debt as well: -50
    // covers -50 but not -49.
    EXPECT_TRUE(gold.CanAfford(-50));
    EXPECT_FALSE(gold.CanAfford(-49));
}

TEST_F(ResourceTest, EarningSavesBeforeItNotifiesAndSpendingAfter) {
    UpgradeResource& gold = Gold(100);
    Frames(1);
    std::vector<float> storedWhenNotified;
    gold.onResourceChanged.AddListener([&] { storedWhenNotified.push_back(Store().GetFloat("Gold", -1)); });
    gold.Earn(20);
    gold.Spend(50);
    gold.SetValue(10, true);
    gold.SetValue(11, false);
    // Earn stores 120 before it notifies. Spend takes the amount to 70, but its listener still
    // reads 120, and SetValue(10, true) likewise finds the 70 that Spend left. SetValue(11, false)
    // adds no entry, though its amount is stored.
    EXPECT_THAT(storedWhenNotified, ElementsAre(120, 120, 70));
    EXPECT_EQ(Store().GetFloat("Gold"), 11);
}

TEST_F(ResourceTest, OnlyItsOwnNamedEventsChangeItWhileItListensAndIsEnabled) {
    UpgradeResource& gold = Gold(0, false);
    auto& gems = Make<UpgradeResource>("Gems", [](UpgradeResource& r) { r.resourceName = "Gems"; });
    auto& deaf = Make<UpgradeResource>("Deaf", [](UpgradeResource& r) {
        r.resourceName = "Gold";
        r.listenEvents = false;
    });
    Pay("Gold", 50);
    Pay("gold", 7);  // ordinal: no match
    EXPECT_EQ(gold.value, 50);
    EXPECT_EQ(gems.value, 0);
    EXPECT_EQ(deaf.value, 0);

    gold.gameObject().SetActive(false);
    Pay("Gold", 5);
    gold.gameObject().SetActive(true);
    Pay("Gold", 1);
    EXPECT_EQ(gold.value, 51) << "a disabled resource misses what was paid meanwhile";
}

TEST_F(ResourceTest, APersistedResourceLoadsOnItsFirstFrameAndAnUnsavedOneWritesNothing) {
    Store().SetFloat("Gold", 340);
    Store().SetInt("GoldInf", 2);
    UpgradeResource& gold = Gold(25);
    int notified = 0;
    gold.onResourceChanged.AddListener([&] { ++notified; });
    EXPECT_EQ(gold.value, 25);
    Frames(1);
    EXPECT_EQ(gold.value, 340);
    EXPECT_TRUE(gold.isInfinity) << "a flag above 0 reads as infinite";
    EXPECT_EQ(notified, 1) << "the load notifies";
    gold.Earn(1);
    EXPECT_EQ(Store().GetInt("GoldInf"), 1) << "and is saved as 1";
    EXPECT_EQ(Store().GetFloat("Gold"), 341);

    // Emptied so that a key found below could only have been written after this point.
    Store().DeleteAll();
    UpgradeResource& unsaved = Gold(25, false);
    Frames(1);
    unsaved.Earn(10);
    unsaved.SetInfinity(true, true);
    EXPECT_EQ(unsaved.value, 35);
    EXPECT_FALSE(Store().HasKey("Gold"));
    EXPECT_FALSE(Store().HasKey("GoldInf"));
}

TEST_F(ResourceTest, AStoredAmountThatIsNotANumberKeepsTheStartingAmount) {
    for (float tampered : {NAN, INFINITY, -INFINITY}) {
        Store().SetFloat("Gold", tampered);
        UpgradeResource& gold = Gold(100);
        // GetValue sets off the load itself, so no frame is needed to see that the stored amount
        // was turned down.
        EXPECT_EQ(gold.GetValue(), 100) << tampered;
        EXPECT_TRUE(Logged(engine::LogLevel::Warning, "is not a number; using 100"));
    }
}

TEST_F(ResourceTest, AReaderBeforeTheFirstFrameLoadsFirst) {
    Store().SetFloat("Gold", 90);
    UpgradeResource& gold = Gold(0);
    EXPECT_EQ(gold.GetValue(), 90);
    EXPECT_TRUE(gold.isLoaded);
}

}  // namespace
}  // namespace upgrade_tests
