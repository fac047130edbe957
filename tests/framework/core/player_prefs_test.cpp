/*
 * Tests typed entries over the settings store, each made of a key and a default value. Values live
 * in the store and not in the entry, so the tests write through one side and read through the
 * other. They cover defaults, the storage of booleans as integers, deletion and the callbacks run
 * on each write.
 */
#include <gtest/gtest.h>

#include "framework/core/player_prefs_gateway.h"
#include "platform/settings/settings_store.h"
#include "tests/framework/core/core_fixture.h"

namespace core_tests {
using namespace Tovrin::Karrow::Common;
using Progress = PlayerPrefsGateway::LevelManagement;

class PlayerPrefsTest : public CoreTest {
protected:
    // Gives direct access to the stored data, past the entries, to check what was really written.
    engine::SettingsStore& store() { return engine::Settings::Store(); }
};

TEST_F(PlayerPrefsTest, AFreshStoreReadsTheDefaults) {
    EXPECT_EQ(Progress::LastSuccessfulLevelIndex.Value(), -1);
    EXPECT_EQ(Progress::LastSuccessfulVirtualLevelIndex.Value(), -1);
    EXPECT_FALSE(Progress::DidCompleteAtLeastOnce.Value());
    // The reads above returned defaults without storing them, so the key is still absent.
    EXPECT_FALSE(Progress::LastSuccessfulLevelIndex.HasValue());
    EXPECT_FALSE(Progress::DidCompleteAtLeastOnce.HasValue());
    EXPECT_EQ(Progress::LastSuccessfulLevelIndex.Key(), "Tovrin.Karrow.Common__LastSuccessfulLevelIndex");
    EXPECT_EQ(Progress::LastSuccessfulVirtualLevelIndex.Key(),
              "Tovrin.Karrow.Common__LastSuccessfulVirtualLevelIndex");
}

TEST_F(PlayerPrefsTest, BooleansAreIntsAndAnyNonZeroIntIsTrue) {
    Progress::DidCompleteAtLeastOnce.SetValue(true);
    // The fallback -7 is neither 0 nor 1, so a missing key cannot pass for a stored boolean.
    EXPECT_EQ(store().GetInt("Tovrin.Karrow.Common__DidCompleteAtLeastOnce", -7), 1);
    store().SetInt("Tovrin.Karrow.Common__DidCompleteAtLeastOnce", 5);
    EXPECT_TRUE(Progress::DidCompleteAtLeastOnce.Value());
    Progress::DidCompleteAtLeastOnce.SetValue(false);
    EXPECT_EQ(store().GetInt("Tovrin.Karrow.Common__DidCompleteAtLeastOnce", -7), 0);
    EXPECT_TRUE(PlayerPrefsEntryBool("absent", true).Value());
}

TEST_F(PlayerPrefsTest, DeleteBringsTheDefaultBack) {
    Progress::LastSuccessfulLevelIndex.SetValue(4);
    EXPECT_TRUE(Progress::LastSuccessfulLevelIndex.HasValue());
    // A second entry on the same key with another default: both see the stored 4, and after the
    // deletion each returns its own default.
    PlayerPrefsEntryInt sameKey(Progress::LastSuccessfulLevelIndex.Key(), 100);
    EXPECT_EQ(sameKey.Value(), 4);
    Progress::LastSuccessfulLevelIndex.Delete();
    EXPECT_FALSE(sameKey.HasValue());
    EXPECT_EQ(Progress::LastSuccessfulLevelIndex.Value(), -1);
    EXPECT_EQ(sameKey.Value(), 100);
}

TEST_F(PlayerPrefsTest, EveryWriteNotifiesWithTheOldAndNewValue) {
    PlayerPrefsEntryString name("name", "nobody");
    std::vector<std::pair<std::string, std::string>> seen;
    // Callbacks receive the old value first. Nothing is stored before the first write, so the old
    // value is then the default "nobody".
    name.OnValueSet.push_back([&](const std::string& o, const std::string& n) { seen.emplace_back(o, n); });
    name.SetValue("ada");
    // Writing an unchanged value still notifies, so listeners must compare the two values if they
    // care only about changes.
    name.SetValue("ada");
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, std::string>>{{"nobody", "ada"}, {"ada", "ada"}}));
    EXPECT_EQ(store().GetString("name"), "ada");

    PlayerPrefsEntryFloat speed("speed");
    speed.SetValue(2.5f);
    EXPECT_FLOAT_EQ(speed.Value(), 2.5f);
    // Without a given default, a string entry reads as empty.
    EXPECT_EQ(PlayerPrefsEntryString("unset").Value(), "");
}

}  // namespace core_tests
