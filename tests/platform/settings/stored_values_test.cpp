// A settings file holding what the game never wrote (edited by hand, by another version, or
// damaged) and a save the game may not write to: every read gives the caller's default with a
// warning naming the key, a read-only save is played on from, and the reason a file cannot be used
// is the real one.
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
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

// Root writes anywhere, so the checks run as nobody in a child process: 0 when `check` held, 1 when
// it did not, 3 when the child could not become nobody.
int AsNobody(const std::function<bool()>& check) {
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        Log::ClearCaptured();
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A save the game may not write still holds the player's progress: the run plays on from it, with
// one warning that its own changes are not kept, and the file stays as it was.
TEST_F(StoredValuesTest, AReadOnlySaveIsPlayedOnFromWithOneWarning) {
    struct Case {
        const char* name;
        mode_t folderMode, fileMode;
        bool journalLeft;  // a crash left the last writes in the journal
        const char* says;  // %s: the folder
    } cases[] = {
        {"read-only folder", 0555, 0644, false, "the folder %s is not writable"},
        {"read-only file", 0777, 0444, false, "%s/settings.sqlite3 is not writable"},
        {"journal left in a read-only folder", 0555, 0644, true, "the folder %s is not writable"},
    };
    ASSERT_EQ(chmod(folder.Path().c_str(), 0755), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string saves = folder.File(std::string("saves-") + std::to_string(&c - cases));
        const std::string file = saves + "/settings.sqlite3";
        ASSERT_EQ(mkdir(saves.c_str(), 0755), 0);
        {
            auto store = SqliteSettingsStore::Open(file);
            store->SetInt("level", 33);
            store->SetString("name", "ada");
        }
        if (c.journalLeft) {
            // A writer killed before closing: its commit is in the journal only.
            const pid_t writer = fork();
            ASSERT_GE(writer, 0);
            if (writer == 0) {
                sqlite3* db = nullptr;
                sqlite3_open(file.c_str(), &db);
                sqlite3_exec(db, "PRAGMA wal_autocheckpoint = 0; INSERT OR REPLACE INTO settings VALUES "
                                 "('coins', 'int', 324876)",
                             nullptr, nullptr, nullptr);
                _exit(0);
            }
            waitpid(writer, nullptr, 0);
            ASSERT_TRUE(std::filesystem::exists(file + "-wal"));
        } else {
            SqliteSettingsStore::Open(file)->SetInt("coins", 324876);
        }
        const std::string before = ReadFile(file);
        ASSERT_EQ(chmod(file.c_str(), c.fileMode), 0);
        ASSERT_EQ(chmod(saves.c_str(), c.folderMode), 0);
        char says[512];
        std::snprintf(says, sizeof says, c.says, saves.c_str());
        const int result = AsNobody([&] {
            auto store = SqliteSettingsStore::Open(file);
            const bool read = store->GetInt("level") == 33 && store->GetInt("coins") == 324876 &&
                              store->GetString("name") == "ada";
            store->SetInt("coins", 5);
            const bool playsOn = store->GetInt("coins") == 5;
            store->Save();
            const bool warnedOnce = Log::CapturedCount(LogLevel::Warning) == 1 &&
                                    Log::CapturedCount(LogLevel::Error) == 0 &&
                                    Log::CapturedContains(LogLevel::Warning, says) &&
                                    Log::CapturedContains(LogLevel::Warning, "will be kept");
            return !store->IsPersistent() && read && playsOn && warnedOnce;
        });
        chmod(saves.c_str(), 0755);
        chmod(file.c_str(), 0644);
        EXPECT_EQ(result, 0) << "3: could not become nobody, 1: the save was not read or the warning was wrong";
        EXPECT_EQ(ReadFile(file), before) << "the save is left as it was";
    }
}

// With nothing saved there is nothing to play on from: the reason is the real one.
TEST_F(StoredValuesTest, AReadOnlySaveFolderWithoutASaveIsReportedAsNotWritable) {
    const std::string saves = folder.File("saves");
    ASSERT_EQ(mkdir(saves.c_str(), 0555), 0);
    ASSERT_EQ(chmod(folder.Path().c_str(), 0755), 0);
    const int result = AsNobody([&] {
        auto store = SqliteSettingsStore::Open(saves + "/settings.sqlite3");
        return !store->IsPersistent() &&
               Log::CapturedContains(LogLevel::Error, "the folder " + saves + " is not writable") &&
               !Log::CapturedContains("cannot be read");
    });
    chmod(saves.c_str(), 0755);
    EXPECT_EQ(result, 0) << "3: could not become nobody, 1: the message was not the reason";
}

}  // namespace
}  // namespace engine::settings_test
