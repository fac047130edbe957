#include "platform/settings/settings_database.h"

#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/log.h"
#include "platform/settings/settings_file.h"
#include "platform/settings/stored_value.h"

namespace engine {
namespace {

constexpr const char* kInt = kStoredInt;
constexpr const char* kFloat = kStoredFloat;
constexpr const char* kString = kStoredString;

// Resets a statement once a call is done with it: a statement left mid-read holds a read
// transaction open, and that would keep checkpoints from completing.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    // SQLite refuses to bind to a statement that has been stepped and not reset. Clearing the
    // bindings also drops pointers to the caller's strings, which may be gone after the call.
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement_;
};

// SQLITE_STATIC means SQLite keeps the pointer without copying, so the key must outlive the step.
// Parameter 1 is the key in each statement that takes one.
void BindKey(sqlite3_stmt* statement, const std::string& key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

}  // namespace

std::unique_ptr<SettingsDatabase> SettingsDatabase::Open(const std::string& path) {
    SqliteConnection connection = OpenSettingsFile(path);
    if (!connection) return nullptr;
    auto database = std::make_unique<SettingsDatabase>(path, std::move(connection));
    // The constructor cannot return a failure, so a database with a missing statement is dropped
    // here after it has logged why.
    if (!database->Prepared()) return nullptr;
    return database;
}

SettingsDatabase::SettingsDatabase(std::string path, SqliteConnection connection) : path_(std::move(path)) {
    if (std::string error; !Attach(std::move(connection), error))
        Log::Error("Settings: cannot use " + path_ + " (" + error +
                   "); settings are kept in memory for this run");
}

bool SettingsDatabase::Attach(SqliteConnection connection, std::string& error) {
    if (connection_) sqlite3_wal_hook(connection_.get(), nullptr, nullptr);
    checkpointer_.reset();
    get_.reset();
    put_.reset();
    has_.reset();
    delete_.reset();
    deleteAll_.reset();
    connection_ = std::move(connection);
    sqlite3* c = connection_.get();
    get_ = Prepare(c, "SELECT type, value FROM settings WHERE key = ?1", error);
    put_ = Prepare(c, "INSERT OR REPLACE INTO settings(key, type, value) VALUES (?1, ?2, ?3)", error);
    has_ = Prepare(c, "SELECT 1 FROM settings WHERE key = ?1", error);
    delete_ = Prepare(c, "DELETE FROM settings WHERE key = ?1", error);
    deleteAll_ = Prepare(c, "DELETE FROM settings", error);
    if (!Prepared()) return false;
    checkpointer_ = std::make_unique<WalCheckpointer>(path_);
    // Replaces SQLite's automatic-checkpoint hook (already off): the background thread checkpoints.
    sqlite3_wal_hook(c, &WalCheckpointer::OnCommit, checkpointer_.get());
    return true;
}

// The open connection still reads and writes a file that was deleted (with its folder, say), and
// every write would seem to succeed until the game closes and takes the progress with it. So the
// file is made again from the open one before the next write is stored.
void SettingsDatabase::KeepFileAtItsPath() {
    if (access(path_.c_str(), F_OK) == 0 || (errno != ENOENT && errno != ENOTDIR)) return;
    std::string error;
    if (WriteFileAgain(error)) {
        fileLostReported_ = false;
        Log::Warning("Settings: " + path_ + " was deleted while the game ran; wrote the settings to it again");
        return;
    }
    if (std::exchange(fileLostReported_, true)) return;
    Log::Error("Settings: " + path_ + " was deleted while the game ran and cannot be written again (" +
               error + "); nothing this run changes will be kept");
}

bool SettingsDatabase::WriteFileAgain(std::string& error) {
    if (error = PrepareToWrite(path_); !error.empty()) return false;
    // A copy that fails half way must not stand at the path: it would pass for the file, so no
    // later write would try again, and the next start would set it aside as damaged.
    const auto removePartial = [this] {
        std::error_code ignored;
        for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(path_ + suffix, ignored);
    };
    {
        SqliteConnection copy;
        int result = OpenSqliteConnection(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, copy);
        sqlite3_backup* backup =
            result == SQLITE_OK ? sqlite3_backup_init(copy.get(), "main", connection_.get(), "main") : nullptr;
        if (!backup) {
            error = SqliteMessage(copy.get());
            copy.reset();
            removePartial();
            return false;
        }
        sqlite3_backup_step(backup, -1);
        if ((result = sqlite3_backup_finish(backup)) != SQLITE_OK) {
            error = sqlite3_errstr(result);
            copy.reset();
            removePartial();
            return false;
        }
    }
    SqliteConnection written = OpenSettingsFile(path_);
    if (!written) {
        error = "the copy cannot be opened";
        return false;
    }
    return Attach(std::move(written), error);
}

SettingsDatabase::~SettingsDatabase() {
    if (checkpointer_) StoreUnsaved();
    sqlite3_wal_hook(connection_.get(), nullptr, nullptr);
    // Then closing the writer, the last connection, makes SQLite fold the WAL into the file.
    checkpointer_.reset();
}

bool SettingsDatabase::Prepared() const {
    return get_ && put_ && has_ && delete_ && deleteAll_;
}

// What a stored value is, for the warning when it is not what the key's reader expects.
static std::string Described(sqlite3_stmt* row) {
    switch (sqlite3_column_type(row, 1)) {
        case SQLITE_INTEGER:
            return "the integer " + std::to_string(sqlite3_column_int64(row, 1));
        case SQLITE_FLOAT: {
            char number[32];
            std::snprintf(number, sizeof number, "%g", sqlite3_column_double(row, 1));
            return std::string("the number ") + number;
        }
        case SQLITE_TEXT:
            return "text";
        case SQLITE_BLOB:
            return "a blob";
        default:
            return "NULL";
    }
}

int SettingsDatabase::GetInt(const std::string& key, int defaultValue) {
    return Get(key, kInt, defaultValue, [](sqlite3_stmt* row) { return StoredInt(row, 1); });
}

float SettingsDatabase::GetFloat(const std::string& key, float defaultValue) {
    return Get(key, kFloat, defaultValue, [](sqlite3_stmt* row) { return StoredFloat(row, 1); });
}

std::string SettingsDatabase::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, kString, defaultValue, [](sqlite3_stmt* row) { return StoredString(row, 1); });
}

void SettingsDatabase::SetInt(const std::string& key, int value) {
    Change(key, Value{kInt, value});
}

void SettingsDatabase::SetFloat(const std::string& key, float value) {
    Change(key, Value{kFloat, value});
}

void SettingsDatabase::SetString(const std::string& key, const std::string& value) {
    Change(key, Value{kString, value});
}

bool SettingsDatabase::HasKey(const std::string& key) {
    if (auto unsaved = unsaved_.find(key); unsaved != unsaved_.end()) return unsaved->second.has_value();
    sqlite3_stmt* statement = has_.get();
    StatementUse use(statement);
    BindKey(statement, key);
    int result = sqlite3_step(statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) ReportFailure("look up", key);
    return result == SQLITE_ROW;
}

void SettingsDatabase::DeleteKey(const std::string& key) {
    Change(key, std::nullopt);
}

void SettingsDatabase::DeleteAll() {
    if (transactionDepth_ > 0) {
        // Undone with the rest if the transaction is: a deletion of each key stored so far.
        for (const std::string& key : StoredKeys()) unsaved_.try_emplace(key, std::nullopt);
        for (auto& [key, change] : unsaved_) change.reset();
        return;
    }
    unsaved_.clear();
    StatementUse use(deleteAll_.get());
    if (sqlite3_step(deleteAll_.get()) != SQLITE_DONE)
        Log::Error("Settings: cannot delete all keys in " + path_ + " (" + SqliteMessage(connection_.get()) +
                   ")");
}

std::vector<std::string> SettingsDatabase::StoredKeys() {
    std::vector<std::string> keys;
    sqlite3_exec(
        connection_.get(), "SELECT key FROM settings",
        [](void* out, int, char** values, char**) {
            if (values[0]) static_cast<std::vector<std::string>*>(out)->emplace_back(values[0]);
            return 0;
        },
        &keys, nullptr);
    return keys;
}

void SettingsDatabase::Transaction(const std::function<void()>& writes) {
    if (transactionDepth_ > 0) return writes();
    // The writes collect with the unsaved ones and are committed together when `writes` returns.
    const Changes before = unsaved_;
    ++transactionDepth_;
    try {
        writes();
    } catch (...) {
        --transactionDepth_;
        unsaved_ = before;
        throw;
    }
    --transactionDepth_;
    StoreUnsaved();
}

bool SettingsDatabase::Execute(const char* sql) {
    return sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void SettingsDatabase::Save() {
    StoreUnsaved();
    KeepFileAtItsPath();
    checkpointer_->CheckpointNow();
}

template <typename T, typename Read>
T SettingsDatabase::Get(const std::string& key, const char* type, const T& defaultValue, Read read) {
    if (auto unsaved = unsaved_.find(key); unsaved != unsaved_.end()) {
        const T* value = unsaved->second ? std::get_if<T>(&unsaved->second->value) : nullptr;
        return value ? *value : defaultValue;
    }
    sqlite3_stmt* statement = get_.get();
    StatementUse use(statement);
    BindKey(statement, key);
    int result = sqlite3_step(statement);
    if (result == SQLITE_ROW) {
        const char* stored = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // A key stored with another type reads as the default, quietly: callers may ask so.
        if (!stored || std::strcmp(stored, type) != 0) return defaultValue;
        if (std::optional<T> value = read(statement)) return *value;
        // Once per key: a reader asked every frame would flood the log.
        if (warnedKeys_.insert(key).second)
            Log::Warning("Settings: '" + key + "' in " + path_ + " holds " + Described(statement) +
                         " where " +
                         (type == kInt     ? "an int"
                          : type == kFloat ? "a float"
                                           : "a string") +
                         " is expected; reading the default instead");
        return defaultValue;
    }
    if (result != SQLITE_DONE) ReportFailure("read", key);
    return defaultValue;
}

void SettingsDatabase::Change(const std::string& key, std::optional<Value> change) {
    // Writing what is stored already writes nothing: a session that changes no setting (a counter
    // saved again at quit) leaves the file alone, with no journal to fold in or sync at exit.
    if (transactionDepth_ == 0 && !unsaved_.contains(key) && Holds(key, change)) return;
    unsaved_.insert_or_assign(key, std::move(change));
    if (transactionDepth_ == 0) StoreUnsaved();
}

bool SettingsDatabase::Holds(const std::string& key, const std::optional<Value>& change) {
    sqlite3_stmt* statement = get_.get();
    StatementUse use(statement);
    BindKey(statement, key);
    if (sqlite3_step(statement) != SQLITE_ROW) return !change;
    const char* stored = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    if (!change || !stored || std::strcmp(stored, change->type) != 0) return false;
    const int column = sqlite3_column_type(statement, 1);
    if (const int* i = std::get_if<int>(&change->value))
        return column == SQLITE_INTEGER && sqlite3_column_int64(statement, 1) == *i;
    // Bit for bit: -0 is not 0 to a reader that asks for its sign.
    if (const float* f = std::get_if<float>(&change->value))
        return (column == SQLITE_FLOAT || column == SQLITE_INTEGER) &&
               std::bit_cast<uint32_t>(static_cast<float>(sqlite3_column_double(statement, 1))) ==
                   std::bit_cast<uint32_t>(*f);
    const std::string& text = std::get<std::string>(change->value);
    return column == SQLITE_TEXT && static_cast<size_t>(sqlite3_column_bytes(statement, 1)) == text.size() &&
           std::memcmp(sqlite3_column_text(statement, 1), text.data(), text.size()) == 0;
}

void SettingsDatabase::StoreUnsaved() {
    if (unsaved_.empty()) return;
    KeepFileAtItsPath();
    int result = Commit();
    if ((result & 0xff) == SQLITE_FULL) {
        // The journal only starts over once a checkpoint has caught up, and the background one is
        // woken by commits that succeed: on a nearly full disk none would, so checkpoint now.
        checkpointer_->CheckpointNow();
        result = Commit();
    }
    if (result == SQLITE_OK) {
        unsaved_.clear();
        return;
    }
    std::string keys;
    for (const auto& entry : unsaved_) keys += (keys.empty() ? "'" : ", '") + entry.first + "'";
    Log::Error("Settings: cannot write " + keys + " in " + path_ + " (" + sqlite3_errstr(result) +
               "); kept in memory and stored with the next write");
}

int SettingsDatabase::Commit() {
    // One change is a transaction of its own; several are wrapped in one.
    const bool wrapped = unsaved_.size() > 1;
    if (wrapped && !Execute("BEGIN IMMEDIATE")) return sqlite3_extended_errcode(connection_.get());
    int result = SQLITE_OK;
    for (const auto& [key, change] : unsaved_) {
        result = change ? Write(key, *change) : Delete(key);
        if (result != SQLITE_OK) break;
    }
    if (wrapped) {
        if (result == SQLITE_OK && !Execute("COMMIT")) result = sqlite3_extended_errcode(connection_.get());
        if (result != SQLITE_OK) Execute("ROLLBACK");
    }
    return result;
}

int SettingsDatabase::Write(const std::string& key, const Value& value) {
    sqlite3_stmt* statement = put_.get();
    StatementUse use(statement);
    BindKey(statement, key);
    sqlite3_bind_text(statement, 2, value.type, -1, SQLITE_STATIC);
    if (const int* i = std::get_if<int>(&value.value))
        sqlite3_bind_int(statement, 3, *i);
    else if (const float* f = std::get_if<float>(&value.value))
        sqlite3_bind_double(statement, 3, *f);
    else {
        const std::string& text = std::get<std::string>(value.value);
        sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    const int result = sqlite3_step(statement);
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

int SettingsDatabase::Delete(const std::string& key) {
    sqlite3_stmt* statement = delete_.get();
    StatementUse use(statement);
    BindKey(statement, key);
    const int result = sqlite3_step(statement);
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

void SettingsDatabase::ReportFailure(const char* action, const std::string& key) {
    Log::Error("Settings: cannot " + std::string(action) + " '" + key + "' in " + path_ + " (" +
               SqliteMessage(connection_.get()) + ")");
}

}  // namespace engine
