#pragma once
// A disk that fills up, for settings tests: an SQLite VFS over the default one that counts the bytes
// of every file it opens and fails a write that would grow them past a quota with SQLITE_FULL, as
// a real full disk does. Installed as the default VFS for its lifetime (one at a time).
#include <cstdint>

namespace engine::settings_test {

class QuotaVfs {
public:
    explicit QuotaVfs(int64_t quotaBytes);
    ~QuotaVfs();
    QuotaVfs(const QuotaVfs&) = delete;
    QuotaVfs& operator=(const QuotaVfs&) = delete;

    void SetQuota(int64_t bytes);
    // The bytes of all open and closed files it has seen, as they stand now.
    int64_t Used() const;
    // Writes refused for lack of space so far.
    int refusedWrites() const;
};

}  // namespace engine::settings_test
