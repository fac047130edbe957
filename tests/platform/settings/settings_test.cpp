// The process-wide store and where its file lives by default.
#include <cstdlib>
#include <optional>

#include "platform/settings/settings_store.h"
#include "tests/platform/settings/settings_test_support.h"

namespace engine::settings_test {
namespace {

using InstalledSettings = SettingsTest;

TEST_F(InstalledSettings, FirstUseInstallsAMemoryStore) {
    SettingsStore& store = Settings::Store();
    EXPECT_NE(dynamic_cast<MemorySettingsStore*>(&store), nullptr);
    store.SetInt("coins", 3);
    // An equal address shows that the later call returned the same store and did not build
    // another.
    EXPECT_EQ(&Settings::Store(), &store);
    EXPECT_EQ(Settings::Store().GetInt("coins"), 3);
}

TEST_F(InstalledSettings, InstallReplacesTheStore) {
    Settings::Store().SetInt("coins", 3);
    auto file = SqliteSettingsStore::Open(folder.File("settings.sqlite3"));
    // The raw pointer is taken before ownership moves away on the next line, since file can't
    // supply it afterwards.
    SqliteSettingsStore* installed = file.get();
    Settings::Install(std::move(file));
    EXPECT_EQ(&Settings::Store(), installed);
    // The new store starts from its own contents; values set in the replaced one are not carried
    // over.
    EXPECT_FALSE(Settings::Store().HasKey("coins"));

    // Installing null is allowed. Store() returns a reference, so it must come up with a usable
    // store again on the next call.
    Settings::Install(nullptr);
    Settings::Store().SetInt("coins", 4);
    EXPECT_EQ(Settings::Store().GetInt("coins"), 4);
}

TEST_F(InstalledSettings, StaticResetStartsAfresh) {
    Settings::Install(SqliteSettingsStore::Open(folder.File("settings.sqlite3")));
    Settings::Store().SetInt("coins", 3);
    // The fixture calls this around each test as well. Calling it here lets the test see both the
    // new memory store and what closing left on disk.
    StaticReset::ResetAll();
    EXPECT_NE(dynamic_cast<MemorySettingsStore*>(&Settings::Store()), nullptr);
    EXPECT_FALSE(Settings::Store().HasKey("coins"));
    // The file store was closed, not leaked: its journal was folded in.
    EXPECT_FALSE(std::filesystem::exists(folder.File("settings.sqlite3-wal")));
}

// These tests change environment variables of the whole process, so the fixture records them first
// and puts them back for whatever runs next. No store is opened, hence the plain base class.
class DefaultPath : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
            const char* value = std::getenv(name);
            // The text is copied because a later setenv may invalidate the pointer from getenv.
            // nullopt records a variable that was not set, which differs from one set to an empty
            // string.
            saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : saved) Put(name, value);
    }
    // nullopt removes the variable, while an empty string sets it to nothing. The path test needs
    // both states, and TearDown needs them to restore exactly what was there.
    static void Put(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
};

TEST_F(DefaultPath, FollowsTheDataHomeConvention) {
    struct Case {
        std::optional<std::string> dataHome;
        std::string expected;
    };
    // Only an absolute XDG_DATA_HOME is used. Unset, empty and relative values all lead to
    // .local/share under HOME.
    const Case cases[] = {
        {"/data/user", "/data/user/clockrun/settings.sqlite3"},
        {std::nullopt, "/home/ada/.local/share/clockrun/settings.sqlite3"},
        {"", "/home/ada/.local/share/clockrun/settings.sqlite3"},
        {"relative/dir", "/home/ada/.local/share/clockrun/settings.sqlite3"},
    };
    // Fixing HOME keeps the expected paths independent of the account that runs the tests.
    Put("HOME", "/home/ada");
    for (const Case& c : cases) {
        Put("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(DefaultSettingsPath(), c.expected) << c.dataHome.value_or("(unset)");
    }
}

}  // namespace
}  // namespace engine::settings_test
