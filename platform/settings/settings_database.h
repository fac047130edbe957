#pragma once
// The settings table of an open database file, read and written through prepared statements kept
// for the connection's life, one autocommit transaction per write. Internal to the settings store.
#include <memory>
#include <string>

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
    template <typename Bind>
    void Put(const std::string& key, const char* type, Bind bindValue);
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
    std::unique_ptr<WalCheckpointer> checkpointer_;  // declared last: stopped before the rest closes
};

}  // namespace engine
