#pragma once
// Keeps a settings file's WAL short without ever making a write wait. SQLite's automatic checkpoint
// runs inside the writing call, so it is off; this thread checkpoints instead, on its own connection,
// once the writer reports that the WAL has grown. Internal to the settings store.
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "platform/settings/sqlite_handles.h"

namespace engine {

class WalCheckpointer {
public:
    // A write of one small value appends a 4 KB page: a checkpoint every couple of hundred writes.
    static constexpr int kThresholdPages = 256;

    // Without a connection of its own (logged) it does nothing, and the file grows until closed.
    explicit WalCheckpointer(const std::string& path);
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Installed as the writer connection's WAL hook, which SQLite calls after every commit with the
    // WAL's length in pages. Wakes the thread; never waits for it.
    static int OnCommit(void* checkpointer, sqlite3* writer, const char* database, int walPages);

    // On the calling thread: waits for a background pass, then folds the whole WAL into the file and
    // truncates it. For moments that may take milliseconds.
    void CheckpointNow();

private:
    void Run();
    void Checkpoint(int mode);

    std::string path_;
    SqliteConnection connection_;
    std::mutex checkpointing_;  // one checkpoint at a time on connection_
    std::mutex mutex_;          // guards the fields below; never held during a checkpoint
    std::condition_variable wake_;
    bool due_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
