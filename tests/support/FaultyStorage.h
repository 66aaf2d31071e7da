#pragma once
// Storage that refuses writes, for the database layer: while a FaultyStorage is alive, SQLite's
// files go through a file system layer of ours that can fail every write as a full disk does,
// or refuse to create files as a read-only folder does (tests run as root, so a real read-only
// folder would not refuse anything). Header only; needs the game library's SQLite.
#include <sqlite3.h>

#include <atomic>
#include <cstring>

namespace testsupport {

class FaultyStorage {
  public:
    // Unreadable: every read fails as a failing disk's does (the file is there, not damaged).
    // SyncFails: writes go through but no sync does, so a transaction fails only at its commit.
    enum class Mode { Healthy, Full, ReadOnly, Unreadable, SyncFails };

    explicit FaultyStorage(Mode mode = Mode::Full) {
        Install();
        Set(mode);
    }
    ~FaultyStorage() { Set(Mode::Healthy); }
    FaultyStorage(const FaultyStorage&) = delete;
    FaultyStorage& operator=(const FaultyStorage&) = delete;

    static void Set(Mode mode) { ModeRef().store(mode); }
    // Writes refused since the process started.
    static int Refused() { return RefusedRef().load(); }

  private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };

    static std::atomic<Mode>& ModeRef() {
        static std::atomic<Mode> mode{Mode::Healthy};
        return mode;
    }
    static std::atomic<int>& RefusedRef() {
        static std::atomic<int> n{0};
        return n;
    }
    static sqlite3_vfs*& Real() {
        static sqlite3_vfs* real = nullptr;
        return real;
    }
    static sqlite3_io_methods& Methods() {
        static sqlite3_io_methods m{};
        return m;
    }
    static sqlite3_file* R(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
    static int Refuse() {
        RefusedRef().fetch_add(1);
        return ModeRef().load() == Mode::Full ? SQLITE_FULL : SQLITE_READONLY;
    }

    static int Close(sqlite3_file* f) {
        sqlite3_file* r = R(f);
        const int rc = r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
        return rc;
    }
    static int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 o) {
        if (ModeRef().load() == Mode::Unreadable) return SQLITE_IOERR_READ;
        return R(f)->pMethods->xRead(R(f), p, n, o);
    }
    static int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
        if (ModeRef().load() == Mode::Full || ModeRef().load() == Mode::ReadOnly) return Refuse();
        return R(f)->pMethods->xWrite(R(f), p, n, o);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
        if (ModeRef().load() == Mode::Full || ModeRef().load() == Mode::ReadOnly) return Refuse();
        return R(f)->pMethods->xTruncate(R(f), size);
    }
    static int Sync(sqlite3_file* f, int flags) {
        if (ModeRef().load() == Mode::SyncFails) {
            RefusedRef().fetch_add(1);
            return SQLITE_IOERR_FSYNC;
        }
        return R(f)->pMethods->xSync(R(f), flags);
    }
    static int FileSize(sqlite3_file* f, sqlite3_int64* s) {
        return R(f)->pMethods->xFileSize(R(f), s);
    }
    static int Lock(sqlite3_file* f, int l) { return R(f)->pMethods->xLock(R(f), l); }
    static int Unlock(sqlite3_file* f, int l) { return R(f)->pMethods->xUnlock(R(f), l); }
    static int CheckReserved(sqlite3_file* f, int* out) {
        return R(f)->pMethods->xCheckReservedLock(R(f), out);
    }
    static int FileControl(sqlite3_file* f, int op, void* arg) {
        return R(f)->pMethods->xFileControl(R(f), op, arg);
    }
    static int SectorSize(sqlite3_file* f) { return R(f)->pMethods->xSectorSize(R(f)); }
    static int Device(sqlite3_file* f) { return R(f)->pMethods->xDeviceCharacteristics(R(f)); }

    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* out) {
        File* file = reinterpret_cast<File*>(f);
        file->base.pMethods = nullptr;
        file->real = reinterpret_cast<sqlite3_file*>(file + 1);
        // A read-only folder lets the game open its file but not create the journal beside it.
        if (ModeRef().load() == Mode::ReadOnly && (flags & SQLITE_OPEN_CREATE) &&
            !(flags & SQLITE_OPEN_MAIN_DB)) {
            RefusedRef().fetch_add(1);
            return SQLITE_CANTOPEN;
        }
        const int rc = Real()->xOpen(Real(), name, file->real, flags, out);
        if (file->real->pMethods) file->base.pMethods = &Methods();
        return rc;
    }

    static void Install() {
        static const bool installed = [] {
            Real() = sqlite3_vfs_find(nullptr);
            static sqlite3_vfs vfs;
            vfs = *Real();
            vfs.zName = "purrlot-faulty";
            vfs.szOsFile = static_cast<int>(sizeof(File)) + Real()->szOsFile;
            vfs.xOpen = &FaultyStorage::Open;
            auto& m = Methods();
            m.iVersion = 1;
            m.xClose = &Close;
            m.xRead = &Read;
            m.xWrite = &Write;
            m.xTruncate = &Truncate;
            m.xSync = &Sync;
            m.xFileSize = &FileSize;
            m.xLock = &Lock;
            m.xUnlock = &Unlock;
            m.xCheckReservedLock = &CheckReserved;
            m.xFileControl = &FileControl;
            m.xSectorSize = &SectorSize;
            m.xDeviceCharacteristics = &Device;
            sqlite3_vfs_register(&vfs, /*makeDflt=*/1);
            return true;
        }();
        (void)installed;
    }
};

}  // namespace testsupport
