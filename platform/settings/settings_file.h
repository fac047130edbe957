#pragma once
// Opens the settings database file ready for the store: schema in place, WAL journal, automatic
// checkpoints off. A corrupt file is set aside for a fresh one. Internal to the settings store.
#include "platform/settings/settings_store.h"
#include "platform/settings/sqlite_handles.h"

#include <string>

namespace engine {

// Makes the folder for a settings file at `path` if it is missing. Returns why the file cannot be
// written there (the folder cannot be made, it or the file is read-only), or "" when it can.
std::string PrepareToWrite(const std::string& path);

// Null, with an error logged, when no file can be used at this path. The caller has made sure the
// file can be written there (PrepareToWrite).
SqliteConnection OpenSettingsFile(const std::string& path);

// Every value of the settings file at `path` into `into`, writing nothing (not even a journal):
// for a file the game may read but not write. False, with SQLite's reason, when it cannot be read.
bool ReadSettingsFile(const std::string& path, MemorySettingsStore& into, std::string& error);

// Where a corrupt file at `path` is moved: <path>.corrupt-<YYYYmmdd-HHMMSS>, made unique.
std::string SetAsidePath(const std::string& path);

}  // namespace engine
