#pragma once
// A fresh file settings store in its own temporary folder, removed afterwards, for the settings
// benchmarks. TMPDIR picks the disk.
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/settings/settings_store.h"

class TempStore {
public:
    TempStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "clockrun-bench-XXXXXX").string();
        folder_ = mkdtemp(pattern.data()) ? pattern : ".";
        store_ = engine::SqliteSettingsStore::Open(folder_ + "/settings.sqlite3");
    }
    ~TempStore() {
        store_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;
    engine::SettingsStore& Store() { return *store_; }

private:
    std::string folder_;
    std::unique_ptr<engine::SqliteSettingsStore> store_;
};
