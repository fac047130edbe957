/*
 * Runs the clockrun executable on a temporary save folder and gives direct SQL access to the
 * settings file in it. Each access opens its own connection and closes it before returning, so no
 * handle is held here while the game runs. Values keep their SQLite storage class in both
 * directions, which lets a test plant a row of an unexpected type and see exactly what is stored.
 * Nothing here creates the settings table, so it must exist before WriteRow is called.
 */
#include "tests/e2e/store_run.h"

#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "source_paths.h"

namespace store_testing {
namespace {

// Owns one connection for the length of a function; a null `db` means that opening failed.
struct Database {
    sqlite3* db = nullptr;
    explicit Database(const std::string& path) {
        // A missing file opens as an empty database, in which ReadRows finds no table and returns
        // an empty map.
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK) {
            // SQLite usually hands back a handle even when opening fails, and it has to be closed
            // too.
            sqlite3_close(db);
            db = nullptr;
        }
    }
    // Statements must be finalized before this runs, since sqlite3_close refuses a connection that
    // still has one. Closing null does nothing.
    ~Database() { sqlite3_close(db); }
};

}  // namespace

SaveFolder::SaveFolder() {
    char pattern[] = "/tmp/clockrun-store-XXXXXX";
    dir_ = mkdtemp(pattern);
}

SaveFolder::~SaveFolder() {
    // The overload with an error code reports failure without throwing, as an exception leaving a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

int PlayLevels(const SaveFolder& folder, int levels, std::string* console) {
    const std::string out = folder.dir() + "/console.txt";
    const std::string command = std::string(CLOCKRUN_BIN) + " --headless --autoplay --seed 1 --levels " +
                                std::to_string(levels) + " --data " + CLOCKRUN_SOURCE_DATA_DIR +
                                " --save-dir " + folder.dir() + " > " + out + " 2>&1";
    const int status = std::system(command.c_str());
    // Without `console` the output simply stays in the folder's console.txt, which the next call
    // overwrites.
    if (console) {
        std::ifstream in(out);
        std::stringstream text;
        text << in.rdbuf();
        *console = text.str();
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::map<std::string, RawRow> ReadRows(const std::string& store) {
    std::map<std::string, RawRow> rows;
    Database database(store);
    sqlite3_stmt* statement = nullptr;
    if (!database.db || sqlite3_prepare_v2(database.db, "SELECT key, type, value FROM settings", -1,
                                           &statement, nullptr) != SQLITE_OK)
        return rows;
    // Any result other than a row ends the loop, so an error midway returns the rows read so far.
    while (sqlite3_step(statement) == SQLITE_ROW) {
        RawRow row;
        const auto* type = sqlite3_column_text(statement, 1);
        row.type = type ? reinterpret_cast<const char*>(type) : "";
        // SQLite types each value, not just the column, so the stored class picks the accessor and
        // no conversion takes place.
        switch (sqlite3_column_type(statement, 2)) {
            case SQLITE_INTEGER:
                row.value = static_cast<int64_t>(sqlite3_column_int64(statement, 2));
                break;
            case SQLITE_FLOAT:
                row.value = sqlite3_column_double(statement, 2);
                break;
            case SQLITE_TEXT:
                // The byte count keeps zero bytes inside the text, and the copy is needed because
                // SQLite's pointer lasts only until the next step.
                row.value = std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 2)),
                                        sqlite3_column_bytes(statement, 2));
                break;
            case SQLITE_BLOB:
                row.value = Blob{std::string(static_cast<const char*>(sqlite3_column_blob(statement, 2)),
                                             sqlite3_column_bytes(statement, 2))};
                break;
            // NULL leaves the value as std::monostate.
            default:
                break;
        }
        rows[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] = row;
    }
    sqlite3_finalize(statement);
    return rows;
}

void WriteRow(const std::string& store, const std::string& key, const RawRow& row) {
    Database database(store);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database.db, "INSERT OR REPLACE INTO settings(key, type, value) VALUES (?1, ?2, ?3)",
                       -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, row.type.c_str(), -1, SQLITE_TRANSIENT);
    // A std::monostate matches no branch, and a parameter left unbound is stored as NULL.
    // SQLITE_TRANSIENT makes SQLite take its own copy of the bytes.
    if (auto* i = std::get_if<int64_t>(&row.value))
        sqlite3_bind_int64(statement, 3, *i);
    else if (auto* d = std::get_if<double>(&row.value))
        sqlite3_bind_double(statement, 3, *d);
    else if (auto* s = std::get_if<std::string>(&row.value))
        sqlite3_bind_text(statement, 3, s->c_str(), -1, SQLITE_TRANSIENT);
    else if (auto* b = std::get_if<Blob>(&row.value))
        sqlite3_bind_blob(statement, 3, b->bytes.data(), static_cast<int>(b->bytes.size()), SQLITE_TRANSIENT);
    sqlite3_step(statement);
    sqlite3_finalize(statement);
}

std::string IntegrityCheck(const std::string& store) {
    Database database(store);
    sqlite3_stmt* statement = nullptr;
    // Stays the result when opening, preparing or stepping fails; the conditions below stop at the
    // first failure, and finalizing a null statement does nothing.
    std::string result = "cannot open";
    if (database.db &&
        sqlite3_prepare_v2(database.db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    return result;
}

}  // namespace store_testing
