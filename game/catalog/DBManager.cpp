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
constexpr std::string_view kSqliteHeader{"SQLite format 3\0", 16};

bool LooksLikeDatabase(const std::string& bytes) {
    return bytes.size() >= kSqliteHeader.size() &&
           std::string_view(bytes).substr(0, kSqliteHeader.size()) == kSqliteHeader;
}

void StoreVersionOne() {
    auto& prefs = engine::Preferences::Instance();
    prefs.SetInt(std::string(DBManager::DB_VERSION_KEY), 1);
    prefs.Save();
}
}  // namespace

DBManager::Environment& DBManager::Env() {
    static Environment env;
    return env;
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
    return sql::Connection::Open(cs.substr(kConnectionPrefix.size()));
}

void DBManager::RunQuery(const std::string& sqlQuery) {
    auto c = Open();
    c.Exec(sqlQuery);
}

void DBManager::Init(const std::function<void(bool)>& callback) {
    engine::log::Info("DBManager Init");
    CopyDB([this, callback](int status) {
        engine::log::Infof("DBManager status : {}", status);
        if (status != 0 && status != 1) {
            callback(false);
            return;
        }
        try {
            PrepareStartState(status == 0);
        } catch (const std::exception& e) {
            engine::log::Errorf("DBManager: the database could not be prepared: {}", e.what());
            engine::log::Info("DBManager status : 999");
            callback(false);
            return;
        }
        // Outside the protection above: the callback answers exactly once.
        callback(true);
    });
}

void DBManager::PrepareStartState(bool freshCopy) {
    {
        // A damaged working copy stops the start-up here and is left as it is.
        auto c = Open();
        std::string verdict;
        int tableCount = 0;
        {
            auto check = c.Prepare("PRAGMA quick_check;");
            verdict = check.Step() ? check.Text(0).value_or("") : "";
        }
        if (verdict != "ok") {
            throw sql::SqlError("the working copy is damaged (" + verdict + ")");
        }
        {
            auto tables = c.Prepare(
                "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name IN "
                "('TB_CAT_PARTS_KIND', 'TB_CAT_PARTS_ITEM', 'TB_CAT_PARTS_SUB_ITEM', "
                "'TB_WEAR_CAT_PARTS');");
            tableCount = tables.Step() ? tables.Int(0) : 0;
        }
        if (tableCount != 4) throw sql::SqlError("the working copy lacks the catalog tables");
        sql::EnsureJournalMode(c);
    }
    InitCatParts();
    CatInfo::listInitCatPartsSubItem =
        GetListWearCatPartsWithCatSlotSeq(CatInfo::INIT_CAT_SLOT_SEQ);
    bool seedMain = freshCopy;
    if (!seedMain) {
        // A run killed between the copy and the seeding leaves a main cat without rows; a
        // played main cat always keeps its body and background.
        auto c = Open();
        auto q = c.Prepare("SELECT COUNT(*) FROM TB_WEAR_CAT_PARTS WHERE CAT_SLOT_SEQ = -2;");
        seedMain = q.Step() && q.Int(0) == 0;
        if (seedMain)
            engine::log::Info("DBManager: the main cat was empty; it starts as the initial cat");
    }
    if (seedMain) {
        ReplaceCatPartsWithList(CatInfo::listInitCatPartsSubItem, CatInfo::MAIN_CAT_SLOT_SEQ);
    }
}

void DBManager::CopyDB(const std::function<void(int)>& callback) {
    const auto& env = Env();
    const auto path = WorkingCopyPath();
    int status = 999;
    try {
        if (engine::Paths::Exists(path)) {
            if (env.platform == DevicePlatform::IOS) {
                DBUpdateIOS();
            } else {
                DBUpdateAndroid();
            }
            status = 1;
        } else if (env.platform == DevicePlatform::Android) {
            CopyFile(path, [callback](bool ok) {
                if (ok) {
                    StoreVersionOne();
                    callback(0);
                } else {
                    callback(999);
                }
            });
            return;
        } else {
            // Read whole, checked, then written atomically: a killed copy never leaves a
            // truncated file that later starts would take for the working copy.
            const auto from = PackagedCopyPath();
            std::string error;
            auto bytes = engine::Paths::ReadFile(from, &error);
            if (!bytes) throw std::runtime_error("cannot read " + from.string() + ": " + error);
            if (!LooksLikeDatabase(*bytes)) {
                throw std::runtime_error(from.string() + " is not a database");
            }
            engine::Paths::CreateDirectory(path.parent_path());
            if (!engine::Paths::WriteText(path, *bytes, &error)) {
                throw std::runtime_error("cannot write " + path.string() + ": " + error);
            }
            StoreVersionOne();
            status = 0;
        }
    } catch (const std::exception& e) {
        engine::log::Errorf("DBManager: copying the database failed: {}", e.what());
        status = 999;
    }
    callback(status);
}

void DBManager::CopyFile(const std::filesystem::path& path, std::function<void(bool)> callback) {
    engine::log::Info("CopyFile Start");
    auto& env = Env();
    if (!env.request) env.request = std::make_shared<platform::DesktopPackagedFileRequest>();
    const std::string url =
        "jar:file://" + env.dataPath.string() + "!/assets/" + std::string(FILE_NAME);
    env.request->Get(url, [path, callback = std::move(callback)](platform::PackagedFileResult r) {
        std::string error = r.error;
        std::string bytes(r.bytes.begin(), r.bytes.end());
        if (error.empty() && !LooksLikeDatabase(bytes))
            error = "the received file is not a database";
        if (!error.empty()) {
            engine::log::Info("CopyFile Error : " + error);
            callback(false);
            return;
        }
        engine::log::Info("CopyFile Success");
        std::string writeError;
        engine::Paths::CreateDirectory(path.parent_path());
        if (!engine::Paths::WriteText(path, bytes, &writeError)) {
            engine::log::Errorf("CopyFile: cannot write {}: {}", path.string(), writeError);
            callback(false);
            return;
        }
        callback(true);
    });
}

void DBManager::DBUpdateAndroid() {
    auto& prefs = engine::Preferences::Instance();
    const std::string key(DB_VERSION_KEY);
    if (prefs.GetInt(key, 1) <= 0) {
        prefs.SetInt(key, 1);
        prefs.Save();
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
    if (b != e && *b == '+') ++b;
    auto r = std::from_chars(b, e, v);
    if (r.ec != std::errc() || r.ptr != e) {
        throw sql::SqlError(fmt::format("position text '{}' is not a number", text));
    }
    return v;
}

std::string DBManager::ItemNumberText(int itemNumber) {
    return fmt::format("{:04}", itemNumber);
}

}  // namespace game
