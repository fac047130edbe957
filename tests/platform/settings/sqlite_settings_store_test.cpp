// The file store: what survives closing, how the journal is kept short, and what happens to a file
// that cannot be used.
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <regex>
#include <set>
#include <thread>

#include "platform/settings/settings_store.h"
#include "tests/platform/settings/settings_test_support.h"

namespace engine::settings_test {
namespace {

namespace fs = std::filesystem;

class SqliteStore : public SettingsTest {
protected:
    // Opens another connection on each call, at whatever path holds at that moment; some tests
    // change path first.
    std::unique_ptr<SqliteSettingsStore> Open() { return SqliteSettingsStore::Open(path); }
    // SQLite keeps the journal beside the file under the same name plus "-wal". A missing journal
    // counts as 0, so an emptied one and a removed one look alike to the tests; the error_code
    // overload keeps a missing file from throwing.
    uintmax_t WalSize() const {
        std::error_code missing;
        uintmax_t size = fs::file_size(path + "-wal", missing);
        return missing ? 0 : size;
    }

    std::string path = folder.File("settings.sqlite3");
};

// Works on the file through plain SQLite, behind the store's back. It returns void because the
// ASSERT macros leave the function with a bare return, so a failure here ends this helper and not
// the calling test.
void Execute(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST_F(SqliteStore, ValuesAndTheirTypesSurviveReopening) {
    {
        auto store = Open();
        ASSERT_TRUE(store->IsPersistent());
        store->SetInt("coins", 1250);
        store->SetFloat("volume", 0.25f);
        store->SetString("name", "ada");
        store->SetInt("deleted", 1);
        store->DeleteKey("deleted");
    }
    EXPECT_FALSE(fs::exists(path + "-wal")) << "closing folds the journal into the file";
    auto store = Open();
    EXPECT_EQ(store->GetInt("coins"), 1250);
    EXPECT_EQ(store->GetFloat("volume"), 0.25f);
    EXPECT_EQ(store->GetString("name"), "ada");
    // The type is stored along with the value: an int read as a float after reopening still gives
    // the default.
    EXPECT_EQ(store->GetFloat("coins", -1), -1);
    EXPECT_FALSE(store->HasKey("deleted"));
    EXPECT_EQ(Log::CapturedCount(LogLevel::Warning) + Log::CapturedCount(LogLevel::Error), 0u);
}

TEST_F(SqliteStore, CreatesMissingFolders) {
    path = folder.File("a/b/settings.sqlite3");
    // The temporary store is closed at the end of the statement, so the next Open has to find the
    // value in the file.
    Open()->SetInt("coins", 5);
    EXPECT_EQ(Open()->GetInt("coins"), 5);
}

TEST_F(SqliteStore, AWriteIsVisibleToAnotherConnectionAsSoonAsItReturns) {
    auto writer = Open();
    // The reader is open before the first write, so each value it returns has to come from a
    // commit made after it connected.
    auto reader = Open();
    for (int i = 0; i < 50; ++i) {
        writer->SetInt("step", i);
        ASSERT_EQ(reader->GetInt("step", -1), i);
    }
}

// The WAL can start over only once a checkpoint has caught up with the last commit, which needs a
// pause between writes; a game writes in bursts with idle frames between, as here.
TEST_F(SqliteStore, TheBackgroundCheckpointKeepsTheJournalShort) {
    auto store = Open();
    constexpr int kBursts = 70, kBurstWrites = 30;
    for (int burst = 0; burst < kBursts; ++burst) {
        // The value is the burst number, so each write changes its key. A repeated value would not
        // reach the file, and the journal would stay short for the wrong reason.
        for (int i = 0; i < kBurstWrites; ++i) store->SetInt("key" + std::to_string(i), burst);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Unchecked, it would hold a page per write: over 8 MB.
    EXPECT_LT(WalSize(), 3u << 20);
    store->Save();
    EXPECT_EQ(WalSize(), 0u);
    EXPECT_EQ(store->GetInt("key0"), kBursts - 1);
}

// Writing what is stored already leaves the file alone; every real change, of value or of type,
// is written. The journal is empty after a Save, so any commit shows as its growth.
TEST_F(SqliteStore, OnlyWritesThatChangeTheStoredValueReachTheFile) {
    auto store = Open();
    store->SetInt("coins", 7);
    store->SetFloat("volume", 0.25f);
    store->SetString("name", "ada");
    store->Save();
    ASSERT_EQ(WalSize(), 0u);

    // None of these may commit anything. They run without a Save between them, so the journal has
    // to stay at 0 through the whole list.
    const std::pair<const char*, std::function<void(SqliteSettingsStore&)>> same[] = {
        {"the same int", [](SqliteSettingsStore& s) { s.SetInt("coins", 7); }},
        {"the same float", [](SqliteSettingsStore& s) { s.SetFloat("volume", 0.25f); }},
        {"the same text", [](SqliteSettingsStore& s) { s.SetString("name", "ada"); }},
        {"deleting a missing key", [](SqliteSettingsStore& s) { s.DeleteKey("nothing"); }},
    };
    for (const auto& [what, write] : same) {
        write(*store);
        EXPECT_EQ(WalSize(), 0u) << what;
    }

    // These run in order and build on one another: "coins" goes from 7 to 8 and then to the float
    // 8. The zero case saves halfway because storing 0.0 is itself a commit; only with the journal
    // emptied again does its growth prove that -0.0 was written.
    const std::pair<const char*, std::function<void(SqliteSettingsStore&)>> changes[] = {
        {"another int", [](SqliteSettingsStore& s) { s.SetInt("coins", 8); }},
        {"the int as a float", [](SqliteSettingsStore& s) { s.SetFloat("coins", 8); }},
        {"another float", [](SqliteSettingsStore& s) { s.SetFloat("volume", 0.5f); }},
        {"minus zero for zero", [](SqliteSettingsStore& s) { s.SetFloat("zero", 0.0f), s.Save(), s.SetFloat("zero", -0.0f); }},
        {"a longer text", [](SqliteSettingsStore& s) { s.SetString("name", "ada!"); }},
        {"a text for a float", [](SqliteSettingsStore& s) { s.SetString("volume", "0.5"); }},
        {"a new key", [](SqliteSettingsStore& s) { s.SetInt("fresh", 0); }},
        {"a deletion", [](SqliteSettingsStore& s) { s.DeleteKey("name"); }},
    };
    for (const auto& [what, write] : changes) {
        // Empties the journal before each change, so growth seen afterwards belongs to that change
        // alone.
        store->Save();
        write(*store);
        EXPECT_GT(WalSize(), 0u) << what;
    }
    store.reset();
    auto reopened = Open();
    // The last change made to each key is what the file must hold: "coins" as a float, "volume" as
    // text and "name" deleted.
    EXPECT_EQ(reopened->GetFloat("coins"), 8.0f);
    EXPECT_EQ(reopened->GetString("volume"), "0.5");
    EXPECT_EQ(reopened->GetInt("fresh", -1), 0);
    EXPECT_FALSE(reopened->HasKey("name"));
}

// A fallback keeps the game going with the values in memory for this run.
TEST_F(SqliteStore, FallsBackToMemoryWhenNoFileCanBeUsed) {
    // An ordinary file stands where the folder should be, so the folder cannot be created and no
    // database can be opened below it.
    WriteFile(folder.File("file"), "not a folder");
    path = folder.File("file/settings.sqlite3");
    auto store = Open();
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_TRUE(Log::CapturedContains(LogLevel::Error, path)) << "names the path";
    store->SetInt("coins", 7);
    EXPECT_EQ(store->GetInt("coins"), 7);
    store->Save();
}

// The open connection would go on writing the deleted file, and the run's progress would go with
// the process: the next write puts the file back, whole, where it was.
TEST_F(SqliteStore, AFileDeletedWithItsFolderWhileOpenIsWrittenAgain) {
    path = folder.File("saves/settings.sqlite3");
    {
        auto store = Open();
        store->SetInt("level", 33);
        store->SetString("name", "ada");
        // On POSIX systems a deleted file lives on for those who have it open, so the store's
        // connection sees no error from SQLite just for this.
        fs::remove_all(folder.File("saves"));
        // This write has to notice the loss and put back "level" and "name" as well, although it
        // only sets "coins".
        store->SetInt("coins", 324876);
        EXPECT_TRUE(fs::exists(path));
        EXPECT_TRUE(Log::CapturedContains(LogLevel::Warning, path + " was deleted while the game ran"));
        // Goes to the file that was put back. A store still tied to the deleted one would lose
        // this value or warn again, and the checks below allow a single warning.
        store->SetInt("coins", 324900);
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("level"), 33);
    EXPECT_EQ(store->GetString("name"), "ada");
    EXPECT_EQ(store->GetInt("coins"), 324900);
    EXPECT_EQ(Log::CapturedCount(LogLevel::Warning), 1u);
    EXPECT_EQ(Log::CapturedCount(LogLevel::Error), 0u);
}

TEST_F(SqliteStore, AFileDeletedWhereItCannotBeWrittenAgainIsReportedOnce) {
    path = folder.File("saves/settings.sqlite3");
    auto store = Open();
    store->SetInt("level", 33);
    fs::remove_all(folder.File("saves"));
    // Takes the folder's name, so the folder cannot be made again.
    WriteFile(folder.File("saves"), "a file where the folder was");
    // Two writes and a Save each run into the missing file, yet only one error may be logged.
    store->SetInt("coins", 10);
    store->SetInt("coins", 20);
    store->Save();
    EXPECT_EQ(Log::CapturedCount(LogLevel::Error), 1u);
    EXPECT_TRUE(Log::CapturedContains(LogLevel::Error, path + " was deleted while the game ran and cannot be "
                                                              "written again"));
    EXPECT_EQ(store->GetInt("level"), 33) << "the run plays on from what it has";
    EXPECT_EQ(store->GetInt("coins"), 20);
}

// A way to leave an unusable file at the path. It is called before the test opens its store.
struct Damage {
    const char* name;
    std::function<void(const std::string& path)> apply;
};

// The journal test below takes entry 0 by index and expects a "-wal" file from it, so Garbage has
// to stay first.
const Damage kDamages[] = {
    {"Garbage",
     [](const std::string& path) {
         std::string bytes;
         // A fixed pattern, the same on each run: it starts with 13, then (7919 + 13) % 251 = 151.
         // SQLite's files begin with a set text header, which these bytes do not match.
         for (int i = 0; i < 8192; ++i) bytes += static_cast<char>((i * 7919 + 13) % 251);
         WriteFile(path, bytes);
         WriteFile(path + "-wal", "stale journal");
     }},
    {"ForeignDatabase",
     [](const std::string& path) { Execute(path, "CREATE TABLE scores(player, points);"); }},
    {"UnknownSchemaVersion",
     [](const std::string& path) {
         // The store is closed at the end of the statement, before the version is changed. The
         // value it leaves lets the test show that nothing from the old file is carried over.
         SqliteSettingsStore::Open(path)->SetInt("coins", 1);
         Execute(path, "PRAGMA user_version = 99;");
     }},
    {"DamagedPages",
     [](const std::string& path) {
         {
             auto store = SqliteSettingsStore::Open(path);
             for (int i = 0; i < 2000; ++i) store->SetString("key" + std::to_string(i), std::string(40, 'v'));
         }
         // Past the header, so the file still reads as a database but its tree is broken.
         std::string bytes = ReadFile(path);
         ASSERT_GT(bytes.size(), 16384u);
         // With pages of 4096 bytes this overwrites pages 2 to 4 apart from the first 100 bytes of
         // page 2. Page 1 with the file header is untouched, and the size check above keeps the
         // loop inside the buffer.
         for (size_t i = 4096 + 100; i < 16384; ++i) bytes[i] = static_cast<char>(i * 31);
         WriteFile(path, bytes);
     }},
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedFile : public SqliteStore, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFile, IsSetAsideWithAWarningAndAFreshStoreIsUsed) {
    GetParam().apply(path);
    std::string damaged = ReadFile(path);
    // Building the damage may open stores of its own; clearing the log makes the exact counts
    // below cover only the Open under test.
    Log::ClearCaptured();

    auto store = Open();
    ASSERT_TRUE(store->IsPersistent());
    std::vector<std::string> aside = FilesStartingWith(folder.Path(), "settings.sqlite3.corrupt-");
    // At least one and not exactly one, because the garbage case has its journal set aside as
    // well. The first name listed is taken to be the database itself.
    ASSERT_GE(aside.size(), 1u);
    const std::string& asidePath = aside.front();
    // The whole name has to match, so the time digits must end it: a "-wal" name or a numbered
    // suffix would fail here.
    EXPECT_TRUE(std::regex_match(asidePath, std::regex(".*/settings\\.sqlite3\\.corrupt-\\d{8}-\\d{6}")))
        << asidePath;
    // The file is moved as it was, byte for byte, so its contents can still be looked at later.
    EXPECT_EQ(ReadFile(asidePath), damaged);
    EXPECT_EQ(Log::CapturedCount(LogLevel::Warning), 1u);
    EXPECT_TRUE(Log::CapturedContains(LogLevel::Warning, path));
    EXPECT_TRUE(Log::CapturedContains(LogLevel::Warning, asidePath));
    EXPECT_EQ(Log::CapturedCount(LogLevel::Error), 0u);

    EXPECT_FALSE(store->HasKey("coins"));
    store->SetInt("coins", 9);
    // Closed first, so the value has to come from the new file, and opening that file must not add
    // a second warning.
    store.reset();
    EXPECT_EQ(Open()->GetInt("coins"), 9);
    EXPECT_EQ(Log::CapturedCount(LogLevel::Warning), 1u) << "the fresh file is sound";
}

INSTANTIATE_TEST_SUITE_P(Settings, DamagedFile, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// A journal left behind under the old name would sit beside the fresh database, where SQLite looks
// for that database's own journal.
TEST_F(SqliteStore, TheJournalOfASetAsideFileGoesWithIt) {
    kDamages[0].apply(path);
    Open();
    std::vector<std::string> aside = FilesStartingWith(folder.Path(), "settings.sqlite3.corrupt-");
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_EQ(aside[1], aside[0] + "-wal");
    EXPECT_EQ(ReadFile(aside[1]), "stale journal");
}

TEST_F(SqliteStore, EachSetAsideFileKeepsItsOwnName) {
    for (int i = 0; i < 3; ++i) {
        // The number makes the three contents differ, so a file that overwrote an earlier one
        // would show in the set below.
        WriteFile(path, "garbage " + std::to_string(i) + std::string(1000, '!'));
        // Closes again at once and leaves a fresh database, which the next round replaces with
        // garbage. The rounds can fall within the same second, so the time digits alone may not
        // tell the names apart.
        Open();
    }
    std::vector<std::string> aside = FilesStartingWith(folder.Path(), "settings.sqlite3.corrupt-");
    ASSERT_EQ(aside.size(), 3u);
    std::set<std::string> contents;
    for (const std::string& file : aside) contents.insert(ReadFile(file));
    EXPECT_EQ(contents.size(), 3u);
}

}  // namespace
}  // namespace engine::settings_test
