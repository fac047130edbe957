#pragma once
// The settings store: int, float and string values by key that survive between runs (progress,
// options, counters). The game reaches the installed store through Settings::Store(); a file store
// backs the real game and a memory store backs tests. Call it from the game thread.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>

namespace engine {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // A key stored with another type reads as the caller's default, as does a missing key.
    virtual int GetInt(const std::string& key, int defaultValue = 0) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") = 0;
    // A write replaces the key's value and its type.
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Runs `writes` as one transaction: the writes it makes are stored together or not at all (a
    // purchase's new stage and its spent coins). A crash or a kill before it returns keeps none of
    // them; an exception out of `writes` undoes them and propagates. Reads inside see the writes so
    // far. A transaction started inside another joins it and commits with the outer one.
    virtual void Transaction(const std::function<void()>& writes) = 0;
    // Writes are durable without it; call it at a moment that may take a few milliseconds (a level
    // load, quit) to let the store tidy up, e.g. fold its journal into the file.
    virtual void Save() {}
};

class MemorySettingsStore : public SettingsStore {
public:
    int GetInt(const std::string& key, int defaultValue = 0) override;
    float GetFloat(const std::string& key, float defaultValue = 0) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Transaction(const std::function<void()>& writes) override;

private:
    std::unordered_map<std::string, std::variant<int, float, std::string>> values_;
    int transactionDepth_ = 0;
};

// The file store, an SQLite database with a table of (key, type, value).
//
// Durability: each write is its own transaction, committed before the call returns, into a WAL
// journal with synchronous=NORMAL. A commit is then in the operating system's file cache, which
// outlives the process, so a crash or a kill of the game loses nothing already written. A power loss
// or an OS crash can lose the writes made since the last checkpoint (each checkpoint syncs the WAL
// and the file to disk) but cannot corrupt the file. FULL would sync every commit at about four times
// the cost per write; losing the last moments of progress to a power cut is the accepted trade.
//
// A Transaction commits all of its writes at once.
//
// No frame hitches: SQLite's automatic checkpoint would run inside a writing call every few hundred
// writes, so it is off. A background thread with its own connection checkpoints (PASSIVE, never
// blocking the writer) once the WAL has grown; Save() and closing checkpoint fully. The WAL starts
// over once a checkpoint has caught up with the last commit, which the pauses between a game's
// writes allow; a stream of back-to-back writes only grows it until the next pause or Save().
//
// Opening never fails: a file that is not a database, has a foreign schema or fails its integrity
// check is renamed to <file>.corrupt-<YYYYmmdd-HHMMSS> (with its -wal and -shm), a warning names both
// paths and a fresh file is used. A file the game may read but not write (its folder or the file
// read-only) is read into memory with a warning that this run's changes are not kept. If no file can
// be used, an error is logged and the values live in memory for this run. Failed writes are logged
// as errors, never thrown.
class SqliteSettingsStore final : public SettingsStore {
public:
    static std::unique_ptr<SqliteSettingsStore> Open(const std::string& path);
    explicit SqliteSettingsStore(const std::string& path);
    ~SqliteSettingsStore() override;

    int GetInt(const std::string& key, int defaultValue = 0) override;
    float GetFloat(const std::string& key, float defaultValue = 0) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Transaction(const std::function<void()>& writes) override;
    void Save() override;

    const std::string& Path() const { return path_; }
    // False when no file could be used and the values only live in memory.
    bool IsPersistent() const { return persistent_; }

private:
    static std::unique_ptr<SettingsStore> ReadOnly(const std::string& path, const std::string& unwritable);

    std::string path_;
    std::unique_ptr<SettingsStore> backend_;  // the database, or a memory store when there is none
    bool persistent_ = false;
};

// The store the game uses, one per process. Accessing it with none installed installs a memory store;
// Reset (also run by engine::StaticReset::ResetAll) closes the installed one.
class Settings {
public:
    static SettingsStore& Store();
    static void Install(std::unique_ptr<SettingsStore> store);
    static void Reset();
};

// $XDG_DATA_HOME/clockrun/settings.sqlite3, else ~/.local/share/clockrun/settings.sqlite3.
std::string DefaultSettingsPath();

}  // namespace engine
