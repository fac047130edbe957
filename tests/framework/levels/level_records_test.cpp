/*
 * Checks level records as plain data: which ads a relation permits, what a new record starts with,
 * and how its name is derived. The first tests create PrefabLevel and SceneLevel objects directly
 * and need no bootstrap. The LevelDatabaseTest cases go through the fixture instead: WriteDatabase
 * puts the records on disk, Boot reads them, and the checks then query the singleton, so the write
 * has to come first.
 */
#include <gtest/gtest.h>

#include "framework/levels/level.h"
#include "framework/levels/prefab_level_database.h"
#include "tests/framework/levels/level_fixture.h"

namespace level_testing {
namespace {

using lm::LevelAdRelation;

TEST(LevelAdRelationTest, DecidesWhichAdsMayShow) {
    struct Case {
        LevelAdRelation relation;
        bool inter, rewarded;
    };
    // The two single restrictions mirror each other: NoInterstitial gives false/true and
    // NoRewarded gives true/false. An implementation that swapped the two flags would pass the
    // first and last rows but fail both middle ones.
    const Case cases[] = {
        {LevelAdRelation::NoAd, false, false},
        {LevelAdRelation::NoInterstitial, false, true},
        {LevelAdRelation::NoRewarded, true, false},
        {LevelAdRelation::Default, true, true},
    };
    for (const Case& c : cases) {
        lm::PrefabLevel level;
        level.levelAdRelation = c.relation;
        EXPECT_EQ(level.CanShowInter(), c.inter) << static_cast<int>(c.relation);
        EXPECT_EQ(level.CanShowRewarded(), c.rewarded) << static_cast<int>(c.relation);
    }
}

TEST(LevelAdRelationTest, ChangeThroughTheInterfaceTakesEffectAtOnce) {
    lm::SceneLevel scene;
    // The setter and both queries go through the base reference, which shows that a change made
    // through ILevel reaches the value the queries read. The first check relies on a new record
    // starting as NoAd.
    lm::ILevel& level = scene;
    EXPECT_FALSE(level.CanShowInter());
    level.SetLevelAdRelation(LevelAdRelation::NoRewarded);
    EXPECT_TRUE(level.CanShowInter());
    EXPECT_FALSE(level.CanShowRewarded());
    level.SetLevelAdRelation(LevelAdRelation::NoInterstitial);
    EXPECT_FALSE(level.CanShowInter());
    EXPECT_TRUE(level.CanShowRewarded());
}

TEST(LevelRecordTest, NewRecordsAreNormalWithoutAds) {
    lm::PrefabLevel prefab;
    lm::SceneLevel scene;
    EXPECT_EQ(prefab.GetLevelType(), LevelType::Normal);
    EXPECT_EQ(prefab.GetLevelAdRelation(), LevelAdRelation::NoAd);
    EXPECT_EQ(scene.GetLevelType(), LevelType::Normal);
    EXPECT_EQ(scene.GetLevelAdRelation(), LevelAdRelation::NoAd);
    // Without a prefab assigned, Name() gives an empty string instead of failing.
    EXPECT_EQ(prefab.Name(), "");
}

TEST(LevelRecordTest, SceneLevelIsNamedAfterItsFile) {
    // The name is the last path part without its scene suffix. The third case shows why cutting at
    // the first dot would be wrong: "Level.1.scene.json" must give "Level.1", not "Level". A path
    // with neither folder nor suffix comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"Scenes/Forest.scene", "Forest"},
        {"scenes/Forest.scene.json", "Forest"},
        {"levels/deep/Level.1.scene.json", "Level.1"},
        {"Desert", "Desert"},
    };
    for (const auto& [path, name] : cases) {
        lm::SceneLevel level;
        level.sceneReference = path;
        EXPECT_EQ(level.Name(), name) << path;
    }
}

class LevelDatabaseTest : public LevelTest {};

TEST_F(LevelDatabaseTest, PrefabLevelIsNamedAfterItsTemplateAndReadFromData) {
    WriteDatabase({LevelType::Normal, LevelType::Tutorial, LevelType::Bonus});
    Boot();
    lm::PrefabLevelDatabase& database = lm::PrefabLevelDatabase::Instance();
    EXPECT_EQ(database.LevelCount(), 3);
    EXPECT_EQ(database[1].Name(), "Level1");
    EXPECT_EQ(database[1].GetLevelType(), LevelType::Tutorial);
    EXPECT_EQ(database.GetLevelWithIndex(2).GetLevelType(), LevelType::Bonus);
    EXPECT_EQ(database.GetLevelWithIndex(2).Prefab()->name(), "Level2");
    // A new record allows no ads, so a true result here can only come from the written data.
    EXPECT_TRUE(database[0].CanShowInter());
    EXPECT_EQ(engine::Log::CapturedCount(engine::LogLevel::Error), 0u);
}

// An empty level list is logged as an error during Boot but does not stop it: the locator still
// holds the database afterwards.
TEST_F(LevelDatabaseTest, EmptyDatabaseIsReportedAndStillRegisters) {
    WriteDatabase({});
    Boot();
    EXPECT_TRUE(
        Logged(engine::LogLevel::Error,
               "PrefabLevelDatabase (base): Level count is 0. Did you forget to register your levels on the "
               "level database?"));
    EXPECT_EQ(Locator().ActiveDatabase(), &lm::PrefabLevelDatabase::Instance());
}

TEST_F(LevelDatabaseTest, NamesItsMessagesAfterTheConcreteDatabase) {
    EXPECT_EQ(lm::PrefabLevelDatabase::FormattedDatabaseTypeName(), "PrefabLevelDatabase");
    EXPECT_EQ(lm::PrefabLevelDatabase::FormattedBaseLogPrefix(), "PrefabLevelDatabase (base)");
}

}  // namespace
}  // namespace level_testing
