#pragma once
// What the store tests share: headless bot runs of the clockrun executable on a save folder of
// their own, and raw access to the settings file they leave (to tamper with it and to read it back
// exactly as stored).
#include <sqlite3.h>

#include <map>
#include <string>
#include <variant>

namespace store_testing {

// A temporary save folder, removed afterwards.
class SaveFolder {
public:
    SaveFolder();
    ~SaveFolder();
    const std::string& dir() const { return dir_; }
    std::string store() const { return dir_ + "/settings.sqlite3"; }

private:
    std::string dir_;
};

// The exit code of `clockrun --headless --autoplay --levels N --seed 1` on the folder; the console
// output goes to `console` when given.
int PlayLevels(const SaveFolder& folder, int levels, std::string* console = nullptr);

// A stored value as SQLite holds it: NULL, an integer, a real, text or a blob.
struct Blob {
    std::string bytes;
    bool operator==(const Blob&) const = default;
};
using RawValue = std::variant<std::monostate, int64_t, double, std::string, Blob>;
struct RawRow {
    std::string type;
    RawValue value;
};

// Every row of the settings table; empty when the file cannot be read.
std::map<std::string, RawRow> ReadRows(const std::string& store);
// Replaces (or adds) one row, past the store's typed setters.
void WriteRow(const std::string& store, const std::string& key, const RawRow& row);
// PRAGMA integrity_check's first line.
std::string IntegrityCheck(const std::string& store);

}  // namespace store_testing
