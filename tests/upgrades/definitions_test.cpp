// Upgrade definitions and stages: the stage generator, prices and values at and beyond the table,
// the increase text, definitions refused at load, and stored stages brought into range.
#include <gmock/gmock.h>

#include "platform/data/assets.h"
#include "platform/settings/settings_store.h"
#include "tests/upgrades/upgrade_fixture.h"
#include "upgrades/upgrade_state.h"

namespace upgrade_tests {
namespace {

using engine::LogLevel;
using testing::ElementsAre;
using testing::HasSubstr;

// Covers upgrade definitions from the table of stages up to the stage a player has stored. Small
// tables built in code check the generator, the lookups and the limits at both ends; definitions
// written as JSON check what loading refuses. The stored stage goes through the settings store,
// and the last test regenerates the shipped files and expects the same tables. Prices and values
// are flattened into plain vectors so that a whole table can be compared at once.
std::vector<float> Prices(const ScriptableUpgrade& u) {
    std::vector<float> out;
    for (const auto& s : u.upgradeStage) out.push_back(s.Price);
    return out;
}
std::vector<std::vector<float>> Values(const ScriptableUpgrade& u) {
    std::vector<std::vector<float>> out;
    for (const auto& s : u.upgradeStage) out.push_back(s.UpgradedValue);
    return out;
}

using DefinitionTest = UpgradeTest;

TEST_F(DefinitionTest, GeneratingExtendsTheTableByItsStepsOnceHoweverOftenItRuns) {
    ScriptableUpgrade u;
    // The table has one stage and maxLevel is 3, so three are added: prices go up by 50 from 100
    // to 250 and values by 0.5 from 1 to 2.5. Only the first value of a stage is carried on, so
    // the 7 is not repeated.
    u.upgradeStage = {{{1, 7}, 100}};  // a hand-made stage may carry more than one value
    u.maxLevel = 3;
    u.priceAddition = 50;
    u.upgradeAddition = 0.5f;
    u.GenerateLevels();
    EXPECT_THAT(Prices(u), ElementsAre(100, 150, 200, 250));
    EXPECT_THAT(Values(u),
                ElementsAre(ElementsAre(1, 7), ElementsAre(1.5f), ElementsAre(2), ElementsAre(2.5f)));
    // The count records how many stages at the end of the table were generated, which is how
    // deleting can leave the hand-made ones alone.
    EXPECT_EQ(u.generatedLevelCount, 3);

    // A second run first removes the three generated stages and then adds them again; otherwise
    // the table would grow with each run.
    u.GenerateLevels();
    EXPECT_THAT(Prices(u), ElementsAre(100, 150, 200, 250));
    EXPECT_EQ(u.generatedLevelCount, 3);

    u.DeleteGeneratedLevels();
    EXPECT_THAT(Prices(u), ElementsAre(100));
    EXPECT_EQ(u.generatedLevelCount, 0);
    // With the count at 0 there is nothing left to delete, and the hand-made stage must survive a
    // second call.
    u.DeleteGeneratedLevels();
    EXPECT_THAT(Prices(u), ElementsAre(100));

    // A table already reaching maxLevel is left as it is.
    u.upgradeStage = {{{1}, 10}, {{2}, 20}, {{3}, 30}, {{4}, 40}, {{5}, 50}};
    // Five stages are already more than the four that maxLevel 3 asks for. None is added, and the
    // surplus is not cut off either.
    u.GenerateLevels();
    EXPECT_THAT(Prices(u), ElementsAre(10, 20, 30, 40, 50));
    EXPECT_EQ(u.generatedLevelCount, 0);
}

// New stages continue from the last one in the table, so an empty table offers nothing to start
// from. That is logged as an error and the table stays empty.
TEST_F(DefinitionTest, GeneratingFromAnEmptyTableLogsAndAddsNothing) {
    ScriptableUpgrade u;
    u.maxLevel = 3;
    u.GenerateLevels();
    EXPECT_TRUE(u.upgradeStage.empty());
    EXPECT_TRUE(Logged(LogLevel::Error, "You have to add at least one level to generate more levels"));
}

TEST_F(DefinitionTest, PricesValuesAndIncreasesAtAndBeyondTheTable) {
    ScriptableUpgrade u;
    u.upgradeStage = {{{1}, 0}, {{2}, 100}, {{4}, 150}, {{7}, 225}};
    EXPECT_EQ(u.UpgradeCount(), 4);
    EXPECT_EQ(u.GetPrice(1), 100);
    // Stages run from 0 to 3, so 4 is the first index past the end. A price falls back to the last
    // stage, but a value past either end is null, so callers have to check it.
    EXPECT_EQ(u.GetPrice(4), 225) << "beyond the table: the last price";
    EXPECT_EQ(u.GetPrice(40), 225);
    ASSERT_NE(u.GetValue(3), nullptr);
    EXPECT_EQ(u.GetValue(3)->front(), 7);
    EXPECT_EQ(u.GetValue(4), nullptr);
    EXPECT_EQ(u.GetValue(-1), nullptr);
    // The first stage has no stage before it to compare with, so its increase is 0.
    EXPECT_EQ(u.GetIncreaseAmount(0), 0);
    // An increase is the difference from the stage before: 7 - 4 = 3.
    EXPECT_EQ(u.GetIncreaseAmount(3), 3);
    EXPECT_EQ(u.GetIncreaseAmountString(3), "3");
    u.upgradeStage[3].UpgradedValue = {4.5f};
    // 4.5 - 4 = 0.5. The text shows decimals only when there are some, as the plain 3 above shows.
    EXPECT_EQ(u.GetIncreaseAmountString(3), "0.5");
}

TEST_F(DefinitionTest, ADefinitionWithoutStagesOrValuesIsRefusedAtLoad) {
    struct Case {
        const char* json;
        const char* path;
    } cases[] = {
        {R"({ "type": "ScriptableUpgrade", "UpgradeName": "Speed", "upgradeStage": [] })", "upgradeStage"},
        {R"({ "type": "ScriptableUpgrade", "upgradeStage": [ { "UpgradedValue": [1], "Price": 0 },
                                                              { "UpgradedValue": [], "Price": 50 } ] })",
         "upgradeStage[1].UpgradedValue"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets a file of its own, so no load can be answered with an asset loaded
        // earlier.
        const std::string file = "upgrades/Bad" + std::to_string(n++) + ".upgrade.json";
        WriteData(file, c.json);
        try {
            engine::Assets::LoadAny(file);
            ADD_FAILURE() << c.path << ": loaded";
        } catch (const engine::DataError& e) {
            // The error's path leads to the exact field, with the stage's index where one stage is
            // at fault: here the second stage, index 1.
            EXPECT_EQ(e.path(), c.path);
        }
    }
    WriteData("upgrades/Good.upgrade.json", R"({ "type": "ScriptableUpgrade", "UpgradeName": "Speed",
        "resourceName": "Gold", "upgradeStage": [ { "UpgradedValue": [1, 9], "Price": 0 } ] })");
    auto* good = engine::Assets::Load<ScriptableUpgrade>("upgrades/Good.upgrade.json");
    ASSERT_NE(good, nullptr);
    // The name comes from the file, Good.upgrade.json, and not from the UpgradeName field, which
    // says Speed. Renaming a file therefore changes the key its stage is stored under.
    EXPECT_EQ(good->name(), "Good") << "the stage key is the asset's name";
    EXPECT_THAT(*good->GetValue(0), ElementsAre(1, 9));
}

TEST_F(DefinitionTest, AStoredStageOutsideTheTableIsBroughtIntoRange) {
    // Three stages, so 0 to 2 are valid. Larger stored numbers come down to 2 and negative ones go
    // up to 0, each with a warning.
    ScriptableUpgrade& u = Definition("Hands", {0, 100, 150}, {1, 2, 3});
    struct Case {
        int stored;
        int loaded;
        bool warned;
    } cases[] = {{1, 1, false},   {2, 2, false}, {3, 2, true},
                 {1000, 2, true}, {-1, 0, true}, {INT32_MIN, 0, true}};
    for (const Case& c : cases) {
        // Warnings from the case before would otherwise still be in the captured log and count for
        // this one.
        engine::Log::ClearCaptured();
        Store().SetInt("Hands", c.stored);
        us::UpgradeState state(&u);
        state.Load();
        EXPECT_EQ(state.stage, c.loaded) << c.stored;
        // Whatever was stored, the loaded stage must have a value, since GetValue gives null
        // outside the table.
        ASSERT_NE(state.GetValue(), nullptr);
        EXPECT_EQ(Logged(LogLevel::Warning, "UpgradeState: the stored stage"), c.warned) << c.stored;
    }
    // With no stored entry the upgrade begins at stage 0.
    Store().DeleteKey("Hands");
    us::UpgradeState fresh(&u);
    fresh.Load();
    EXPECT_EQ(fresh.stage, 0);

    fresh.stage = 2;
    // Already at the last stage, a further upgrade must not move the stage past the table.
    fresh.ApplyUpgrade();
    EXPECT_EQ(fresh.stage, 2) << "the last stage stays";
    fresh.Save();
    EXPECT_EQ(Store().GetInt("Hands"), 2);
}

TEST_F(DefinitionTest, TheShippedDefinitionsAreWhatTheirGeneratorMakesWithRisingPrices) {
    const std::string files[] = {"upgrades/HourHandSpeed.upgrade.json",
                                 "upgrades/MinuteHandSpeed.upgrade.json", "upgrades/PinPower.upgrade.json",
                                 "upgrades/MinuteHandCount.upgrade.json"};
    for (const std::string& file : files) {
        auto* u = engine::Assets::Load<ScriptableUpgrade>(file);
        ASSERT_NE(u, nullptr) << file;
        EXPECT_EQ(u->resourceName, "Gold") << file;
        EXPECT_TRUE(u->PersistentBetweenLevels) << file;
        EXPECT_EQ(u->GetPrice(0), 0) << file;
        // Each price must be strictly higher than the one before, so two equal neighbours fail as
        // well.
        for (int i = 1; i < u->UpgradeCount(); ++i) EXPECT_GT(u->GetPrice(i), u->GetPrice(i - 1)) << file;
        // Copied before the generator runs, because it rewrites the table of this same asset in
        // place.
        const std::vector<float> shipped = Prices(*u);
        const auto shippedValues = Values(*u);
        u->GenerateLevels();  // deletes what it generated before, then generates again
        EXPECT_EQ(Prices(*u), shipped) << file << " was edited by hand past its generator";
        EXPECT_EQ(Values(*u), shippedValues) << file;
        // Stage 0 is the starting state and comes on top of the maxLevel stages that can be
        // bought.
        EXPECT_EQ(u->UpgradeCount(), u->maxLevel + 1) << file;
    }
}

}  // namespace
}  // namespace upgrade_tests
