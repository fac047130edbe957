#pragma once
// Reads one value of a settings row as the store wrote it: the type column says which reader
// applies, and a value no setter could have written (out of range, of another kind) reads as none.
// Internal to the settings store.
#include <sqlite3.h>

#include <optional>
#include <string>

namespace engine {

inline constexpr const char* kStoredInt = "int";
inline constexpr const char* kStoredFloat = "float";
inline constexpr const char* kStoredString = "string";

std::optional<int> StoredInt(sqlite3_stmt* row, int column);
std::optional<float> StoredFloat(sqlite3_stmt* row, int column);
std::optional<std::string> StoredString(sqlite3_stmt* row, int column);

}  // namespace engine
