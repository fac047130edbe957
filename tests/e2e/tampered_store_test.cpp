// A save file tampered with key by key: each key the game stores given the wrong type, a negative,
// a huge or a boundary value. The game starts, plays a level, and every value it writes back is
// within its range. One case per key and value, so they run side by side.
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/clock_level.h"
#include "platform/settings/settings_store.h"
#include "source_paths.h"
#include "tests/e2e/store_run.h"

namespace store_testing {
namespace {

// Crosses the stored keys with bad values and runs the game once for each pair. Keys() gives each
// key a kind and a range check, TampersFor() turns the kind into rows to plant, and AllCases()
// flattens the two into test parameters before the first test runs. A case plants one row in its
// own save folder, plays a level, then reads the store back and judges each row by its key's
// check. A row that still equals the planted one counts as not written back.
enum class Kind { Int, Float, String };

// Null unless the type name and the held alternative agree, because the two can differ: the Text
// case puts type "int" over a string.
const int64_t* AsInt(const RawRow& row) {
    return row.type == "int" ? std::get_if<int64_t>(&row.value) : nullptr;
}
// Both ends are inclusive and compared in 64 bits, so 1 << 40 fails an INT_MAX - 1 limit instead
// of wrapping to 0.
bool IntIn(const RawRow& row, int64_t low, int64_t high) {
    const int64_t* value = AsInt(row);
    return value && *value >= low && *value <= high;
}

// Counted from the source data, so the range follows the upgrade file. Comments in the JSON are
// accepted; a file without upgradeStage counts 0, which leaves the range 0 to -1 that no value
// meets.
int StageCount(const std::string& upgrade) {
    std::ifstream in(std::string(CLOCKRUN_SOURCE_DATA_DIR) + "/upgrades/" + upgrade + ".upgrade.json");
    return static_cast<int>(nlohmann::json::parse(in, nullptr, false, true)["upgradeStage"].size());
}
int LevelCount() {
    std::ifstream in(std::string(CLOCKRUN_SOURCE_DATA_DIR) + "/resources/modules/PrefabLevelDatabase.json");
    return static_cast<int>(nlohmann::json::parse(in, nullptr, false, true)["Levels"].size());
}

struct StoredKey {
    std::string key;
    Kind kind;
    std::function<bool(const RawRow&)> inRange;
};

// Every key the game stores, with what it may write back.
const std::vector<StoredKey>& Keys() {
    // Built once and never changed afterwards, so the pointers that Case and the test take into it
    // stay valid.
    static const std::vector<StoredKey> keys = [] {
        std::vector<StoredKey> k = {
            {"Tovrin.Karrow.Common__LastSuccessfulLevelIndex", Kind::Int,
             [](const RawRow& r) { return IntIn(r, 0, LevelCount() - 1); }},
            {"Tovrin.Karrow.Common__LastSuccessfulVirtualLevelIndex", Kind::Int,
             [](const RawRow& r) { return IntIn(r, 0, INT_MAX - 1); }},
            {"Tovrin.Karrow.Common__DidCompleteAtLeastOnce", Kind::Int,
             [](const RawRow& r) { return IntIn(r, 0, 1); }},
            {"level_loader_random_state", Kind::String,
             [](const RawRow& r) {
                 const auto* text = std::get_if<std::string>(&r.value);
                 if (r.type != "string" || !text) return false;
                 // With exceptions off, bad text gives a discarded value, which is not an object
                 // and so fails the check below.
                 const auto state = nlohmann::json::parse(*text, nullptr, false);
                 return state.is_object() && state.size() == 4 &&
                        state != nlohmann::json::parse(R"({"s0":0,"s1":0,"s2":0,"s3":0})");
             }},
            {"Clock_Level", Kind::Int,
             [](const RawRow& r) { return IntIn(r, 0, Tovrin::Game::ClockLevel::kMax); }},
            {"SoundStatus", Kind::Int, [](const RawRow& r) { return IntIn(r, 0, 1); }},
            {"publisher_total_time_spent_ms", Kind::String,
             [](const RawRow& r) {
                 const auto* text = std::get_if<std::string>(&r.value);
                 // At most 14 digits: "-5" fails on its sign and the twenty nines on their length.
                 return r.type == "string" && text && !text->empty() && text->size() < 15 &&
                        text->find_first_not_of("0123456789") == std::string::npos;
             }},
            {"Gold", Kind::Float,
             [](const RawRow& r) {
                 const auto* real = std::get_if<double>(&r.value);
                 const auto* whole = std::get_if<int64_t>(&r.value);
                 // The number may come back as a double or as a whole int64_t. A double must also
                 // fit a float, whose limit is about 3.4028e38, so 1e300 fails.
                 return r.type == "float" &&
                        (real ? std::isfinite(*real) && std::fabs(*real) < 3.4e38 : whole != nullptr);
             }},
            {"GoldInf", Kind::Int, [](const RawRow& r) { return AsInt(r) != nullptr; }},
        };
        for (const char* upgrade : {"HourHandSpeed", "MinuteHandSpeed", "PinPower", "MinuteHandCount"}) {
            const int stages = StageCount(upgrade);
            // Stages count from 0: five stages allow 0 to 4. The count is captured by value
            // because the local variable is gone when the check runs.
            k.push_back({upgrade, Kind::Int, [stages](const RawRow& r) { return IntIn(r, 0, stages - 1); }});
        }
        return k;
    }();
    return keys;
}

struct Tamper {
    const char* name;
    // An empty type means the key's own type, filled in at the end of TampersFor().
    RawRow row;
};

std::vector<Tamper> TampersFor(Kind kind) {
    const RawRow text{"", std::string("abc")}, null{"", std::monostate{}}, blob{"", Blob{"\x01\x02"}};
    std::vector<Tamper> common = {{"Text", text}, {"Null", null}, {"Blob", blob}};
    switch (kind) {
        case Kind::Int:
            // The low 32 bits of 1 << 40 are zero, so a read that truncates would see a plausible
            // 0.
            common.insert(common.end(), {{"MinusOne", {"", int64_t{-1}}},
                                         {"MinusTwo", {"", int64_t{-2}}},
                                         {"IntMin", {"", int64_t{INT_MIN}}},
                                         {"IntMax", {"", int64_t{INT_MAX}}},
                                         {"Beyond32Bits", {"", int64_t{1} << 40}},
                                         {"Real", {"", 1e300}},
                                         {"StoredAsString", {"string", std::string("7")}}});
            break;
        case Kind::Float:
            common.insert(common.end(), {{"BeyondAFloat", {"", 1e300}},
                                         {"HugeNegative", {"", -1e30}},
                                         {"IntMax", {"", int64_t{INT_MAX}}},
                                         {"StoredAsInt", {"int", int64_t{5}}}});
            break;
        case Kind::String:
            // Both string keys get this whole list, so each also meets values meant for the other,
            // such as digits where a state is due.
            common.insert(common.end(),
                          {{"Empty", {"", std::string()}},
                           {"AllZeroState", {"", std::string(R"({"s0":0,"s1":0,"s2":0,"s3":0})")}},
                           {"WideState", {"", std::string(R"({"s0":1e400,"s1":-1,"s2":2,"s3":3})")}},
                           {"TwentyDigits", {"", std::string("99999999999999999999")}},
                           {"Negative", {"", std::string("-5")}},
                           {"Integer", {"", int64_t{5}}}});
            break;
    }
    const char* type = kind == Kind::Int ? "int" : kind == Kind::Float ? "float" : "string";
    for (Tamper& t : common)
        if (t.row.type.empty()) t.row.type = type;
    return common;
}

struct Case {
    const StoredKey* key;
    Tamper tamper;
};

// Ten int keys with 10 values, one float key with 7 and two string keys with 9 make 100 + 7 + 18 =
// 125 cases.
std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (const StoredKey& key : Keys())
        for (const Tamper& tamper : TampersFor(key.kind)) cases.push_back({&key, tamper});
    return cases;
}

class TamperedStoreTest : public testing::TestWithParam<Case> {};

TEST_P(TamperedStoreTest, TheGamePlaysALevelAndWritesBackOnlyValuesInRange) {
    const Case& c = GetParam();
    SaveFolder folder;
    engine::SqliteSettingsStore::Open(folder.store()).reset();  // the file and its table
    WriteRow(folder.store(), c.key->key, c.tamper.row);
    std::string console;
    ASSERT_EQ(PlayLevels(folder, 1, &console), 0) << console;
    // A zero exit code alone does not show that a level succeeded.
    EXPECT_NE(console.find(" succeeded"), std::string::npos) << console;

    for (const auto& [key, row] : ReadRows(folder.store())) {
        const StoredKey* known = nullptr;
        for (const StoredKey& k : Keys())
            if (k.key == key) known = &k;
        // A key the game starts to store needs an entry in Keys(), or this stops the case.
        ASSERT_TRUE(known) << "the game stores \"" << key << "\", which has no range in this table";
        const bool untouched =
            key == c.key->key && row.type == c.tamper.row.type && row.value == c.tamper.row.value;
        if (!untouched) {
            EXPECT_TRUE(known->inRange(row)) << key << " written back out of range";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKey, TamperedStoreTest, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             // Test names may hold only letters, digits and underscores. The part
                             // before "__" goes first, so the level index with MinusOne becomes
                             // LastSuccessfulLevelIndex_MinusOne, and level_loader_random_state
                             // loses its underscores.
                             std::string name = info.param.key->key;
                             if (auto sep = name.rfind("__"); sep != std::string::npos)
                                 name = name.substr(sep + 2);
                             std::erase_if(
                                 name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); });
                             return name + "_" + info.param.tamper.name;
                         });

}  // namespace
}  // namespace store_testing
