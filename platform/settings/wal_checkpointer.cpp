#include "platform/settings/wal_checkpointer.h"

#include "platform/core/log.h"

namespace engine {

WalCheckpointer::WalCheckpointer(const std::string& path) : path_(path) {
    // A connection that has read nothing does not know the file is in WAL mode, and its checkpoints
    // would silently do nothing.
    if (OpenSqliteConnection(path, SQLITE_OPEN_READWRITE, connection_) != SQLITE_OK ||
        sqlite3_exec(connection_.get(), "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) !=
            SQLITE_OK) {
        Log::Warning("Settings: no checkpoint connection to " + path + " (" +
                     SqliteMessage(connection_.get()) + "); its journal is folded in only when it closes");
        connection_.reset();
        return;
    }
    thread_ = std::thread([this] { Run(); });
}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

int WalCheckpointer::OnCommit(void* checkpointer, sqlite3*, const char*, int walPages) {
    if (walPages >= kThresholdPages) {
        auto* self = static_cast<WalCheckpointer*>(checkpointer);
        {
            std::lock_guard lock(self->mutex_);
            self->due_ = true;
        }
        self->wake_.notify_one();
    }
    return SQLITE_OK;
}

void WalCheckpointer::CheckpointNow() {
    Checkpoint(SQLITE_CHECKPOINT_TRUNCATE);
}

void WalCheckpointer::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return due_ || stopping_; });
        if (stopping_) return;
        due_ = false;
        lock.unlock();
        // PASSIVE takes no lock a writer needs: commits carry on while pages are copied.
        Checkpoint(SQLITE_CHECKPOINT_PASSIVE);
        lock.lock();
    }
}

void WalCheckpointer::Checkpoint(int mode) {
    if (!connection_) return;
    std::lock_guard lock(checkpointing_);
    int result = sqlite3_wal_checkpoint_v2(connection_.get(), nullptr, mode, nullptr, nullptr);
    // Busy means another process is checkpointing or reading an old snapshot: the next pass catches up.
    if (result != SQLITE_OK && result != SQLITE_BUSY)
        Log::Error("Settings: checkpoint of " + path_ + " failed (" + SqliteMessage(connection_.get()) + ")");
}

}  // namespace engine
