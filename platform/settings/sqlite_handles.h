#pragma once
// Owning handles for SQLite connections and prepared statements, and the few calls the settings
// files share. Internal to the settings store.
#include <sqlite3.h>

#include <memory>
#include <string>

namespace engine {

struct SqliteConnectionCloser {
    void operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
};
struct SqliteStatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using SqliteConnection = std::unique_ptr<sqlite3, SqliteConnectionCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteStatementFinalizer>;

// Opens a connection that waits a while for locks instead of failing at once. On failure the result
// code is returned and `connection` still holds the handle, whose message says why.
int OpenSqliteConnection(const std::string& path, int flags, SqliteConnection& connection);

// Null (and the reason in `error`) if the SQL does not compile.
SqliteStatement Prepare(sqlite3* connection, const char* sql, std::string& error);

// The connection's last error message, or "out of memory" when there is no connection.
std::string SqliteMessage(sqlite3* connection);

}  // namespace engine
