// The behaviour both stores share, run against each.
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <variant>

#include "platform/settings/settings_store.h"
#include "tests/platform/settings/settings_test_support.h"

namespace engine::settings_test {
namespace {

using Value = std::variant<int, float, std::string>;

// One kind of store to run the suite against. The open function gets the test's temporary folder,
// which the memory store ignores.
struct Backend {
    const char* name;
    std::function<std::unique_ptr<SettingsStore>(const TempFolder&)> open;
};

const Backend kBackends[] = {
    {"Memory", [](const TempFolder&) { return std::make_unique<MemorySettingsStore>(); }},
    {"Sqlite",
     [](const TempFolder& folder) { return SqliteSettingsStore::Open(folder.File("settings.sqlite3")); }},
};

// GoogleTest finds this by its name and argument type, and prints the backend's name in messages
// instead of the raw bytes of the struct.
void PrintTo(const Backend& backend, std::ostream* out) {
    *out << backend.name;
}

// Each TEST_P below runs once per backend, with a newly opened store each time.
class EveryStore : public SettingsTest, public ::testing::WithParamInterface<Backend> {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        store = GetParam().open(folder);
    }
    void TearDown() override {
        // The store is closed before the log is checked, so a warning or error raised while
        // closing fails the test too. Every test here therefore also asserts that its calls log
        // neither.
        store.reset();
        EXPECT_EQ(Log::CapturedCount(LogLevel::Error), 0u);
        EXPECT_EQ(Log::CapturedCount(LogLevel::Warning), 0u);
        SettingsTest::TearDown();
    }

    void Set(const std::string& key, const Value& value) {
        // A variant holds one alternative at a time, so exactly one of these three writes runs.
        if (auto* i = std::get_if<int>(&value)) store->SetInt(key, *i);
        if (auto* f = std::get_if<float>(&value)) store->SetFloat(key, *f);
        if (auto* s = std::get_if<std::string>(&value)) store->SetString(key, *s);
    }
    // Reads the key as the value's type, with a default that differs from the value.
    Value Get(const std::string& key, const Value& like) {
        if (std::holds_alternative<int>(like)) return store->GetInt(key, -7);
        if (std::holds_alternative<float>(like)) return store->GetFloat(key, -7.5f);
        return store->GetString(key, "default");
    }

    std::unique_ptr<SettingsStore> store;
};

// Floats compare bit for bit: a store must keep -0, infinities and NaN.
bool SameValue(const Value& a, const Value& b) {
    // Keeps int 5 and float 5.0f apart, and makes the std::get on b below valid, as it would throw
    // on another type.
    if (a.index() != b.index()) return false;
    // The byte comparison tells -0.0f from 0.0f, which == calls equal. NaN never equals itself
    // under ==, so any NaN is accepted for a NaN, whatever its bits.
    if (auto* f = std::get_if<float>(&a))
        return std::memcmp(f, &std::get<float>(b), sizeof(float)) == 0 ||
               (std::isnan(*f) && std::isnan(std::get<float>(b)));
    return a == b;
}

TEST_P(EveryStore, ValuesComeBackAsWritten) {
    // The cases share one key, so each write also replaces the previous value, now and then with
    // one of another type. The string with a NUL inside passes its length, 3 + 1 + 6 = 10, because
    // building it from the literal alone would stop at the NUL.
    const Value cases[] = {
        0,
        1,
        -1,
        INT_MAX,
        INT_MIN,
        0.0f,
        -0.0f,
        1.5f,
        -3.25e-3f,
        FLT_MAX,
        FLT_MIN,
        FLT_TRUE_MIN,
        INFINITY,
        -INFINITY,
        NAN,
        std::string(),
        std::string("hello"),
        std::string("h\xc3\xa9llo \xe2\x9c\x93"),
        std::string("nul\0inside", 10),
        std::string(100000, 'x'),
    };
    for (const Value& value : cases) {
        Set("key", value);
        EXPECT_TRUE(SameValue(Get("key", value), value)) << "case " << &value - cases;
    }
}

TEST_P(EveryStore, KeysAreExactStrings) {
    const std::string keys[] = {"",   "a", "A", "a ", "it's \"quoted\"", "\xd0\xba\xd0\xbb\xd1\x8e\xd1\x87",
                                "%_*"};
    // All keys are written before any is read, so keys that were folded together would show. If
    // "a" and "A" were one key, "a" would read 2, the index written last, instead of 1.
    for (int i = 0; i < static_cast<int>(std::size(keys)); ++i) store->SetInt(keys[i], i);
    for (int i = 0; i < static_cast<int>(std::size(keys)); ++i)
        EXPECT_EQ(store->GetInt(keys[i], -1), i) << keys[i];
}

TEST_P(EveryStore, MissingKeysReadAsTheDefault) {
    EXPECT_EQ(store->GetInt("missing"), 0);
    EXPECT_EQ(store->GetFloat("missing"), 0.0f);
    EXPECT_EQ(store->GetString("missing"), "");
    EXPECT_EQ(store->GetInt("missing", 42), 42);
    EXPECT_EQ(store->GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(store->GetString("missing", "fallback"), "fallback");
    // Checked after the reads, so it also shows that reading with a default does not store that
    // default.
    EXPECT_FALSE(store->HasKey("missing"));
}

// Tries all nine pairs of stored and requested type. An int 5 read as a float must give -7.5, the
// same answer as the key "absent", which is never written, and not a converted 5.0.
TEST_P(EveryStore, AValueOfAnotherTypeReadsAsTheDefault) {
    const Value stored[] = {5, 5.0f, std::string("5")};
    for (const Value& value : stored) {
        Set("key", value);
        for (const Value& asType : stored) {
            Value read = Get("key", asType);
            if (value.index() == asType.index())
                EXPECT_TRUE(SameValue(read, value));
            else
                EXPECT_TRUE(SameValue(read, Get("absent", asType)))
                    << "stored " << value.index() << " read as " << asType.index();
        }
        // HasKey looks at presence alone: the mismatched reads above neither hide the key nor
        // remove it.
        EXPECT_TRUE(store->HasKey("key"));
    }
}

TEST_P(EveryStore, DeletingOneKeyOrAll) {
    store->SetInt("coins", 10);
    store->SetFloat("volume", 0.5f);
    store->SetString("name", "ada");
    store->DeleteKey("coins");
    // Deleting a key that was never set is allowed and, by the check in TearDown, logs nothing.
    store->DeleteKey("never-set");
    EXPECT_FALSE(store->HasKey("coins"));
    EXPECT_EQ(store->GetInt("coins", -1), -1);
    EXPECT_TRUE(store->HasKey("volume"));
    EXPECT_TRUE(store->HasKey("name"));

    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("volume"));
    EXPECT_FALSE(store->HasKey("name"));
    // A store that has been emptied still takes new writes.
    store->SetInt("coins", 3);
    EXPECT_EQ(store->GetInt("coins"), 3);
}

// The second Save follows a further write, so values must hold through a Save whether they were
// written just before it or before an earlier one.
TEST_P(EveryStore, SaveKeepsEverything) {
    store->SetInt("level", 4);
    store->Save();
    store->SetString("name", "ada");
    store->Save();
    EXPECT_EQ(store->GetInt("level"), 4);
    EXPECT_EQ(store->GetString("name"), "ada");
}

TEST_P(EveryStore, ATransactionKeepsAllItsWritesOrNone) {
    store->SetInt("stage", 1);
    store->SetFloat("coins", 300);
    // Exists so that the failing transaction below has a key to delete and the rollback a key to
    // bring back.
    store->SetInt("doomed", 1);
    store->Transaction([&] {
        store->SetInt("stage", 2);
        store->Transaction([&] { store->SetFloat("coins", 100); });  // joins the outer one
        EXPECT_EQ(store->GetInt("stage"), 2) << "reads inside see the writes so far";
    });
    EXPECT_EQ(store->GetInt("stage"), 2);
    EXPECT_EQ(store->GetFloat("coins"), 100);

    // An exception undoes every kind of write made inside, and goes on up.
    EXPECT_THROW(store->Transaction([&] {
        // Covers overwriting a value, adding a key and deleting one. The rollback has to bring
        // back 2 and 100, drop "fresh" and restore "doomed".
        store->SetInt("stage", 3);
        store->SetFloat("coins", -50);
        store->SetString("fresh", "x");
        store->DeleteKey("doomed");
        throw std::runtime_error("listener failed");
    }),
                 std::runtime_error);
    EXPECT_EQ(store->GetInt("stage"), 2);
    EXPECT_EQ(store->GetFloat("coins"), 100);
    EXPECT_FALSE(store->HasKey("fresh"));
    EXPECT_TRUE(store->HasKey("doomed"));
    EXPECT_THROW(store->Transaction([&] {
        // DeleteAll must be undone like any single write, together with the key added after it.
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("stage")) << "reads inside see the deletion";
        store->SetInt("fresh", 1);
        throw std::runtime_error("listener failed");
    }),
                 std::runtime_error);
    EXPECT_EQ(store->GetInt("stage"), 2);
    EXPECT_FALSE(store->HasKey("fresh"));

    // The store is usable afterwards, in and out of transactions.
    store->Transaction([&] { store->SetInt("stage", 4); });
    store->SetInt("after", 1);
    EXPECT_EQ(store->GetInt("stage"), 4);
    EXPECT_EQ(store->GetInt("after"), 1);
    // The committed counterpart: the deletion and the write after it take effect in order, so
    // "kept" is the only key left.
    store->Transaction([&] {
        store->DeleteAll();
        store->SetInt("kept", 1);
    });
    EXPECT_FALSE(store->HasKey("stage"));
    EXPECT_EQ(store->GetInt("kept"), 1);
}

// The backend's name becomes the end of the test's name, so it has to be unique and made of
// characters GoogleTest accepts there, such as letters and digits.
INSTANTIATE_TEST_SUITE_P(Settings, EveryStore, ::testing::ValuesIn(kBackends),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::settings_test
