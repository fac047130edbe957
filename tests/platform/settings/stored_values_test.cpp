// A settings file holding what the game never wrote (edited by hand, by another version, or
// damaged) and a save folder the game may not write to: every read gives the caller's default with
// a warning naming the key, and the reason a file cannot be used is the real one.
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/settings/settings_store.h"
#include "tests/platform/settings/settings_test_support.h"

namespace engine::settings_test {
namespace {

class StoredValuesTest : public SettingsTest {
protected:
    // Stores a row as SQL writes it, past the store's typed setters.
    void Tamper(const std::string& type, const std::string& valueSql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        const std::string sql = "INSERT OR REPLACE INTO settings(key, type, value) VALUES ('k', '" + type +
                                "', " + valueSql + ")";
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    std::string path = folder.File("settings.sqlite3");
};

TEST_F(StoredValuesTest, AValueOfTheWrongKindReadsAsTheDefaultWithOneWarning) {
    SqliteSettingsStore::Open(path).reset();  // the file and its table
    enum class Read { Int, Float, String };
    struct Case {
        const char* type;
        const char* value;
        Read read;
        const char* says;
    } cases[] = {
        {"int", "'abc'", Read::Int, "holds text where an int is expected"},
        {"int", "NULL", Read::Int, "holds NULL"},
        {"int", "x'0102'", Read::Int, "holds a blob"},
        {"int", "1099511627776", Read::Int, "holds the integer 1099511627776"},
        {"int", "-2147483649", Read::Int, "holds the integer -2147483649"},
        {"int", "2.5", Read::Int, "holds the number 2.5"},
        {"float", "'x'", Read::Float, "holds text where a float is expected"},
        {"float", "1e300", Read::Float, "holds the number"},
        {"string", "42", Read::String, "holds the integer 42 where a string is expected"},
        {"string", "x'41'", Read::String, "holds a blob"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.value);
        Tamper(c.type, c.value);
        Log::ClearCaptured();
        auto store = SqliteSettingsStore::Open(path);
        for (int twice = 0; twice < 2; ++twice) {
            switch (c.read) {
                case Read::Int:
                    EXPECT_EQ(store->GetInt("k", -3), -3);
                    break;
                case Read::Float:
                    EXPECT_EQ(store->GetFloat("k", 1.5f), 1.5f);
                    break;
                case Read::String:
                    EXPECT_EQ(store->GetString("k", "d"), "d");
                    break;
            }
        }
        EXPECT_EQ(Log::CapturedCount(LogLevel::Warning), 1u);
        EXPECT_TRUE(Log::CapturedContains(LogLevel::Warning, "Settings: 'k' in " + path + " " + c.says));
    }
    // The edges of each kind read as they are.
    Tamper("int", "-2147483648");
    EXPECT_EQ(SqliteSettingsStore::Open(path)->GetInt("k"), -2147483648);
    Tamper("float", "7");
    EXPECT_EQ(SqliteSettingsStore::Open(path)->GetFloat("k"), 7.0f);
}

// Root writes anywhere, so the check runs as nobody in a child process.
TEST_F(StoredValuesTest, AReadOnlySaveFolderIsReportedAsNotWritable) {
    const std::string saves = folder.File("saves");
    ASSERT_EQ(mkdir(saves.c_str(), 0755), 0);
    SqliteSettingsStore::Open(saves + "/settings.sqlite3").reset();  // an existing file, too
    ASSERT_EQ(chmod(saves.c_str(), 0555), 0);
    ASSERT_EQ(chmod(folder.Path().c_str(), 0755), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && setuid(65534) != 0) _exit(3);
        Log::ClearCaptured();
        auto store = SqliteSettingsStore::Open(saves + "/settings.sqlite3");
        const bool said = Log::CapturedContains(LogLevel::Error, "the folder " + saves + " is not writable");
        const bool misled = Log::CapturedContains("cannot be read");
        _exit(!store->IsPersistent() && said && !misled ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    chmod(saves.c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "3: could not become nobody, 1: the message was not the reason";
}

}  // namespace
}  // namespace engine::settings_test
