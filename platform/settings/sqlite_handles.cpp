#include "platform/settings/sqlite_handles.h"

namespace engine {
namespace {
// Only another process (a second copy of the game, a tool) or a checkpoint can hold a lock, and
// only briefly; failing at once would drop a write.
constexpr int kBusyTimeoutMs = 2000;
}  // namespace

int OpenSqliteConnection(const std::string& path, int flags, SqliteConnection& connection) {
    sqlite3* raw = nullptr;
    int result = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    connection.reset(raw);
    if (result == SQLITE_OK) sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    return result;
}

SqliteStatement Prepare(sqlite3* connection, const char* sql, std::string& error) {
    sqlite3_stmt* raw = nullptr;
    int result = sqlite3_prepare_v3(connection, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    SqliteStatement statement(raw);
    if (result != SQLITE_OK) {
        error = SqliteMessage(connection);
        statement.reset();
    }
    return statement;
}

std::string SqliteMessage(sqlite3* connection) {
    return connection ? sqlite3_errmsg(connection) : "out of memory";
}

}  // namespace engine
