// Starts that meet broken storage: damaged working copies (moved aside, replaced, the player's
// rows carried over), a damaged package, full storage and a read-only folder, leftovers of killed
// starts.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "catalog/CatalogFixture.h"
#include "game/catalog/CatInfo.h"
#include "platform/PackagedFileRequest.h"
#include "support/FaultyStorage.h"
#include "support/LogCapture.h"

namespace catalog_test {
namespace {

using game::CatInfo;
using game::DBManager;
using testsupport::FaultyStorage;
namespace fs = std::filesystem;

// Damages the working copy, the package or the storage, runs a start through InitStore, and checks
// both the report in DBManager::LastStart and the files left on disk. Play first builds a used
// store and remembers its rows; after the damage and the restart, the same rows are read again and
// compared. The tests separate a damaged copy, which is moved aside and replaced, from one that
// cannot be read at the moment, which must stay untouched. Failed starts are often followed by a
// second InitStore, since a retry has to succeed once the cause is gone.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& p, const std::string& bytes) {
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before the caller starts the store.
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

class StartupRepairTest : public StoreTest {
  protected:
    // The files beside the working copy whose names start with `prefix`.
    std::vector<fs::path> Beside(const std::string& prefix) const {
        std::vector<fs::path> found;
        // The iteration order is unspecified, so callers check the number of matches before they
        // use the first one. Folders match too, which the folder case below relies on.
        for (const auto& e : fs::directory_iterator(dataDir_))
            if (e.path().filename().string().starts_with(prefix)) found.push_back(e.path());
        return found;
    }
    // A played game: a changed main cat, a saved slot, an advert reward and a secret.
    void Play() {
        // The start comes first because it creates the tables and seeds the main cat that the
        // inserts below add to.
        ASSERT_TRUE(InitStore());
        // The second value is the slot: -2 is the main cat, 4 a saved one. The doubled quote
        // stores the text It's me, so carrying the rows over is also tried with a quote inside a
        // value.
        ExecOn(WorkingCopy(),
               "INSERT INTO TB_WEAR_CAT_PARTS VALUES (3, -2, 11, 30, 18, '0.5', '-1.25', '', 0, "
               "0, 0);"
               "INSERT INTO TB_WEAR_CAT_PARTS VALUES (1, 4, 2, 1, 14, '0', '0', '', 0, 0, 0);"
               "INSERT INTO TB_WEAR_CAT_PARTS VALUES (4, -2, 25, 50, 47, '1', '2', 'It''s me', 3, "
               "1, 2);"
               "INSERT INTO TB_USER_AD_ITEM VALUES (11);"
               "INSERT INTO TB_USER_SECRET (SECRET_SEQ) VALUES (1);");
        // Taken before any damage, as these snapshots are what a repaired copy is compared with.
        main_ = SlotRows(WorkingCopy(), CatInfo::MAIN_CAT_SLOT_SEQ);
        slot4_ = SlotRows(WorkingCopy(), 4);
    }
    // Filled by Play and empty until then; a test that calls Play once per round gets fresh values
    // each time.
    std::vector<std::string> main_, slot4_;
};

TEST_F(StartupRepairTest, ADamagedCopyIsKeptAsideAndReplacedWithWhatCanBeRead) {
    struct Case {
        const char* name;
        // Damages the played working copy.
        std::function<void(const fs::path&)> damage;
        // True where the player's tables still read despite the damage, so their rows must turn up
        // in the new copy.
        bool rowsKept;
    };
    // The first four cases leave nothing of the player to read. In the last two the file still
    // opens as a database and the worn rows survive, so the start must both notice the damage and
    // rescue the rows.
    const Case cases[] = {
        {"zero bytes", [](const fs::path& p) { WriteAll(p, ""); }, false},
        {"a text file", [](const fs::path& p) { WriteAll(p, "my shopping list\n"); }, false},
        {"a folder in its place",
         [](const fs::path& p) {
             // The file has to go first, since a folder cannot be created under a name that a file
             // holds. The inner folder later shows that the content moved along.
             fs::remove(p);
             fs::create_directories(p / "inner");
         },
         false},
        {"truncated to its header",
         [](const fs::path& p) { WriteAll(p, ReadAll(p).substr(0, 100)); }, false},
        {"a catalog table dropped",
         [](const fs::path& p) { ExecOn(p, "DROP TABLE TB_CAT_PARTS_KIND;"); }, true},
        {"a page overwritten",
         [](const fs::path& p) {
             // An index over the worn rows, then its page is trashed: quick_check fails while
             // the table's own rows still read.
             ExecOn(p, "CREATE INDEX IX_W ON TB_WEAR_CAT_PARTS (CAT_SLOT_SEQ, POSITION_X);");
             // The root page number tells where the index lies in the file; it has to be read
             // while the database is still intact.
             const int page = QueryInt(p, "SELECT rootpage FROM sqlite_master WHERE name = 'IX_W'");
             const auto size = static_cast<std::size_t>(QueryInt(p, "PRAGMA page_size"));
             std::string bytes = ReadAll(p);
             // SQLite numbers pages from 1, so with 4096-byte pages page 9 would start at byte
             // 32768.
             const std::size_t at = static_cast<std::size_t>(page - 1) * size;
             // Keeps the loop below from writing past the end of the string.
             ASSERT_LE(at + size, bytes.size());
             // The first 8 bytes, the size of a leaf page's header, are left alone; the rest of
             // this one page is overwritten and all other pages keep their content.
             for (std::size_t i = at + 8; i < at + size; ++i) bytes[i] = '\x5a';
             WriteAll(p, bytes);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is rebuilt by hand for each case. The check for exactly one file set aside
        // depends on this, because the files of an earlier round would be counted as well.
        TearDown();
        SetUp();
        Play();
        c.damage(WorkingCopy());
        // Read after the damage and before the start, which moves the file away. A folder has no
        // bytes to compare, so a marker stands for it.
        const std::string damagedBytes =
            fs::is_regular_file(WorkingCopy()) ? ReadAll(WorkingCopy()) : "<folder>";

        testsupport::LogCapture log;
        ASSERT_TRUE(InitStore());
        const auto& report = DBManager::LastStart();
        // A successful repair does not count as a problem; it shows only in damagedCopy and the
        // kept counts.
        EXPECT_EQ(report.problem, DBManager::StartProblem::None);

        // The damaged file is kept whole under a dated name; the new copy is a database.
        const auto aside = Beside("dressup.s3db.damaged-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(report.damagedCopy, aside[0]);
        if (damagedBytes == "<folder>") {
            EXPECT_TRUE(fs::is_directory(aside[0] / "inner"));
        } else {
            EXPECT_EQ(ReadAll(aside[0]), damagedBytes);
        }
        // Kinds come from the package, not the player, so rows here show that a full catalog was
        // installed, even after the case that dropped this very table.
        EXPECT_EQ(QueryInt(WorkingCopy(), "SELECT COUNT(*) FROM TB_CAT_PARTS_KIND") > 0, true);
        EXPECT_TRUE(Beside("dressup.s3db.tmp-").empty());

        if (c.rowsKept) {
            EXPECT_EQ(SlotRows(WorkingCopy(), CatInfo::MAIN_CAT_SLOT_SEQ), main_);
            EXPECT_EQ(SlotRows(WorkingCopy(), 4), slot4_);
            // Three seeded rows and two added ones in the main cat plus one in slot 4 make 6.
            EXPECT_EQ(report.keptCatParts, static_cast<int>(main_.size() + slot4_.size()));
            EXPECT_EQ(report.keptRewards, 2);  // the reward of item 11 and secret 1
            EXPECT_EQ(
                QueryInt(WorkingCopy(),
                         "SELECT COUNT(*) FROM TB_USER_AD_ITEM WHERE CAT_PARTS_ITEM_SEQ = 11"),
                1);
            EXPECT_EQ(QueryInt(WorkingCopy(), "SELECT COUNT(*) FROM TB_USER_SECRET"), 1);
        } else {
            // Nothing of the player could be read: simply replaced, the main cat starts fresh.
            EXPECT_EQ(report.keptCatParts + report.keptRewards, 0);
            // A freshly seeded main cat equals the initial cat row for row.
            EXPECT_EQ(SlotRows(WorkingCopy(), CatInfo::MAIN_CAT_SLOT_SEQ),
                      SlotRows(WorkingCopy(), CatInfo::INIT_CAT_SLOT_SEQ));
        }
        // The next start finds a good copy and leaves it alone.
        ASSERT_TRUE(InitStore());
        // Still one: a second file would mean that the repaired copy was itself taken for damaged.
        EXPECT_EQ(Beside("dressup.s3db.damaged-").size(), 1u);
    }
}

TEST_F(StartupRepairTest, ABrokenPackageIsReportedAndNeverInstalled) {
    const std::string good = ReadAll(packaged_);
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string trashed = good;
    // The first 4112 bytes stay as they were, so the file still begins like a database and a look
    // at its header alone would accept it.
    for (std::size_t i = 4096 + 16; i < trashed.size(); ++i) trashed[i] = '\x33';
    const Case cases[] = {
        {"missing", "<none>"},
        {"header only", good.substr(0, 100)},
        {"pages trashed behind a good header", trashed},
        {"not a database", "PK\x03\x04 an archive"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The marker stands for no file at all; the cases after it create the file anew through
        // WriteAll.
        if (c.bytes == "<none>")
            fs::remove(packaged_);
        else
            WriteAll(packaged_, c.bytes);
        EXPECT_FALSE(InitStore());
        EXPECT_EQ(DBManager::LastStart().problem, DBManager::StartProblem::BrokenInstallation);
        // A refused package must not leave a working copy behind, or the next start would find one
        // and use it.
        EXPECT_FALSE(fs::exists(WorkingCopy()));
    }

    // The archive platforms check the received bytes the same way.
    struct Request : platform::PackagedFileRequest {
        // Answers before Get returns, so InitStore has its result at once. The empty first field
        // means that no error occurred.
        void Get(const std::string&, Done done) override { done({"", bytes}); }
        std::vector<std::uint8_t> bytes;
    };
    auto request = std::make_shared<Request>();
    request->bytes.assign(trashed.begin(), trashed.end());
    auto& env = DBManager::Env();
    env.platform = game::DevicePlatform::Android;
    env.request = request;
    EXPECT_FALSE(InitStore());
    EXPECT_EQ(DBManager::LastStart().problem, DBManager::StartProblem::BrokenInstallation);
    EXPECT_FALSE(fs::exists(WorkingCopy()));
    // The package on disk still holds the last broken case, so this success can only come from the
    // bytes of the request.
    request->bytes.assign(good.begin(), good.end());
    EXPECT_TRUE(InitStore());
}

TEST_F(StartupRepairTest, AFirstStartOnFullStorageAsksAndARetryAfterFreeingSpaceGoesOn) {
    // Both refusals must end in the same StorageFull report, although the system gives different
    // reasons.
    const std::pair<const char*, int> refusals[] = {{"full storage", ENOSPC},
                                                    {"read-only folder", EACCES}};
    for (const auto& [name, code] : refusals) {
        SCOPED_TRACE(name);
        // The first round ends with an installed copy; without this the second would not be a
        // first start.
        fs::remove(WorkingCopy());
        bool full = true;
        // full is captured by reference so that the test can lift the refusal later without
        // installing another writer; code is copied into the lambda.
        DBManager::Env().writeFile = [&full, code = code](const fs::path& p, std::string_view bytes,
                                                          std::string* why) {
            if (full) {
                *why = fmt::format("cannot write {}: {}", p.string(), std::strerror(code));
                return false;
            }
            // Once space is free, the real writer does the work and the retry installs a genuine
            // copy.
            return engine::Paths::WriteText(p, bytes, why);
        };
        EXPECT_FALSE(InitStore());
        EXPECT_EQ(DBManager::LastStart().problem, DBManager::StartProblem::StorageFull);
        EXPECT_FALSE(fs::exists(WorkingCopy()));
        full = false;  // the player frees space and taps Retry
        ASSERT_TRUE(InitStore());
        EXPECT_EQ(DBManager::LastStart().problem, DBManager::StartProblem::None);
        EXPECT_EQ(SlotRows(WorkingCopy(), CatInfo::MAIN_CAT_SLOT_SEQ).size(), 3u);
    }
}

TEST_F(StartupRepairTest, LaterStartsOnStorageThatRefusesWritesStillOpenTheGame) {
    for (const auto mode : {FaultyStorage::Mode::Full, FaultyStorage::Mode::ReadOnly}) {
        SCOPED_TRACE(mode == FaultyStorage::Mode::Full ? "full" : "read-only");
        TearDown();
        SetUp();
        Play();
        // Taken before a row is deleted, as both the shortened list and the mended slot are
        // measured against it.
        const auto init = SlotRows(WorkingCopy(), CatInfo::INIT_CAT_SLOT_SEQ);
        {
            // Nothing to rewrite: the start writes nothing and nothing is refused.
            FaultyStorage storage(mode);
            // The counter is static, so the check compares two readings instead of expecting zero.
            const int before = FaultyStorage::Refused();
            ASSERT_TRUE(InitStore());
            EXPECT_FALSE(DBManager::LastStart().savingBlocked);
            EXPECT_EQ(FaultyStorage::Refused(), before);
        }
        // An initial cat that differs must be rewritten; the refusal leaves the game playable
        // with what is stored, and the player is told that saving is not possible.
        ExecOn(WorkingCopy(),
               "DELETE FROM TB_WEAR_CAT_PARTS WHERE CAT_SLOT_SEQ = -1 AND "
               "CAT_PARTS_SUB_ITEM_SEQ = 14;");
        {
            FaultyStorage storage(mode);
            ASSERT_TRUE(InitStore());
            EXPECT_TRUE(DBManager::LastStart().savingBlocked);
            EXPECT_GT(FaultyStorage::Refused(), 0);
            // One of the three initial rows was deleted and could not be written back, so the game
            // runs with the 2 that are stored.
            EXPECT_EQ(CatInfo::listInitCatPartsSubItem.size(), init.size() - 1);
        }
        EXPECT_EQ(SlotRows(WorkingCopy(), CatInfo::MAIN_CAT_SLOT_SEQ), main_);
        // Space again: the next start mends slot -1.
        ASSERT_TRUE(InitStore());
        EXPECT_FALSE(DBManager::LastStart().savingBlocked);
        EXPECT_EQ(SlotRows(WorkingCopy(), CatInfo::INIT_CAT_SLOT_SEQ), init);
    }
}

TEST_F(StartupRepairTest, ACopyThatCannotBeReadIsLeftAloneAndARetryGoesOn) {
    Play();
    const std::string before = ReadAll(WorkingCopy());
    {
        // The fault lasts as long as this object; the block ends it before the file is read again
        // and the start retried.
        FaultyStorage disk(FaultyStorage::Mode::Unreadable);
        EXPECT_FALSE(InitStore());
        EXPECT_EQ(DBManager::LastStart().problem, DBManager::StartProblem::Unreadable);
    }
    EXPECT_EQ(ReadAll(WorkingCopy()), before);  // not taken for damaged, not replaced
    EXPECT_TRUE(Beside("dressup.s3db.damaged-").empty());
    ASSERT_TRUE(InitStore());
    EXPECT_EQ(SlotRows(WorkingCopy(), CatInfo::MAIN_CAT_SLOT_SEQ), main_);
}

TEST_F(StartupRepairTest, LeftoversOfAKilledStartAreRemoved) {
    // A good copy comes first, so the next start is an ordinary one and has no other reason to
    // touch the folder.
    ASSERT_TRUE(InitStore());
    WriteAll(dataDir_ / "dressup.s3db.tmp-4242-0", "half a copy");
    WriteAll(dataDir_ / "dressup.s3db.tmp-repair-77", "half a repair");
    // Shares the working copy's name but not the tmp- part, so a cleanup that matched too broadly
    // would delete it.
    WriteAll(dataDir_ / "dressup.s3db.notes", "not ours to remove");
    ASSERT_TRUE(InitStore());
    EXPECT_TRUE(Beside("dressup.s3db.tmp-").empty());
    EXPECT_TRUE(fs::exists(dataDir_ / "dressup.s3db.notes"));
}

}  // namespace
}  // namespace catalog_test
