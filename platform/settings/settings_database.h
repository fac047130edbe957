#pragma once
// The settings table of an open database file, read and written through prepared statements kept
// for the connection's life, one autocommit transaction per write. A write that finds the disk full
// checkpoints and tries once more; one that still fails is kept in memory (reads see it) and stored
// before the next write. Internal to the settings store.
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <variant>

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
    // BEGIN IMMEDIATE ... COMMIT around the writes; rolled back when one of them fails.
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
    void Put(const std::string& key, Value value);
    // One write, retried once after a checkpoint when the disk is full; false (logged) if it failed.
    bool Write(const std::string& key, const Value& value);
    // Stores the values whose writes failed, oldest key order, until one fails again.
    void WriteUnsaved();
    // Steps a statement that returns no rows, logging an error if it fails.
    void Run(sqlite3_stmt* statement, const char* action, const std::string& key);
    bool Prepared() const;
    void ReportFailure(const char* action, const std::string& key);
    // Runs a statement without results outside the prepared set (BEGIN, COMMIT, ROLLBACK).
    bool Execute(const char* sql);

    std::string path_;
    SqliteConnection connection_;
    SqliteStatement get_, put_, has_, delete_, deleteAll_;
    int transactionDepth_ = 0;
    int failuresInTransaction_ = 0;
    std::unordered_set<std::string> warnedKeys_;     // keys whose unreadable value has been reported
    std::map<std::string, Value> unsaved_;           // written outside a transaction, not yet stored
    std::unique_ptr<WalCheckpointer> checkpointer_;  // declared last: stopped before the rest closes
};

}  // namespace engine
