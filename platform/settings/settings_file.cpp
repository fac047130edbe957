#include "platform/settings/settings_file.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/core/log.h"
#include "platform/settings/stored_value.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// The two change together.
constexpr const char* kSchemaVersion = "1";
constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)"
    " WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "COMMIT;";
constexpr const char* kSidecars[] = {"-wal", "-shm"};

struct Attempt {
    SqliteConnection connection;
    // The file's content is unusable (rather than the file being locked, unwritable or the disk
    // failing), so setting it aside and starting fresh is the cure.
    bool corrupt = false;
    std::string reason;
};

bool IsCorruption(int result) {
    int primary = result & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The first column of the last row as text ("" when there is no row). The queries here return one
// row, except the integrity check, whose last row names its first fault.
int QueryText(sqlite3* connection, const char* sql, std::string& text) {
    sqlite3_stmt* raw = nullptr;
    int result = sqlite3_prepare_v2(connection, sql, -1, &raw, nullptr);
    SqliteStatement statement(raw);
    if (result != SQLITE_OK) return result;
    text.clear();
    while ((result = sqlite3_step(raw)) == SQLITE_ROW) {
        const unsigned char* column = sqlite3_column_text(raw, 0);
        text = column ? reinterpret_cast<const char*>(column) : "";
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

Attempt GiveUp(Attempt attempt, bool corrupt, std::string reason) {
    attempt.connection.reset();
    attempt.corrupt = corrupt;
    attempt.reason = std::move(reason);
    return attempt;
}

Attempt Fail(Attempt attempt, int result, const std::string& what) {
    std::string reason = what + " (" + SqliteMessage(attempt.connection.get()) + ")";
    return GiveUp(std::move(attempt), IsCorruption(result), std::move(reason));
}

// SQLite opens a file with a foreign header far enough to create, and on closing delete, its -wal and
// -shm; checking the header first leaves them as they were found, to be set aside with the file.
bool HasDatabaseHeader(const std::string& path) {
    constexpr char kHeader[] = "SQLite format 3";  // with its terminating zero: 16 bytes
    std::ifstream file(path, std::ios::binary);
    if (!file) return true;  // missing: a fresh one is made; unopenable: SQLite reports why
    char bytes[sizeof kHeader] = {};
    file.read(bytes, sizeof bytes);
    return file.gcount() == 0 || std::memcmp(bytes, kHeader, sizeof kHeader) == 0;
}

Attempt TryOpen(const std::string& path) {
    Attempt attempt;
    if (!HasDatabaseHeader(path)) return GiveUp(std::move(attempt), true, "is not a database");
    int result = OpenSqliteConnection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, attempt.connection);
    if (result != SQLITE_OK) return Fail(std::move(attempt), result, "cannot be opened");
    sqlite3* connection = attempt.connection.get();

    // Nothing is written until the file has proved to be ours, so a file set aside is as it was found.
    std::string version;
    if ((result = QueryText(connection, "PRAGMA user_version", version)) != SQLITE_OK)
        return Fail(std::move(attempt), result, "cannot be read");
    std::string check;
    if ((result = QueryText(connection, "PRAGMA quick_check(1)", check)) != SQLITE_OK)
        return Fail(std::move(attempt), result, "cannot be checked");
    if (check != "ok") return GiveUp(std::move(attempt), true, "failed its integrity check: " + check);
    std::string tables;
    if ((result = QueryText(connection, "SELECT count(*) FROM sqlite_schema", tables)) != SQLITE_OK)
        return Fail(std::move(attempt), result, "cannot be read");
    bool fresh = version == "0" && tables == "0";
    if (!fresh) {
        std::string ignored;
        bool ours =
            version == kSchemaVersion &&
            QueryText(connection, "SELECT key, type, value FROM settings LIMIT 0", ignored) == SQLITE_OK;
        if (!ours)
            return GiveUp(std::move(attempt), true,
                          "is not a settings database (schema version " + version + ")");
    }

    // A new file holds nothing to lose: it is made without waiting for the disk (its switch to the
    // WAL journal and its table would sync the journal, the file and the folder six times, each
    // slow on a busy disk), and the first checkpoint syncs it. A crash before then leaves a file
    // that is fresh again, or one the next start sets aside: either way no setting was in it.
    std::string ignored;
    if (fresh) QueryText(connection, "PRAGMA synchronous = OFF", ignored);
    std::string mode;
    if ((result = QueryText(connection, "PRAGMA journal_mode = WAL", mode)) != SQLITE_OK)
        return Fail(std::move(attempt), result, "cannot use a WAL journal");
    if (mode != "wal")
        return GiveUp(std::move(attempt), false, "cannot use a WAL journal (journal mode " + mode + ")");
    QueryText(connection, "PRAGMA wal_autocheckpoint = 0", ignored);
    if (fresh && (result = sqlite3_exec(connection, kCreateSchema, nullptr, nullptr, nullptr)) != SQLITE_OK)
        return Fail(std::move(attempt), result, "cannot be given the settings table");
    // See SqliteSettingsStore in settings_store.h for why NORMAL and why no automatic checkpoint.
    QueryText(connection, "PRAGMA synchronous = NORMAL", ignored);
    return attempt;
}

// Moves the file and its journal files together, so the set-aside copy can still be opened whole.
bool MoveAside(const std::string& path, const std::string& aside, std::string& error) {
    std::error_code code;
    fs::rename(path, aside, code);
    for (const char* sidecar : kSidecars) {
        if (code) break;
        if (fs::exists(path + sidecar, code)) fs::rename(path + sidecar, aside + sidecar, code);
    }
    if (code) error = code.message();
    return !code;
}

}  // namespace

std::string SetAsidePath(const std::string& path) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string aside = path + ".corrupt-" + stamp;
    std::error_code ignored;
    for (int copy = 2; fs::exists(aside, ignored); ++copy)
        aside = path + ".corrupt-" + stamp + "-" + std::to_string(copy);
    return aside;
}

std::string PrepareToWrite(const std::string& path) {
    std::error_code code;
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty() && !fs::create_directories(parent, code) && code)
        return "cannot create the folder for " + path + " (" + code.message() + ")";
    // SQLite would only say that the file "cannot be read"; a journal needs the folder writable too.
    const std::string folder = parent.empty() ? std::string(".") : parent.string();
    if (access(folder.c_str(), W_OK) != 0)
        return "the folder " + folder + " is not writable (" + std::strerror(errno) + ")";
    if (access(path.c_str(), F_OK) == 0 && access(path.c_str(), W_OK) != 0)
        return path + " is not writable (" + std::strerror(errno) + ")";
    return {};
}

SqliteConnection OpenSettingsFile(const std::string& path) {
    const std::string fallback = "; settings are kept in memory for this run";
    Attempt attempt = TryOpen(path);
    if (attempt.connection) return std::move(attempt.connection);
    if (!attempt.corrupt) {
        Log::Error("Settings: " + path + " " + attempt.reason + fallback);
        return {};
    }

    std::string aside = SetAsidePath(path);
    std::string error;
    if (!MoveAside(path, aside, error)) {
        Log::Error("Settings: " + path + " " + attempt.reason + " and cannot be moved to " + aside + " (" +
                   error + ")" + fallback);
        return {};
    }
    Log::Warning("Settings: " + path + " " + attempt.reason + "; moved it to " + aside +
                 " and started afresh");
    Attempt fresh = TryOpen(path);
    if (!fresh.connection) Log::Error("Settings: a fresh " + path + " " + fresh.reason + fallback);
    return std::move(fresh.connection);
}

bool ReadSettingsFile(const std::string& path, MemorySettingsStore& into, std::string& error) {
    // Read-only, SQLite still needs the journal's shared-memory file to read a WAL file; where it
    // cannot be made either (a read-only folder), the file is read as it stands on disk.
    std::string uri = "file:";
    for (const unsigned char c : path) {
        if (std::isalnum(c) || std::strchr("/-_.~", c)) {
            uri += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    for (const char* mode : {"?mode=ro", "?immutable=1"}) {
        SqliteConnection connection;
        int result = OpenSqliteConnection(uri + mode, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, connection);
        sqlite3_stmt* raw = nullptr;
        if (result == SQLITE_OK)
            result = sqlite3_prepare_v2(connection.get(), "SELECT key, type, value FROM settings", -1, &raw,
                                        nullptr);
        SqliteStatement rows(raw);
        MemorySettingsStore read;
        while (result == SQLITE_OK && (result = sqlite3_step(raw)) == SQLITE_ROW) {
            const char* key = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
            const char* type = reinterpret_cast<const char*>(sqlite3_column_text(raw, 1));
            if (!key || !type) continue;
            // A value the store could not have written reads as missing, as the store reads it.
            if (std::strcmp(type, kStoredInt) == 0) {
                if (auto value = StoredInt(raw, 2)) read.SetInt(key, *value);
            } else if (std::strcmp(type, kStoredFloat) == 0) {
                if (auto value = StoredFloat(raw, 2)) read.SetFloat(key, *value);
            } else if (std::strcmp(type, kStoredString) == 0) {
                if (auto value = StoredString(raw, 2)) read.SetString(key, *value);
            }
            result = SQLITE_OK;
        }
        if (result == SQLITE_DONE) {
            into = std::move(read);
            return true;
        }
        error = SqliteMessage(connection.get());
    }
    return false;
}

}  // namespace engine
