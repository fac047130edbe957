#include "platform/settings/settings_database.h"

#include <cstring>
#include <limits>

#include "platform/core/log.h"
#include "platform/settings/settings_file.h"

namespace engine {
namespace {

constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kString = "string";

// Resets a statement once a call is done with it: a statement left mid-read holds a read
// transaction open, and that would keep checkpoints from completing.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement_;
};

void BindKey(sqlite3_stmt* statement, const std::string& key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

}  // namespace

std::unique_ptr<SettingsDatabase> SettingsDatabase::Open(const std::string& path) {
    SqliteConnection connection = OpenSettingsFile(path);
    if (!connection) return nullptr;
    auto database = std::make_unique<SettingsDatabase>(path, std::move(connection));
    if (!database->Prepared()) return nullptr;
    return database;
}

SettingsDatabase::SettingsDatabase(std::string path, SqliteConnection connection)
    : path_(std::move(path)), connection_(std::move(connection)) {
    sqlite3* c = connection_.get();
    std::string error;
    get_ = Prepare(c, "SELECT type, value FROM settings WHERE key = ?1", error);
    put_ = Prepare(c, "INSERT OR REPLACE INTO settings(key, type, value) VALUES (?1, ?2, ?3)", error);
    has_ = Prepare(c, "SELECT 1 FROM settings WHERE key = ?1", error);
    delete_ = Prepare(c, "DELETE FROM settings WHERE key = ?1", error);
    deleteAll_ = Prepare(c, "DELETE FROM settings", error);
    if (!Prepared()) {
        Log::Error("Settings: cannot use " + path_ + " (" + error +
                   "); settings are kept in memory for this run");
        return;
    }
    checkpointer_ = std::make_unique<WalCheckpointer>(path_);
    // Replaces SQLite's automatic-checkpoint hook (already off): the background thread checkpoints.
    sqlite3_wal_hook(c, &WalCheckpointer::OnCommit, checkpointer_.get());
}

SettingsDatabase::~SettingsDatabase() {
    sqlite3_wal_hook(connection_.get(), nullptr, nullptr);
    // Then closing the writer, the last connection, makes SQLite fold the WAL into the file.
    checkpointer_.reset();
}

bool SettingsDatabase::Prepared() const {
    return get_ && put_ && has_ && delete_ && deleteAll_;
}

int SettingsDatabase::GetInt(const std::string& key, int defaultValue) {
    return Get(key, kInt, defaultValue, [](sqlite3_stmt* row) { return sqlite3_column_int(row, 1); });
}

float SettingsDatabase::GetFloat(const std::string& key, float defaultValue) {
    return Get(key, kFloat, defaultValue, [](sqlite3_stmt* row) {
        // SQLite stores a NaN as NULL.
        if (sqlite3_column_type(row, 1) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
        return static_cast<float>(sqlite3_column_double(row, 1));
    });
}

std::string SettingsDatabase::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, kString, defaultValue, [](sqlite3_stmt* row) {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
        return text ? std::string(text, sqlite3_column_bytes(row, 1)) : std::string();
    });
}

void SettingsDatabase::SetInt(const std::string& key, int value) {
    Put(key, kInt, [value](sqlite3_stmt* row) { sqlite3_bind_int(row, 3, value); });
}

void SettingsDatabase::SetFloat(const std::string& key, float value) {
    Put(key, kFloat, [value](sqlite3_stmt* row) { sqlite3_bind_double(row, 3, value); });
}

void SettingsDatabase::SetString(const std::string& key, const std::string& value) {
    Put(key, kString, [&value](sqlite3_stmt* row) {
        sqlite3_bind_text(row, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    });
}

bool SettingsDatabase::HasKey(const std::string& key) {
    sqlite3_stmt* statement = has_.get();
    StatementUse use(statement);
    BindKey(statement, key);
    int result = sqlite3_step(statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) ReportFailure("look up", key);
    return result == SQLITE_ROW;
}

void SettingsDatabase::DeleteKey(const std::string& key) {
    BindKey(delete_.get(), key);
    Run(delete_.get(), "delete", key);
}

void SettingsDatabase::DeleteAll() {
    StatementUse use(deleteAll_.get());
    if (sqlite3_step(deleteAll_.get()) != SQLITE_DONE)
        Log::Error("Settings: cannot delete all keys in " + path_ + " (" + SqliteMessage(connection_.get()) +
                   ")");
}

void SettingsDatabase::Transaction(const std::function<void()>& writes) {
    if (transactionDepth_ > 0) return writes();
    if (!Execute("BEGIN IMMEDIATE")) {
        // Each write is then its own commit: better than dropping them.
        Log::Error("Settings: cannot start a transaction in " + path_ + " (" +
                   SqliteMessage(connection_.get()) + "); its writes are stored one by one");
        return writes();
    }
    failuresInTransaction_ = 0;
    ++transactionDepth_;
    try {
        writes();
    } catch (...) {
        --transactionDepth_;
        Execute("ROLLBACK");
        throw;
    }
    --transactionDepth_;
    if (failuresInTransaction_ > 0) {
        Execute("ROLLBACK");
        Log::Error("Settings: a transaction in " + path_ +
                   " was undone: " + std::to_string(failuresInTransaction_) + " of its writes failed");
    } else if (!Execute("COMMIT")) {
        Log::Error("Settings: cannot commit a transaction in " + path_ + " (" +
                   SqliteMessage(connection_.get()) + "); none of its writes are stored");
        Execute("ROLLBACK");
    }
}

bool SettingsDatabase::Execute(const char* sql) {
    return sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void SettingsDatabase::Save() {
    checkpointer_->CheckpointNow();
}

template <typename T, typename Read>
T SettingsDatabase::Get(const std::string& key, const char* type, const T& defaultValue, Read read) {
    sqlite3_stmt* statement = get_.get();
    StatementUse use(statement);
    BindKey(statement, key);
    int result = sqlite3_step(statement);
    if (result == SQLITE_ROW) {
        const char* stored = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        if (stored && std::strcmp(stored, type) == 0) return read(statement);
        return defaultValue;
    }
    if (result != SQLITE_DONE) ReportFailure("read", key);
    return defaultValue;
}

template <typename Bind>
void SettingsDatabase::Put(const std::string& key, const char* type, Bind bindValue) {
    sqlite3_stmt* statement = put_.get();
    BindKey(statement, key);
    sqlite3_bind_text(statement, 2, type, -1, SQLITE_STATIC);
    bindValue(statement);
    Run(statement, "write", key);
}

void SettingsDatabase::Run(sqlite3_stmt* statement, const char* action, const std::string& key) {
    StatementUse use(statement);
    if (sqlite3_step(statement) == SQLITE_DONE) return;
    if (transactionDepth_ > 0) ++failuresInTransaction_;
    ReportFailure(action, key);
}

void SettingsDatabase::ReportFailure(const char* action, const std::string& key) {
    Log::Error("Settings: cannot " + std::string(action) + " '" + key + "' in " + path_ + " (" +
               SqliteMessage(connection_.get()) + ")");
}

}  // namespace engine
