/*
 * Checks the parameter table from its three sides: direct calls, the event bus and the interface
 * bus. Most tests build a table in code, change or query it, then compare its values with the log,
 * the settings store and the change events heard. The store outlives a table, which is how a
 * relaunch can be played within one test. The last test loads the table from the game's prefab
 * instead.
 */
#include <gtest/gtest.h>

#include "devtools/parameters/game_parameter_table_test.h"
#include "framework/core/event_bus.h"
#include "framework/core/interface_bus.h"
#include "platform/core/app_facts.h"
#include "platform/data/assets.h"
#include "platform/runtime/engine.h"
#include "platform/settings/settings_store.h"
#include "tests/devtools/devtools_fixture.h"

namespace devtools_tests {
namespace {

using engine::LogLevel;
using Tovrin::Karrow::Common::EventBus;
using Tovrin::Karrow::Common::GameParamChangedEvent;
using Tovrin::Karrow::Common::GameParamChangeRequestEvent;
using Tovrin::Karrow::Common::GameParamRequestEvent;
using Tovrin::Karrow::Common::InterfaceBus;
using Tovrin::Karrow::DevModeSystem::IRemoteConfig;

// Collects the names carried by change events for as long as it is in scope. The destructor
// removes the same object and method pair that the constructor added, so the bus keeps no pointer
// to a dead local. The tests create it after the table, so it hears only what they change
// themselves.
struct ChangeLog {
    ChangeLog() { EventBus<GameParamChangedEvent>::AddListener({this, &ChangeLog::On}); }
    ~ChangeLog() { EventBus<GameParamChangedEvent>::RemoveListener({this, &ChangeLog::On}); }
    void On(engine::Object*, const GameParamChangedEvent& e) { names.push_back(e.parameterName); }
    std::vector<std::string> names;
};

class ParameterTableTest : public DevToolsTest {
protected:
    // A relaunch: the table goes and a new one loads from the same store.
    GameParameterTable& Relaunch(GameParameterTable& old, std::vector<GameParameter> parameters) {
        // The old table must be gone before the new one wakes, or two would be alive at once. The
        // caller's reference to the old table dangles from here on; use the returned one.
        engine::DestroyImmediate(&old.gameObject());
        return Table(std::move(parameters));
    }
    // The three entries differ in more than type: int_ad_enabled is both saved and tracked, speed
    // is tracked but not saved, and greeting is saved but not tracked. That lets a test tell the
    // two flags apart.
    std::vector<GameParameter> Game() {
        return {Parameter("int_ad_enabled", "1"),
                Parameter("speed", "2.5", GameParameterType::Decimal, false),
                Parameter("greeting", "hi", GameParameterType::String, true, false)};
    }
};

TEST_F(ParameterTableTest, SavedValuesOutliveALaunchAndUnsavedOnesStartFromTheirDefault) {
    GameParameterTable& table = Table(Game());
    EXPECT_EQ(table.GetValue("int_ad_enabled", {}), AnyValue(1)) << "a fresh install reads the default";
    EXPECT_EQ(table.GetValue("speed", {}), AnyValue(2.5f));
    ChangeLog changes;
    EXPECT_TRUE(table.SetValue("int_ad_enabled", AnyValue(0)));
    EXPECT_TRUE(table.SetValue("speed", AnyValue(9.0f)));
    EXPECT_TRUE(table.SetValue("greeting", AnyValue(std::string("hello"))));
    EXPECT_TRUE(Logged(LogLevel::Info, "Set Game Parameter int_ad_enabled to 0"));
    // speed is announced although it is not saved, so tracking does not depend on saving.
    EXPECT_EQ(changes.names, (std::vector<std::string>{"int_ad_enabled", "speed"}))
        << "greeting is not tracked";
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::Settings::Store().GetInt("int_ad_enabled", -1), 0) << "stored under its own name";

    GameParameterTable& again = Relaunch(table, Game());
    EXPECT_EQ(again.GetValue("int_ad_enabled", {}), AnyValue(0));
    EXPECT_EQ(again.GetValue("speed", {}), AnyValue(2.5f)) << "not saved: back to its default";
    EXPECT_EQ(again.GetValue("greeting", {}), AnyValue(std::string("hello"))) << "saved though not tracked";
}

TEST_F(ParameterTableTest, AMissingNameYieldsTheCallersDefaultOrNothingThroughTheBus) {
    GameParameterTable& table = Table(Game());
    EXPECT_EQ(table.GetValue("no_such", AnyValue(5)), AnyValue(5));
    EXPECT_TRUE(Logged(LogLevel::Warning, "Game Parameter table does not have value for no_such"));
    // An optional around the value separates two outcomes: no callback at all leaves it empty,
    // while a callback with nothing to report fills it with an AnyValue that has no value.
    std::optional<AnyValue> answer;
    EventBus<GameParamRequestEvent>::Emit(nullptr, {"no_such", [&](const AnyValue& v) { answer = v; }});
    ASSERT_TRUE(answer);
    EXPECT_FALSE(Tovrin::Karrow::Common::HasValue(*answer));
    EventBus<GameParamRequestEvent>::Emit(nullptr,
                                          {"int_ad_enabled", [&](const AnyValue& v) { answer = v; }});
    // No frame runs between the emission and this check, so the reply must come before Emit
    // returns. The lambda's reference to a local relies on that too.
    EXPECT_EQ(*answer, AnyValue(1)) << "answered during the emission";
}

TEST_F(ParameterTableTest, BadDefaultsAndRepeatedNamesAreLoggedAndTheRestOfTheTableStillLoads) {
    GameParameterTable& table =
        Table({Parameter("broken", "one"), Parameter("float", "2,5", GameParameterType::Decimal),
               Parameter("twice", "1"), Parameter("twice", "2"), Parameter("int_ad_enabled", "1")});
    EXPECT_EQ(table.GetValue("broken", {}), AnyValue(0));
    // Text that is only partly a number counts as bad as a whole: "2,5" gives 0, not 2.
    EXPECT_EQ(table.GetValue("float", {}), AnyValue(0.0f));
    EXPECT_EQ(table.GetValue("twice", {}), AnyValue(1)) << "the first entry is kept";
    // This entry stands last in the list, after both bad defaults and the repeated name, so
    // reading it shows that none of them ended the load.
    EXPECT_EQ(table.GetValue("int_ad_enabled", {}), AnyValue(1)) << "loading went on";
    EXPECT_TRUE(Logged(LogLevel::Error, "the default \"one\" of broken is not an integer"));
    EXPECT_TRUE(Logged(LogLevel::Error, "the name twice is listed more than once"));
}

TEST_F(ParameterTableTest, SettingAMissingNameOrAValueOfAnotherKindStoresNothing) {
    GameParameterTable& table = Table(Game());
    ChangeLog changes;
    EXPECT_FALSE(table.SetValue("no_such", AnyValue(3)));
    EXPECT_FALSE(table.SetValue("int_ad_enabled", AnyValue(std::string("0"))));
    // A request over the bus returns nothing, so the refusal shows only in the unchanged value
    // below. The 0.5 is refused here, whereas the remote configuration interface rounds a float
    // for an integer parameter.
    EventBus<GameParamChangeRequestEvent>::Emit(nullptr, {"int_ad_enabled", AnyValue(0.5f)});
    EXPECT_EQ(table.GetValue("int_ad_enabled", {}), AnyValue(1));
    // Also shows that loading a default does not write it: the table reads 1 while the store has
    // no such key.
    EXPECT_FALSE(engine::Settings::Store().HasKey("int_ad_enabled"));
    EXPECT_FALSE(engine::Settings::Store().HasKey("no_such"));
    EXPECT_TRUE(changes.names.empty());
    EXPECT_FALSE(Logged(LogLevel::Info, "Set Game Parameter"));
    EXPECT_TRUE(Logged(LogLevel::Error, "there is no parameter no_such to set"));
}

TEST_F(ParameterTableTest, TheTestComponentIncrementsThroughTheBusAndStopsListeningWhenDestroyed) {
    GameParameterTable& table = Table({Parameter("interstitialStartLevel", "2")});
    auto& tester = Make<Tovrin::Karrow::Common::GameParameterTableTest>("Tester");
    // Counted once the tester is awake, so its own listener is included and destroying it must
    // lower the count by exactly one.
    const int listeners = EventBus<GameParamChangedEvent>::GetListenerCount();
    // The tester was given no reference to the table; the default of 2 becomes 3 by way of the bus
    // alone.
    tester.Increment();
    EXPECT_EQ(table.GetValue("interstitialStartLevel", {}), AnyValue(3));
    EXPECT_TRUE(Logged(LogLevel::Info, "Game Parameter changed interstitialStartLevel:3"));
    tester.SetEnabled(false);
    EXPECT_EQ(EventBus<GameParamChangedEvent>::GetListenerCount(), listeners) << "kept while only disabled";
    engine::DestroyImmediate(&tester.gameObject());
    EXPECT_EQ(EventBus<GameParamChangedEvent>::GetListenerCount(), listeners - 1);
}

TEST_F(ParameterTableTest, OnTheInterfaceBusAsTheRemoteConfigurationWhileEnabled) {
    GameParameterTable& table = Table(Game());
    IRemoteConfig* config = InterfaceBus<IRemoteConfig>::Get().Get();
    ASSERT_EQ(config, &table);
    EXPECT_FLOAT_EQ(config->GetValue("int_ad_enabled"), 1);
    // 0.2 rounds to 0, which differs from the default of 1, so the next check proves that the
    // write arrived.
    config->SetValue("int_ad_enabled", 0.2f);  // an integer takes the rounded value
    EXPECT_EQ(table.GetValue("int_ad_enabled", {}), AnyValue(0));
    EXPECT_FALSE(config->HasValue("no_such"));
    // Disabling must withdraw the table under both types it is found by, the interface and its own
    // class.
    table.SetEnabled(false);
    EXPECT_FALSE(InterfaceBus<IRemoteConfig>::Get());
    EXPECT_FALSE(InterfaceBus<GameParameterTable>::Get());
}

// The game's own table: every tunable loads, and the cheat menu's version is this build's.
TEST_F(ParameterTableTest, TheGamesTableListsTheTunablesAndThisBuildsVersion) {
    engine::GameObject* prefab = engine::Assets::LoadPrefab("prefabs/DevTools.prefab.json");
    ASSERT_TRUE(prefab);
    auto* table = engine::Instantiate(*prefab).GetComponent<GameParameterTable>();
    ASSERT_TRUE(table);
    // The comparison adds 1 for interstitialStartLevel only, so that one is expected to be 2 and
    // the three ad switches 1.
    for (const char* name :
         {"int_ad_enabled", "rw_ad_enabled", "banner_ad_enabled", "interstitialStartLevel"})
        EXPECT_EQ(table->GetValue(name, {}), AnyValue(1 + (std::string(name) == "interstitialStartLevel")))
            << name;
    EXPECT_EQ(table->GetValue("cheatMenuLastVersion", {}), AnyValue(engine::AppFacts::version()))
        << "bump cheatMenuLastVersion in data/prefabs/DevTools.prefab.json with the project version";
    // A bad entry does not stop the load, so the lookups above could pass beside one; the log is
    // searched for errors as well.
    EXPECT_FALSE(Logged(LogLevel::Error, "GameParameterTable"));
}

}  // namespace
}  // namespace devtools_tests
