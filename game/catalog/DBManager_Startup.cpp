// Start-up checks and repairs of the working copy: the database checks of a file or of the
// packaged bytes, leftovers of killed starts, and a damaged copy replaced with what can still be
// read of the player's rows.
#include <sqlite3.h>
#include <unistd.h>

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <ctime>
#include <set>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "game/catalog/DBManager.h"

namespace fs = std::filesystem;

namespace game {

namespace {

// Judges whether a database is usable and rebuilds a damaged working copy around the player's
// rows. The file check and the packaged-bytes check share CheckConnection. A repair reads the old
// rows, writes the packaged bytes to a temporary file, adds the rows, puts the damaged file aside
// and renames the new one into place; its result goes into the one shared StartReport. Temporary
// names carry the prefix that RemoveLeftovers deletes, so that cleanup must not run during a
// repair. SlotHolds is separate and only compares stored rows with wanted layers.
constexpr std::string_view kSqliteHeader{"SQLite format 3\0", 16};

// A database lacking one of these fails the check, so adding a name here makes working copies
// without that table count as Damaged.
constexpr const char* kTables[] = {"TB_CAT_PARTS_KIND",     "TB_CAT_PARTS_ITEM",
                                   "TB_CAT_PARTS_SUB_ITEM", "TB_CAT_PARTS_SUB_ITEM_POSITION",
                                   "TB_REMOVE_CAT_PARTS",   "TB_WEAR_CAT_PARTS",
                                   "TB_USER_AD_ITEM",       "TB_SECRET",
                                   "TB_USER_SECRET",        "TB_PRODUCT"};

// Empty when the database is whole and has every table the game reads.
std::string CheckConnection(sql::Connection& c) {
    // quick_check answers with the single row "ok" or with a list of problems, so the first row is
    // enough to decide. No row at all counts as a failure.
    std::string verdict;
    {
        auto q = c.Prepare("PRAGMA quick_check;");
        verdict = q.Step() ? q.Text(0).value_or("") : "";
    }
    if (verdict != "ok") return "quick_check: " + verdict.substr(0, 200);
    std::set<std::string> names;
    {
        auto q = c.Prepare("SELECT name FROM sqlite_master WHERE type = 'table';");
        while (q.Step()) names.insert(q.Text(0).value_or(""));
    }
    std::string missing;
    for (const char* t : kTables) {
        if (names.count(t)) continue;
        missing += missing.empty() ? t : std::string(", ") + t;
    }
    return missing.empty() ? "" : "it lacks the tables " + missing;
}

// Local time to the second, 15 characters long. Two calls can give the same stamp, so the caller
// still has to look for a free name.
std::string Stamp() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Appends to the file name itself, neither replacing the extension nor adding a folder:
// "dressup.s3db" with "-journal" gives "dressup.s3db-journal", the name SQLite looks for.
fs::path WithSuffix(const fs::path& p, std::string_view suffix) {
    fs::path r = p;
    r += std::string(suffix);
    return r;
}

// The whole text must be a number: "12" passes, while "12a", " 12" and an empty or missing text
// fail. On failure `out` may already have been changed, so use it only after true.
bool ParsesAsInt(const std::optional<std::string>& t, std::int64_t& out) {
    if (!t || t->empty()) return false;
    const auto r = std::from_chars(t->data(), t->data() + t->size(), out);
    return r.ec == std::errc() && r.ptr == t->data() + t->size();
}

// The player's rows that could be read from a damaged file.
struct Salvage {
    // Each inner vector is one row, its values in the order of the placeholders in StoreSalvage:
    // eleven for a worn layer, one for a reward or secret.
    std::vector<std::vector<sql::Value>> wear, adItems, secrets;
};

// Reads a table row by row in rowid order. A row that fails to read is passed over: the read
// goes on after it, jumping further each time it fails again, so one broken page costs only
// the rows on it.
template <typename RowFn>
void ReadRows(sql::Connection& c, const std::string& columns, const std::string& table,
              RowFn&& onRow) {
    // The lowest value doubles as the mark that no row has been read yet.
    std::int64_t after = INT64_MIN;
    std::int64_t jump = 1;
    // The 64 attempts are for the whole table; a successful read resets the jump but not this
    // count.
    for (int attempts = 0; attempts < 64; ++attempts) {
        try {
            // rowid takes column 0, so the columns asked for start at 1 in the callbacks.
            auto q =
                c.Prepare(fmt::format("SELECT rowid, {} FROM {} WHERE rowid > ? ORDER BY rowid;",
                                      columns, table),
                          {sql::Value(after)});
            while (q.Step()) {
                // Moved on before the row is handled, so a retry starts behind this row and cannot
                // deliver it twice.
                after = q.Int64(0);
                jump = 1;
                onRow(q);
            }
            return;
        } catch (const sql::SqlError& e) {
            if (after == INT64_MIN) return;  // the table itself cannot be read
            engine::log::Infof("DBManager: salvage of {} skips rows after {}: {}", table, after,
                               e.what());
            if (after > INT64_MAX - jump) return;
            // If reading fails repeatedly after rowid 100, the next tries start behind 101, 103
            // and 107.
            after += jump;
            jump *= 2;
        }
    }
}

// Gives whatever could be read, possibly nothing, and does not pass SqlError on. ReadRows handles
// failures table by table, so a broken worn-parts table does not cost the rewards and secrets.
Salvage ReadSalvage(const fs::path& file) {
    Salvage s;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return s;
    try {
        auto c = sql::Connection::OpenReadOnly(file);
        // Slot -1 is rebuilt from the catalog at every start; everything else is the player's.
        ReadRows(c,
                 "CAT_PARTS_GROUP, CAT_SLOT_SEQ, CAT_PARTS_KIND_SEQ, CAT_PARTS_ITEM_SEQ, "
                 "CAT_PARTS_SUB_ITEM_SEQ, POSITION_X, POSITION_Y, OVER_TEXT, OVER_TEXT_COLOR, "
                 "OVER_TEXT_STYLE, OVER_TEXT_SIZE",
                 "TB_WEAR_CAT_PARTS", [&](const sql::Statement& q) {
                     std::vector<sql::Value> row;
                     // SQLite columns can hold values of other types, so the five keys are checked
                     // as text. Leaving the callback drops the whole row, because a layer without
                     // one of its keys cannot be placed.
                     for (int col = 1; col <= 5; ++col) {
                         std::int64_t v = 0;
                         if (!ParsesAsInt(q.Text(col), v)) return;
                         row.emplace_back(v);
                     }
                     // The vector starts at 0 and the query columns at 1, so row[1] is column 2,
                     // CAT_SLOT_SEQ.
                     if (std::get<std::int64_t>(row[1]) == -1) return;
                     for (int col = 6; col <= 7; ++col) {
                         auto t = q.Text(col);
                         try {
                             if (!t) return;
                             DBManager::ParseFloatText(*t);
                         } catch (const sql::SqlError&) {
                             return;  // a position no read could parse
                         }
                         // The stored text itself is kept, not the parsed number, so the position
                         // does not change through rounding.
                         row.emplace_back(*t);
                     }
                     auto text = q.Text(8);
                     row.emplace_back(text ? sql::Value(*text) : sql::Value(nullptr));
                     for (int col = 9; col <= 11; ++col) {
                         std::int64_t v = 0;
                         if (q.IsNull(col))
                             row.emplace_back(nullptr);
                         else if (ParsesAsInt(q.Text(col), v))
                             row.emplace_back(v);
                         else
                             return;
                     }
                     s.wear.push_back(std::move(row));
                 });
        auto oneInt = [](std::vector<std::vector<sql::Value>>& into) {
            return [&into](const sql::Statement& q) {
                std::int64_t v = 0;
                if (ParsesAsInt(q.Text(1), v)) into.push_back({sql::Value(v)});
            };
        };
        ReadRows(c, "CAT_PARTS_ITEM_SEQ", "TB_USER_AD_ITEM", oneInt(s.adItems));
        ReadRows(c, "SECRET_SEQ", "TB_USER_SECRET", oneInt(s.secrets));
    } catch (const sql::SqlError& e) {
        engine::log::Infof("DBManager: nothing could be read from the damaged copy: {}", e.what());
    }
    return s;
}

// Drops the one-int rows the new copy already holds (a package may ship some).
void DropPresent(sql::Connection& c, const char* query,
                 std::vector<std::vector<sql::Value>>& rows) {
    // The set starts with what the new copy holds and grows with each row kept, so repeats among
    // the salvaged rows go too: with 7 present, the rows 7, 9, 9 shrink to a single 9.
    std::set<std::int64_t> present;
    {
        auto q = c.Prepare(query);
        while (q.Step()) present.insert(q.Int64(0));
    }
    std::erase_if(rows, [&](const std::vector<sql::Value>& r) {
        return !present.insert(std::get<std::int64_t>(r[0])).second;
    });
}

void StoreSalvage(sql::Connection& c, Salvage& s) {
    DropPresent(c, "SELECT CAT_PARTS_ITEM_SEQ FROM TB_USER_AD_ITEM;", s.adItems);
    DropPresent(c, "SELECT SECRET_SEQ FROM TB_USER_SECRET;", s.secrets);
    std::string q = "BEGIN TRANSACTION;";
    std::vector<sql::Value> values;
    // Statement and values are appended together, since the placeholders of the whole batch are
    // filled from one list in order.
    auto add = [&](const char* insert, const std::vector<std::vector<sql::Value>>& rows) {
        for (const auto& r : rows) {
            q += insert;
            values.insert(values.end(), r.begin(), r.end());
        }
    };
    // No column names are given, so the order of the SELECT in ReadSalvage must match the table's
    // column order.
    add("INSERT INTO TB_WEAR_CAT_PARTS VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);", s.wear);
    add("INSERT INTO TB_USER_AD_ITEM (CAT_PARTS_ITEM_SEQ) VALUES (?);", s.adItems);
    add("INSERT INTO TB_USER_SECRET (SECRET_SEQ) VALUES (?);", s.secrets);
    q += "COMMIT;";
    c.Exec(q, values);
}

}  // namespace

// One report for the whole process, created on first use. LastStart returns the same object by
// reference, so a holder sees later changes.
DBManager::StartReport& DBManager::MutableStart() {
    static StartReport report;
    return report;
}

const DBManager::StartReport& DBManager::LastStart() {
    return MutableStart();
}

// A missing file or a folder under that name also counts as Damaged. `why` is empty exactly when
// the answer is Good.
DBManager::CopyState DBManager::CheckWorkingCopy(std::string* why) {
    const auto path = WorkingCopyPath();
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        *why = "it is not a file";
        return CopyState::Damaged;
    }
    try {
        auto c = sql::Connection::Open(path);
        *why = CheckConnection(c);
        return why->empty() ? CopyState::Good : CopyState::Damaged;
    } catch (const sql::SqlError& e) {
        *why = e.what();
        // Extended result codes keep the primary code in the low byte: 267 is a form of
        // SQLITE_CORRUPT, and 267 & 0xff is 11. Other errors, such as a locked file, say nothing
        // about the content and give Unreadable.
        const int primary = e.code() & 0xff;
        if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) return CopyState::Damaged;
        return CopyState::Unreadable;
    }
}

bool DBManager::CheckDatabaseBytes(const std::string& bytes, std::string* why) {
    // The size is compared first because a shorter text cannot hold the header. The header's 16
    // bytes include its closing zero byte, which is why the constant states its length.
    if (bytes.size() < kSqliteHeader.size() ||
        std::string_view(bytes).substr(0, kSqliteHeader.size()) != kSqliteHeader) {
        *why = "it is not a database";
        return false;
    }
    try {
        auto c = sql::Connection::FromImage(bytes);
        *why = CheckConnection(c);
    } catch (const sql::SqlError& e) {
        *why = e.what();
    }
    return why->empty();
}

bool DBManager::WriteWholeFile(const fs::path& path, std::string_view bytes, std::string* why) {
    const auto& env = Env();
    if (env.writeFile) return env.writeFile(path, bytes, why);
    return engine::Paths::WriteText(path, bytes, why);
}

// Matches names such as "dressup.s3db.tmp-repair-123"; the ".damaged-" files do not match and
// stay. A folder that cannot be listed ends the loop quietly.
void DBManager::RemoveLeftovers() {
    const auto path = WorkingCopyPath();
    const std::string prefix = path.filename().string() + ".tmp-";
    std::error_code ec;
    int removed = 0;
    for (fs::directory_iterator it(path.parent_path(), ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!it->path().filename().string().starts_with(prefix)) continue;
        std::error_code rm;
        // On an error remove_all returns the largest count instead of 0, so the error code has to
        // be tested as well.
        if (fs::remove_all(it->path(), rm) > 0 && !rm) ++removed;
    }
    if (removed > 0)
        engine::log::Infof("DBManager: removed {} leftover file(s) of an interrupted start",
                           removed);
}

bool DBManager::ReplaceDamagedCopy(const std::string& packaged, std::string* why) {
    const auto path = WorkingCopyPath();
    // Read before anything is moved, while the file and its journal still have the matching names
    // SQLite needs.
    Salvage salvage = ReadSalvage(path);

    // The new copy is made whole beside the damaged one, rows included, and only then takes its
    // place: a start killed before that finds the damaged copy again and repeats the repair.
    const fs::path fresh = WithSuffix(path, fmt::format(".tmp-repair-{}", ::getpid()));
    if (!WriteWholeFile(fresh, packaged, why)) return false;
    std::error_code ec;
    try {
        // The connection lives only inside the try block, so it is closed before the file is
        // renamed.
        auto c = sql::Connection::Open(fresh);
        StoreSalvage(c, salvage);
    } catch (const sql::SqlError& e) {
        *why = e.what();
        fs::remove(fresh, ec);
        return false;
    }

    const std::string stamp = Stamp();
    fs::path aside = WithSuffix(path, ".damaged-" + stamp);
    // symlink_status does not follow links, so even a dangling link counts as a taken name. The
    // tries run from the plain stamp through "-1", "-2" and onward.
    for (int n = 1; fs::symlink_status(aside, ec).type() != fs::file_type::not_found && n < 1000;
         ++n) {
        aside = WithSuffix(path, fmt::format(".damaged-{}-{}", stamp, n));
    }
    // A link keeps the damaged file in its place until the new one replaces it; a folder
    // cannot be linked and is moved.
    fs::create_hard_link(path, aside, ec);
    if (ec) {
        ec.clear();
        fs::rename(path, aside, ec);
    }
    if (ec) {
        *why = fmt::format("cannot move {} aside: {}", path.filename().string(), ec.message());
        fs::remove(fresh, ec);
        return false;
    }
    // A journal left by the damaged file would be played back into the new one.
    for (const char* side : {"-journal", "-wal", "-shm"}) {
        const fs::path from = WithSuffix(path, side);
        if (fs::symlink_status(from, ec).type() == fs::file_type::not_found) continue;
        // The side file takes the name of the kept copy, so the two still belong together. If it
        // cannot be moved it is deleted rather than left beside the new database.
        fs::rename(from, WithSuffix(aside, side), ec);
        if (ec) fs::remove_all(from, ec);
    }
    // The rename replaces the name in one step. Where the link succeeded, the damaged content
    // lives on under the other name.
    fs::rename(fresh, path, ec);
    if (ec) {
        *why = fmt::format("cannot install the new copy: {}", ec.message());
        fs::remove(fresh, ec);
        return false;
    }
    auto& report = MutableStart();
    report.damagedCopy = aside;
    report.keptCatParts = static_cast<int>(salvage.wear.size());
    // StoreSalvage has already removed rewards and secrets the package contained, so this counts
    // only rows that were added.
    report.keptRewards = static_cast<int>(salvage.adItems.size() + salvage.secrets.size());
    engine::log::Infof(
        "DBManager: the damaged working copy was kept as {}; a fresh copy holds {} worn layers, "
        "{} rewards and secrets read from it",
        aside.filename().string(), report.keptCatParts, report.keptRewards);
    return true;
}

// Both sides become one line of text per layer and are compared as a whole. Null layers are
// skipped, and an empty list matches an empty slot. The slot number stored in the layers is not
// compared.
bool DBManager::SlotHolds(int catSlotSeq, const std::vector<CatPartsSubItemPtr>& layers) {
    std::vector<std::string> want;
    for (const auto& l : layers) {
        if (!l) continue;
        const int kind = l->catPartsItem && l->catPartsItem->catPartsKind
                             ? l->catPartsItem->catPartsKind->seq
                             : 0;
        // The fields must follow the column order of the SELECT below, and the positions must go
        // through FloatText to match the stored text.
        want.push_back(fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}|{}", l->catPartsGroup, kind,
                                   l->catPartsItem ? l->catPartsItem->seq : 0, l->seq,
                                   FloatText(l->initPositionX), FloatText(l->initPositionY),
                                   l->overText.value_or(""), l->overTextColor, l->overTextStyle,
                                   l->overTextSize));
    }
    std::vector<std::string> have;
    {
        auto c = Open();
        auto q = c.Prepare(
            "SELECT CAT_PARTS_GROUP, CAT_PARTS_KIND_SEQ, CAT_PARTS_ITEM_SEQ, "
            "CAT_PARTS_SUB_ITEM_SEQ, POSITION_X, POSITION_Y, OVER_TEXT, OVER_TEXT_COLOR, "
            "OVER_TEXT_STYLE, OVER_TEXT_SIZE FROM TB_WEAR_CAT_PARTS WHERE CAT_SLOT_SEQ = ?;",
            {sql::Value(static_cast<std::int64_t>(catSlotSeq))});
        while (q.Step()) {
            std::string line;
            for (int col = 0; col < 10; ++col) {
                if (col > 0) line += '|';
                // NULL gets a marker of its own, so it does not compare equal to an empty text.
                line += q.IsNull(col) ? "\x01NULL" : q.Text(col).value_or("");
            }
            have.push_back(std::move(line));
        }
    }
    // The query sets no order, so both lists are sorted first. Repeats still count: a layer stored
    // twice but wanted once makes the slot differ.
    std::sort(want.begin(), want.end());
    std::sort(have.begin(), have.end());
    return want == have;
}

}  // namespace game
