#pragma once
// The settings table of an open database file, read and written through prepared statements kept
// for the connection's life. Changes wait in memory only while a transaction is open, or when they
// could not be stored: each write commits them all at once. A commit that finds the disk full
// checkpoints and tries once more; changes that still fail stay in memory (reads see them) and are
// stored together by the next write. A file deleted while it is open is written again from the open
// connection before the next write. Internal to the settings store.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <variant>
#include <vector>

#include "platform/settings/settings_store.h"
#include "platform/settings/sqlite_handles.h"
#include "platform/settings/wal_checkpointer.h"

namespace engine {

class SettingsDatabase final : public SettingsStore {
public:
    // Null, with an error logged, when no file can be used at this path.
    static std::unique_ptr<SettingsDatabase> Open(const std::string& path);
    ~SettingsDatabase() override;

    int GetInt(const std::string& key, int defaultValue) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    // The writes (deletions included) are kept in memory until `writes` returns, then committed
    // together; an exception drops them.
    void Transaction(const std::function<void()>& writes) override;
    void Save() override;

    // Public for make_unique; use Open.
    SettingsDatabase(std::string path, SqliteConnection connection);

private:
    template <typename T, typename Read>
    T Get(const std::string& key, const char* type, const T& defaultValue, Read read);
    struct Value {
        const char* type;
        std::variant<int, float, std::string> value;
    };
    // A key's value, or its deletion where empty.
    using Changes = std::map<std::string, std::optional<Value>>;
    void Change(const std::string& key, std::optional<Value> change);
    // Whether the file already holds `change` for the key (or, for a deletion, no value).
    bool Holds(const std::string& key, const std::optional<Value>& change);
    // Commits the unsaved changes, once more after a checkpoint when the disk is full; they are
    // cleared once stored, else kept and logged.
    void StoreUnsaved();
    // The unsaved changes in one commit (rolled back on a failure); SQLITE_OK or the failure's code.
    int Commit();
    int Write(const std::string& key, const Value& value);
    int Delete(const std::string& key);
    std::vector<std::string> StoredKeys();
    bool Prepared() const;
    void ReportFailure(const char* action, const std::string& key);
    // Takes over a connection to the file at path_: its statements and its checkpointer. False,
    // with the reason, when the statements do not compile.
    bool Attach(SqliteConnection connection, std::string& error);
    // A file deleted under the open connection is written again at its path, or reported once.
    void KeepFileAtItsPath();
    bool WriteFileAgain(std::string& error);
    // Runs a statement without results outside the prepared set (BEGIN, COMMIT, ROLLBACK).
    bool Execute(const char* sql);

    std::string path_;
    SqliteConnection connection_;
    SqliteStatement get_, put_, has_, delete_, deleteAll_;
    int transactionDepth_ = 0;
    bool fileLostReported_ = false;                  // the file is gone and cannot be written again
    std::unordered_set<std::string> warnedKeys_;     // keys whose unreadable value has been reported
    Changes unsaved_;                                // made in the open transaction, or not stored yet
    std::unique_ptr<WalCheckpointer> checkpointer_;  // declared last: stopped before the rest closes
};

}  // namespace engine
