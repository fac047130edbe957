#include "platform/settings/settings_database.h"
#include "platform/settings/settings_store.h"

namespace engine {

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::Open(const std::string& path) {
    return std::make_unique<SqliteSettingsStore>(path);
}

SqliteSettingsStore::SqliteSettingsStore(const std::string& path) : path_(path) {
    backend_ = SettingsDatabase::Open(path);
    persistent_ = backend_ != nullptr;
    if (!persistent_) backend_ = std::make_unique<MemorySettingsStore>();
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
void SqliteSettingsStore::Transaction(const std::function<void()>& writes) {
    backend_->Transaction(writes);
}
void SqliteSettingsStore::Save() {
    backend_->Save();
}

}  // namespace engine
