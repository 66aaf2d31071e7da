/*
 * Brings the game's database to a usable state at start-up and gives access to it. Init clears the
 * start report, lets CopyDB keep, replace or create the working copy, then PrepareStartState
 * stores the initial cat and seeds the main cat if needed. Status 0 means a fresh copy, 1 an
 * existing or replaced one and 999 a failure whose cause is in the report. Packaged bytes arrive
 * through FetchPackaged, on Android by a request that may answer later, so callbacks carry the
 * flow. Paths come from Env, which a thread can override.
 */
#include "game/catalog/DBManager.h"

#include <fmt/format.h>
#include <charconv>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "game/catalog/CatInfo.h"
#include "platform/PackagedFileRequest.h"

namespace game {

namespace {
constexpr std::string_view kConnectionPrefix = "URI=file:";
thread_local DBManager::Environment* t_threadEnv = nullptr;
}  // namespace

void DBManager::SaveStartPreferences() {
    // Still dirty after a refusal: the end of every frame tries again, so nothing is lost
    // unless the game is closed before space is freed.
    if (engine::Preferences::Instance().Save()) return;
    engine::log::Error("DBManager: the preferences could not be stored; nothing can be saved");
    MutableStart().savingBlocked = true;
}

void DBManager::StoreVersionOne() {
    engine::Preferences::Instance().SetInt(std::string(DB_VERSION_KEY), 1);
}

// The shared environment is built on first use and returned by reference, so a request object put
// into it by FetchPackaged is still there for later calls.
DBManager::Environment& DBManager::Env() {
    if (t_threadEnv) return *t_threadEnv;
    static Environment env;
    return env;
}

// Overrides nest: the previous pointer is kept and put back by the destructor, so they must end in
// reverse order and on the thread that made them. The thread points at env_ inside this object,
// which must therefore stay at its address.
DBManager::ThreadEnvironment::ThreadEnvironment(Environment env)
    : env_(std::move(env)), previous_(t_threadEnv) {
    t_threadEnv = &env_;
}

DBManager::ThreadEnvironment::~ThreadEnvironment() {
    t_threadEnv = previous_;
}

std::filesystem::path DBManager::WorkingCopyPath() {
    // Desktop keeps the working copy with the per-user data too: the program's own folder is
    // not writable once installed.
    const auto& env = Env();
    const auto dir = env.persistentDataPath.empty() ? engine::Paths::PersistentDataDir()
                                                    : env.persistentDataPath;
    return dir / FILE_NAME;
}

std::filesystem::path DBManager::PackagedCopyPath() {
    const auto& env = Env();
    switch (env.platform) {
        case DevicePlatform::IOS:
            return env.dataPath / "Raw" / FILE_NAME;
        case DevicePlatform::Android:
        case DevicePlatform::Other:
            break;
    }
    const auto dir = env.streamingAssetsPath.empty() ? engine::Paths::StreamingAssetsDir()
                                                     : env.streamingAssetsPath;
    return dir / FILE_NAME;
}

std::string DBManager::GetConnectionString() const {
    return std::string(kConnectionPrefix) + WorkingCopyPath().string();
}

sql::Connection DBManager::Open() const {
    const std::string cs = GetConnectionString();
    // The URI prefix is cut off again because the connection is opened with the plain path.
    return sql::Connection::Open(cs.substr(kConnectionPrefix.size()));
}

void DBManager::RunQuery(const std::string& sqlQuery) {
    auto c = Open();
    c.Exec(sqlQuery);
}

void DBManager::Init(const std::function<void(bool)>& callback) {
    engine::log::Info("DBManager Init");
    // The report is reset first so that a second start does not show the problem of an earlier
    // one.
    MutableStart() = {};
    RemoveLeftovers();
    CopyDB([this, callback](int status) {
        engine::log::Infof("DBManager status : {}", status);
        auto& report = MutableStart();
        if (status != 0 && status != 1) {
            // A cause already set by CopyDB, such as StorageFull, is more exact and is kept.
            if (report.problem == StartProblem::None) report.problem = StartProblem::Unreadable;
            callback(false);
            return;
        }
        try {
            PrepareStartState(status == 0);
        } catch (const std::exception& e) {
            engine::log::Errorf("DBManager: the database could not be prepared: {}", e.what());
            engine::log::Info("DBManager status : 999");
            report.problem = StartProblem::Unreadable;
            report.detail = e.what();
            callback(false);
            return;
        }
        // Comes before the callback, so the caller already finds a refused save in the report.
        SaveStartPreferences();
        // Outside the protection above: the callback answers exactly once.
        callback(true);
    });
}

void DBManager::PrepareStartState(bool freshCopy) {
    // A start-up write that storage refuses (full, read-only) leaves the game playable with
    // what is stored; the player is told that nothing can be saved.
    auto write = [](const char* what, auto&& step) {
        try {
            step();
        } catch (const sql::SqlError& e) {
            // Errors that are not about storage go on to Init, which reports Unreadable and
            // answers false.
            if (!e.IsStorageError()) throw;
            engine::log::Errorf("DBManager: {} could not be stored ({}); nothing can be saved",
                                what, e.what());
            MutableStart().savingBlocked = true;
        }
    };
    write("the journal mode", [this] {
        auto c = Open();
        sql::EnsureJournalMode(c);
    });
    write("the initial cat", [this] { InitCatParts(); });
    // Read back from the database, so a refused write above still leaves the cat stored earlier.
    // It stands outside write because a failed read has to end the start, and before the seeding,
    // which copies this list.
    CatInfo::listInitCatPartsSubItem =
        GetListWearCatPartsWithCatSlotSeq(CatInfo::INIT_CAT_SLOT_SEQ);
    bool seedMain = freshCopy;
    if (!seedMain) {
        // A run killed between the copy and the seeding leaves a main cat without rows; a
        // played main cat always keeps its body and background.
        auto c = Open();
        // The -2 is CatInfo::MAIN_CAT_SLOT_SEQ written out and has to change with it.
        auto q = c.Prepare("SELECT COUNT(*) FROM TB_WEAR_CAT_PARTS WHERE CAT_SLOT_SEQ = -2;");
        seedMain = q.Step() && q.Int(0) == 0;
        if (seedMain)
            engine::log::Info("DBManager: the main cat was empty; it starts as the initial cat");
    }
    if (seedMain) {
        write("the main cat", [this] {
            ReplaceCatPartsWithList(CatInfo::listInitCatPartsSubItem, CatInfo::MAIN_CAT_SLOT_SEQ);
        });
    }
}

// Hands over either checked bytes with an empty error, or no bytes with the reason. On Android
// done may run after this function has returned; elsewhere it runs before.
void DBManager::FetchPackaged(
    std::function<void(std::optional<std::string> bytes, std::string error)> done) {
    auto& env = Env();
    auto check = [](std::string bytes, std::string error, const auto& done) {
        if (error.empty() && !CheckDatabaseBytes(bytes, &error))
            error = "the packaged database is damaged: " + error;
        if (!error.empty()) {
            done(std::nullopt, error);
        } else {
            done(std::move(bytes), "");
        }
    };
    if (env.platform != DevicePlatform::Android) {
        const auto from = PackagedCopyPath();
        std::string error;
        auto bytes = engine::Paths::ReadFile(from, &error);
        if (!bytes) {
            done(std::nullopt, "cannot read " + from.string() + ": " + error);
            return;
        }
        check(std::move(*bytes), "", done);
        return;
    }
    engine::log::Info("CopyFile Start");
    // Kept in the environment so that the request object outlives this call and serves later ones.
    if (!env.request) env.request = std::make_shared<platform::DesktopPackagedFileRequest>();
    const std::string url =
        "jar:file://" + env.dataPath.string() + "!/assets/" + std::string(FILE_NAME);
    env.request->Get(url, [check, done = std::move(done)](platform::PackagedFileResult r) {
        // check calls the inner function before it returns, so holding done by reference is enough
        // here; check itself is copied because FetchPackaged may have returned by then.
        check(std::string(r.bytes.begin(), r.bytes.end()), r.error,
              [&done](std::optional<std::string> bytes, std::string error) {
                  engine::log::Info(bytes ? std::string("CopyFile Success")
                                          : "CopyFile Error : " + error);
                  done(std::move(bytes), std::move(error));
              });
    });
}

void DBManager::CopyDB(const std::function<void(int)>& callback) {
    const auto& env = Env();
    const auto path = WorkingCopyPath();
    auto& report = MutableStart();
    // This and unwritable are copied into the callbacks below because CopyDB may have returned
    // before they run.
    auto broken = [&report](const std::string& error) {
        engine::log::Errorf("DBManager: {}", error);
        report.problem = StartProblem::BrokenInstallation;
        report.detail = error;
    };
    auto unwritable = [&report](const std::string& error) {
        engine::log::Errorf("DBManager: copying the database failed: {}", error);
        report.problem = StartProblem::StorageFull;
        report.detail = error;
    };
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link counts as present. So does a lookup
    // that fails for another reason than a missing file, which leads to the check below and not to
    // a first copy.
    if (std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found) {
        std::string why;
        switch (CheckWorkingCopy(&why)) {
            case CopyState::Good:
                if (env.platform == DevicePlatform::IOS) {
                    DBUpdateIOS();
                } else {
                    DBUpdateAndroid();
                }
                callback(1);
                return;
            // Not replaced: the file may be intact and merely out of reach, and replacing it would
            // lose what the player has stored.
            case CopyState::Unreadable:
                engine::log::Errorf("DBManager: the working copy cannot be read: {}", why);
                report.problem = StartProblem::Unreadable;
                report.detail = why;
                callback(999);
                return;
            case CopyState::Damaged:
                break;
        }
        engine::log::Errorf("DBManager: the working copy is damaged ({}); it is replaced", why);
        FetchPackaged([this, callback, broken, unwritable](std::optional<std::string> bytes,
                                                           std::string error) {
            if (!bytes) {
                broken(error);
                callback(999);
                return;
            }
            if (!ReplaceDamagedCopy(*bytes, &error)) {
                unwritable(error);
                callback(999);
                return;
            }
            StoreVersionOne();
            callback(1);  // the seeding sees whether a main cat was kept
        });
        return;
    }
    // Checked whole, then written atomically: a killed copy never leaves a truncated file that
    // later starts would take for the working copy.
    FetchPackaged(
        [path, callback, broken, unwritable](std::optional<std::string> bytes, std::string error) {
            if (!bytes) {
                broken(error);
                callback(999);
                return;
            }
            engine::Paths::CreateDirectory(path.parent_path());
            if (!WriteWholeFile(path, *bytes, &error)) {
                unwritable(error);
                callback(999);
                return;
            }
            StoreVersionOne();
            callback(0);
        });
}

// Copies the packaged database to a given path without touching the start report or the stored
// version, unlike CopyDB.
void DBManager::CopyFile(const std::filesystem::path& path, std::function<void(bool)> callback) {
    FetchPackaged(
        [path, callback = std::move(callback)](std::optional<std::string> bytes, std::string) {
            std::string error;
            if (!bytes) {
                callback(false);
                return;
            }
            engine::Paths::CreateDirectory(path.parent_path());
            if (!WriteWholeFile(path, *bytes, &error)) {
                engine::log::Errorf("CopyFile: cannot write {}: {}", path.string(), error);
                callback(false);
                return;
            }
            callback(true);
        });
}

void DBManager::DBUpdateAndroid() {
    auto& prefs = engine::Preferences::Instance();
    const std::string key(DB_VERSION_KEY);
    // A missing version reads as 1 and is left unwritten; 0 or a negative one becomes 1, and 3
    // stays 3.
    if (prefs.GetInt(key, 1) <= 0) {
        prefs.SetInt(key, 1);
    }
}

void DBManager::DBUpdateIOS() {
    DBUpdateAndroid();
}

std::string DBManager::FloatText(float value) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

float DBManager::ParseFloatText(std::string_view text) {
    float v = 0;
    const char* b = text.data();
    const char* e = text.data() + text.size();
    // from_chars refuses a leading plus, so one is skipped here.
    if (b != e && *b == '+') ++b;
    auto r = std::from_chars(b, e, v);
    // The whole text has to be used up: 1.5x, an empty text and an out-of-range number all throw.
    if (r.ec != std::errc() || r.ptr != e) {
        throw sql::SqlError(fmt::format("position text '{}' is not a number", text));
    }
    return v;
}

std::string DBManager::ItemNumberText(int itemNumber) {
    // Four digits are a minimum: 7 becomes 0007 and 12345 stays as it is.
    return fmt::format("{:04}", itemNumber);
}

}  // namespace game
