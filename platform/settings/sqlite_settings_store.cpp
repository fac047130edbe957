/*
 * Settles on one backend during construction, then forwards reads, writes, transactions and saves
 * to it. An unwritable path goes to ReadOnly, which fills a memory store from the file if it can;
 * a writable one goes to SettingsDatabase, and if that yields null an empty memory store steps in.
 * Each route leaves backend_ non-null, which is why the forwarding methods call through it
 * unchecked.
 */
#include <filesystem>

#include "platform/core/log.h"
#include "platform/settings/settings_database.h"
#include "platform/settings/settings_file.h"
#include "platform/settings/settings_store.h"

namespace engine {

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::Open(const std::string& path) {
    return std::make_unique<SqliteSettingsStore>(path);
}

SqliteSettingsStore::SqliteSettingsStore(const std::string& path) : path_(path) {
    // Returning early leaves persistent_ false even when ReadOnly did load saved values: they can
    // be read, but changes to them last only for this run.
    if (const std::string unwritable = PrepareToWrite(path); !unwritable.empty()) {
        backend_ = ReadOnly(path, unwritable);
        return;
    }
    backend_ = SettingsDatabase::Open(path);
    // Must be set before the fallback below fills backend_, or a memory store would count as
    // persistent.
    persistent_ = backend_ != nullptr;
    if (!persistent_) backend_ = std::make_unique<MemorySettingsStore>();
}

// A save the game may read but not write still holds the player's progress: play on from it, in
// memory, and say once that this run's changes are not kept.
std::unique_ptr<SettingsStore> SqliteSettingsStore::ReadOnly(const std::string& path,
                                                             const std::string& unwritable) {
    auto memory = std::make_unique<MemorySettingsStore>();
    // Passing an error_code keeps a failed lookup from throwing; exists then returns false, so the
    // path is treated as a missing file.
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) {
        Log::Error("Settings: " + unwritable + "; settings are kept in memory for this run");
    } else if (std::string error; ReadSettingsFile(path, *memory, error)) {
        Log::Warning("Settings: " + unwritable + "; playing on from the settings saved in " + path +
                     ", but nothing this run changes will be kept");
    } else {
        Log::Error("Settings: " + unwritable + " and it cannot be read (" + error +
                   "); settings are kept in memory for this run");
    }
    return memory;
}

SqliteSettingsStore::~SqliteSettingsStore() = default;

int SqliteSettingsStore::GetInt(const std::string& key, int defaultValue) {
    return backend_->GetInt(key, defaultValue);
}

float SqliteSettingsStore::GetFloat(const std::string& key, float defaultValue) {
    return backend_->GetFloat(key, defaultValue);
}

std::string SqliteSettingsStore::GetString(const std::string& key, const std::string& defaultValue) {
    return backend_->GetString(key, defaultValue);
}

void SqliteSettingsStore::SetInt(const std::string& key, int value) {
    backend_->SetInt(key, value);
}
void SqliteSettingsStore::SetFloat(const std::string& key, float value) {
    backend_->SetFloat(key, value);
}
void SqliteSettingsStore::SetString(const std::string& key, const std::string& value) {
    backend_->SetString(key, value);
}
bool SqliteSettingsStore::HasKey(const std::string& key) {
    return backend_->HasKey(key);
}
void SqliteSettingsStore::DeleteKey(const std::string& key) {
    backend_->DeleteKey(key);
}
void SqliteSettingsStore::DeleteAll() {
    backend_->DeleteAll();
}
// Setters called on this store inside writes reach the same backend_, so they fall within the
// transaction it has open.
void SqliteSettingsStore::Transaction(const std::function<void()>& writes) {
    backend_->Transaction(writes);
}
void SqliteSettingsStore::Save() {
    backend_->Save();
}

}  // namespace engine
