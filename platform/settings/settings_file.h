#pragma once
// Opens the settings database file ready for the store: schema in place, WAL journal, automatic
// checkpoints off. A corrupt file is set aside for a fresh one. Internal to the settings store.
#include "platform/settings/sqlite_handles.h"

#include <string>

namespace engine {

// Null, with an error logged, when no file can be used at this path.
SqliteConnection OpenSettingsFile(const std::string& path);

// Where a corrupt file at `path` is moved: <path>.corrupt-<YYYYmmdd-HHMMSS>, made unique.
std::string SetAsidePath(const std::string& path);

}  // namespace engine
