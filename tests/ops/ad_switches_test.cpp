#include <gtest/gtest.h>

#include <map>

#include "framework/core/advertisement.h"
#include "framework/core/interface_bus.h"
#include "framework/core/remote_config.h"
#include "framework/levels/level_database.h"
#include "framework/levels/level_service_locator.h"
#include "ops/ad_switches.h"
#include "platform/data/assets.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/game_object.h"
#include "tests/ops/publisher_fixture.h"

namespace ops_testing {

// Levels whose ad relations a test sets, for the active loader's current level index.
class StandInLevelDatabase : public engine::Asset, public lm::ILevelDatabase {
    CLOCKRUN_OBJECT(StandInLevelDatabase, engine::Asset)
public:
    // Filled directly by the tests. Resizing may move the elements, so references handed out by
    // operator[] do not survive it.
    std::vector<lm::PrefabLevel> levels;
    int LevelCount() const override { return static_cast<int>(levels.size()); }
    // Plain vector indexing without a range check: callers must keep the index between 0 and
    // LevelCount() - 1.
    lm::ILevel& operator[](int index) override { return levels[index]; }
};
CLOCKRUN_DEFINE_OBJECT(StandInLevelDatabase)

namespace {

using Tovrin::Common::IAdvertisement;
using Tovrin::Ops::CanShowInterstitial;
using Tovrin::Ops::CanShowRewarded;
using Tovrin::Ops::IsAdEnabled;

// Each test starts with four levels and changes their relations through the database pointer,
// which stays valid because the asset store holds the object.
class AdSwitchesTest : public PublisherTest {
protected:
    void SetUp() override {
        PublisherTest::SetUp();
        auto owned = std::make_unique<StandInLevelDatabase>();
        // Taken before the move below, after which owned is null.
        database = owned.get();
        engine::Assets::Add("resources/modules/StandInLevelDatabase.json", std::move(owned));
        // Valid indices are 0 to 3, which makes 9 an index outside the database in a later test.
        database->levels.resize(4);
        lm::LevelServiceLocator::Instance().RegisterActiveDatabase(*database);
    }
    // The lambda keeps its own copy of the map, so the source goes on working after this call
    // returns. A name not in the map gives nullopt, which is different from a stored 0: missing
    // means on, 0 means off.
    void SetParameters(std::map<std::string, int> values) {
        Tovrin::Ops::SetAdParameterSource([values](const std::string& name) -> std::optional<int> {
            auto found = values.find(name);
            return found == values.end() ? std::nullopt : std::optional(found->second);
        });
    }
    StandInLevelDatabase* database = nullptr;
};

TEST_F(AdSwitchesTest, ParametersAreOnAboveZeroAndWhenMissing) {
    EXPECT_TRUE(IsAdEnabled(IAdvertisement::INT_AD_ENABLE_PARAM_NAME)) << "no table yet";
    // One value on each side of the limit and one on it: -1 and 0 switch off, 2 switches on, so
    // any positive number counts and not just 1.
    SetParameters({{"int_ad_enabled", 0}, {"rw_ad_enabled", 2}, {"banner_ad_enabled", -1}});
    EXPECT_FALSE(IsAdEnabled("int_ad_enabled"));
    EXPECT_TRUE(IsAdEnabled("rw_ad_enabled"));
    EXPECT_FALSE(IsAdEnabled("banner_ad_enabled"));
    EXPECT_TRUE(IsAdEnabled("no_such_parameter"));
}

// The parameter table as the switches see it: the remote configuration on the interface bus.
class StandInRemoteConfig : public engine::Behaviour, public Tovrin::Karrow::DevModeSystem::IRemoteConfig {
public:
    std::map<std::string, float> values;
    // at() throws for an unknown name, so a switch that read a value without asking HasValue first
    // would fail the test.
    float GetValue(const std::string& name) override { return values.at(name); }
    void SetValue(const std::string& name, float value) override { values[name] = value; }
    bool HasValue(const std::string& name) override { return values.contains(name); }
};

TEST_F(AdSwitchesTest, TheSwitchesReadTheRemoteConfigurationOnTheInterfaceBus) {
    using Bus = Tovrin::Karrow::Common::InterfaceBus<Tovrin::Karrow::DevModeSystem::IRemoteConfig>;
    auto& config = engine::GameObject::Create("Table").AddComponent<StandInRemoteConfig>();
    config.values = {{"int_ad_enabled", 0}, {"rw_ad_enabled", 1}};
    Bus::Register(&config);
    EXPECT_FALSE(IsAdEnabled("int_ad_enabled"));
    EXPECT_TRUE(IsAdEnabled("rw_ad_enabled"));
    EXPECT_TRUE(IsAdEnabled("banner_ad_enabled")) << "a parameter the table does not hold";
    // Removal takes effect at the next question: the same parameter that was off through the table
    // is on again, the default without one.
    Bus::Remove(&config);
    EXPECT_TRUE(IsAdEnabled("int_ad_enabled")) << "no table any more";
}

TEST_F(AdSwitchesTest, TheCurrentLevelsAdRelationBlocksItsKinds) {
    struct Case {
        lm::LevelAdRelation relation;
        bool interstitial;
        bool rewarded;
    };
    // Covers the four relations, so each kind is seen both blocked alone and blocked together with
    // the other. No parameter is set, which leaves the relation as the only reason for a refusal.
    for (const Case& c : {Case{lm::LevelAdRelation::Default, true, true},
                          Case{lm::LevelAdRelation::NoInterstitial, false, true},
                          Case{lm::LevelAdRelation::NoRewarded, true, false},
                          Case{lm::LevelAdRelation::NoAd, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.relation));
        loader->virtualIndex = 2;  // the stand-in's current level index too
        database->levels[2].levelAdRelation = c.relation;
        EXPECT_EQ(CanShowInterstitial(), c.interstitial);
        EXPECT_EQ(CanShowRewarded(), c.rewarded);
    }
    loader->virtualIndex = 9;  // outside the database: only the switches decide
    // Level 2 still carries NoAd from the last case, yet interstitials are allowed: with the index
    // outside the database no relation applies. Rewarded ads are off only through their parameter.
    SetParameters({{"rw_ad_enabled", 0}});
    EXPECT_TRUE(CanShowInterstitial());
    EXPECT_FALSE(CanShowRewarded());
}

TEST_F(AdSwitchesTest, ABlockedLevelGetsNoInterstitialAndTheNextLevelLoads) {
    Install({{"vorlane_ads_first_interstitial_delay", 0},
             {"vorlane_ads_interstitial_first_level_to_display", -1},
             {"vorlane_ads_interstitial_level_frequency", -1}});
    // Waits for a loaded ad first, so that the refusal below cannot be explained by there being
    // nothing to show.
    ASSERT_TRUE(RunUntil([this] {
        return Sdk().Mediation().IsInterstitialReady(InterstitialDisplayManager::kDefaultInterstitialAdUnit);
    }));
    database->levels[0].levelAdRelation = lm::LevelAdRelation::NoInterstitial;
    PlayLevel();
    // The refusal is announced once and the next level is loaded once: the level flow must go on
    // without an ad to close.
    EXPECT_EQ(willNotShow.count, 1);
    EXPECT_EQ(loader->nextLevelLoads, 1);
    EXPECT_TRUE(Logged(engine::LogLevel::Info,
                       "InterstitialDisplayManager: Interstitials are switched off for this level"));
    // Gives a delayed display time to happen before the count of zero is taken.
    RunSeconds(1);
    EXPECT_EQ(Displays(), 0);
}

}  // namespace
}  // namespace ops_testing
