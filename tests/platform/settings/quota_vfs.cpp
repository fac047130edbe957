/*
 * Puts a byte quota in front of SQLite's default VFS. The constructor registers a VFS whose Open
 * pairs each SQLite file handle with one of the real VFS, and from then on nearly every call is
 * passed straight to the real file. Only growth is policed: Write charges new bytes against the
 * quota, while Truncate and Delete give bytes back. The counts live in one global Disk under a
 * mutex, so a QuotaVfs has to exist before the first connection is opened and outlive the last
 * one.
 */
#include "tests/platform/settings/quota_vfs.h"

#include <sqlite3.h>

#include <map>
#include <mutex>
#include <string>

namespace engine::settings_test {
namespace {

// Shared by the writer's and the checkpointer's connections, which run on two threads.
struct Disk {
    std::mutex mutex;
    // Keyed by the name passed to Open, so two handles on one file share an entry. Closing leaves
    // the entry in place, since a closed file still takes up room; Delete removes it.
    std::map<std::string, int64_t> sizes;
    int64_t quota = 0;
    int refused = 0;
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs vfs{};

    // Takes no lock itself: the caller must hold the mutex, which is not recursive, and Write
    // already holds it when it calls this.
    int64_t Used() {
        int64_t used = 0;
        for (const auto& [name, size] : sizes) used += size;
        return used;
    }
};
// The VFS callbacks are plain functions, so they reach their state through this pointer. It is
// null outside the lifetime of a QuotaVfs.
Disk* g_disk = nullptr;

// SQLite allocates this memory and sees it as an sqlite3_file, so base must stay the first member
// for the casts below to hold.
struct File {
    sqlite3_file base;
    sqlite3_file* real;  // the default VFS's file, placed right after this struct
    std::string* name;   // null for temporary files, which are not counted
};

sqlite3_file* Real(sqlite3_file* f) {
    return reinterpret_cast<File*>(f)->real;
}

// The handle owns its name and frees it here; for a temporary file the pointer is null and the
// delete does nothing.
int Close(sqlite3_file* f) {
    File* file = reinterpret_cast<File*>(f);
    int result = file->real->pMethods ? file->real->pMethods->xClose(file->real) : SQLITE_OK;
    delete file->name;
    return result;
}
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return Real(f)->pMethods->xRead(Real(f), buffer, amount, offset);
}
// Charges only the part that lies past the known end of the file. With size 4096, a write of 4096
// bytes at offset 4096 ends at 8192 and needs 4096 more; if that takes the total over the quota,
// it is refused before the real file is touched. Rewriting bytes 0 to 4096 adds nothing, so it
// passes even with a quota of 0, which is what lets a checkpoint overwrite existing pages on a
// full disk.
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    File* file = reinterpret_cast<File*>(f);
    if (file->name) {
        std::lock_guard lock(g_disk->mutex);
        int64_t& size = g_disk->sizes[*file->name];
        const int64_t end = offset + amount;
        if (end > size) {
            if (g_disk->Used() + (end - size) > g_disk->quota) {
                ++g_disk->refused;
                return SQLITE_FULL;
            }
            size = end;
        }
    }
    return file->real->pMethods->xWrite(file->real, buffer, amount, offset);
}
// The count follows only once the real truncation has succeeded, and it only ever goes down here:
// a size at or above the known one leaves it alone.
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    File* file = reinterpret_cast<File*>(f);
    int result = file->real->pMethods->xTruncate(file->real, size);
    if (result == SQLITE_OK && file->name) {
        std::lock_guard lock(g_disk->mutex);
        int64_t& known = g_disk->sizes[*file->name];
        if (size < known) known = size;
    }
    return result;
}
int Sync(sqlite3_file* f, int flags) {
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}

// Version 2: no memory-mapped reads, whose pages would bypass the count.
const sqlite3_io_methods kMethods = {2,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     nullptr,
                                     nullptr};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = reinterpret_cast<File*>(f);
    // SQLite calls xClose only on a handle whose pMethods is set, so this stays null until the
    // real open has succeeded.
    file->base.pMethods = nullptr;
    // The real VFS's handle sits in the extra bytes that the constructor reserves through
    // szOsFile.
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->name = nullptr;
    int result = g_disk->real->xOpen(g_disk->real, name, file->real, flags, outFlags);
    if (result != SQLITE_OK) return result;
    if (name) {
        file->name = new std::string(name);
        // A file that already has content is counted at its present size from the moment it is
        // opened.
        sqlite3_int64 size = 0;
        file->real->pMethods->xFileSize(file->real, &size);
        std::lock_guard lock(g_disk->mutex);
        g_disk->sizes[name] = size;
    }
    file->base.pMethods = &kMethods;
    return SQLITE_OK;
}
// Deleting a file frees its whole share of the quota; erasing a name that was never counted does
// nothing.
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    {
        std::lock_guard lock(g_disk->mutex);
        g_disk->sizes.erase(name);
    }
    return g_disk->real->xDelete(g_disk->real, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return g_disk->real->xAccess(g_disk->real, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return g_disk->real->xFullPathname(g_disk->real, name, size, out);
}
int Randomness(sqlite3_vfs*, int size, char* out) {
    return g_disk->real->xRandomness(g_disk->real, size, out);
}
int Sleep(sqlite3_vfs*, int microseconds) {
    return g_disk->real->xSleep(g_disk->real, microseconds);
}
int CurrentTime(sqlite3_vfs*, double* out) {
    return g_disk->real->xCurrentTime(g_disk->real, out);
}
int GetLastError(sqlite3_vfs*, int size, char* out) {
    return g_disk->real->xGetLastError ? g_disk->real->xGetLastError(g_disk->real, size, out) : 0;
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return g_disk->real->xCurrentTimeInt64(g_disk->real, out);
}

}  // namespace

QuotaVfs::QuotaVfs(int64_t quotaBytes) {
    g_disk = new Disk;
    g_disk->quota = quotaBytes;
    // Looked up before the registration below; afterwards the default would be this VFS itself,
    // and each call would forward to itself.
    g_disk->real = sqlite3_vfs_find(nullptr);
    sqlite3_vfs& vfs = g_disk->vfs;
    vfs.iVersion = 2;
    // SQLite allocates this many bytes per handle: the wrapper followed by the real VFS's own file
    // struct.
    vfs.szOsFile = static_cast<int>(sizeof(File)) + g_disk->real->szOsFile;
    vfs.mxPathname = g_disk->real->mxPathname;
    vfs.zName = "clockrun-quota";
    vfs.xOpen = Open;
    vfs.xDelete = Delete;
    vfs.xAccess = Access;
    vfs.xFullPathname = FullPathname;
    vfs.xRandomness = Randomness;
    vfs.xSleep = Sleep;
    vfs.xCurrentTime = CurrentTime;
    vfs.xGetLastError = GetLastError;
    vfs.xCurrentTimeInt64 = CurrentTimeInt64;
    // The 1 makes it the default, so connections that name no VFS go through it.
    sqlite3_vfs_register(&vfs, 1);
}

QuotaVfs::~QuotaVfs() {
    // SQLite keeps the pointer it was given, so the VFS is unregistered before the memory holding
    // it is freed.
    sqlite3_vfs_unregister(&g_disk->vfs);
    delete g_disk;
    g_disk = nullptr;
}

// A quota below what is already used takes nothing away; it only refuses further growth until
// space is freed or the quota is raised.
void QuotaVfs::SetQuota(int64_t bytes) {
    std::lock_guard lock(g_disk->mutex);
    g_disk->quota = bytes;
}

int64_t QuotaVfs::Used() const {
    std::lock_guard lock(g_disk->mutex);
    return g_disk->Used();
}

int QuotaVfs::refusedWrites() const {
    std::lock_guard lock(g_disk->mutex);
    return g_disk->refused;
}

}  // namespace engine::settings_test
