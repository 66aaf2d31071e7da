// A process killed at any moment of the store's work leaves every slot with its old cat or its
// new one, never a part of one, and keeps every commit it finished.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "catalog/CatalogFixture.h"
#include "support/KillChild.h"

namespace catalog_test {
namespace {

using game::CatInfo;
using game::CatParts;

constexpr int kMain = CatInfo::MAIN_CAT_SLOT_SEQ;
constexpr int kSlots = 4;
constexpr int kCatRows = 6;  // rows of every saved cat: body 2, eye, mouth, dress, background

using catalog_test::MainCatPart;

using Tree = catalog_test::PartsTree;

// The child: saves, loads, picks and resets until it is killed. Before each operation it
// reports what it starts ("P 1": a pick on a main cat that wears a hat; "L", "R"), and after
// each slot save that it finished ("S slot gen").
[[noreturn]] void RunChild(int cycle, int reportFd) {
    game::DBManager db;
    std::mt19937 rng(static_cast<unsigned>(cycle) * 7919u + 1u);
    auto cat = std::make_shared<game::CatPartsKind>(11, "kind_11");
    auto hat = std::make_shared<game::CatPartsItem>(kHat1, cat, "0001", false, false, false, false,
                                                    0, 0, false, game::CatPartsItemTheme::NONE);
    auto report = [reportFd](const std::string& line) {
        if (::write(reportFd, line.data(), line.size()) < 0) ::_exit(3);
    };
    for (long n = 0;; ++n) {
        const long gen = static_cast<long>(cycle) * 1000000L + n;
        const int slot = 1 + static_cast<int>(rng() % kSlots);
        switch (rng() % 4) {
            case 0: {
                const std::string tag = "gen:" + std::to_string(gen);
                Tree body, bg;
                body.parts = {MainCatPart(1, 2, kCat1, 14, tag), MainCatPart(1, 2, kCat1, 26, tag),
                              MainCatPart(3, 3, kEyePlain, 13, tag),
                              MainCatPart(4, 4, kMouth1, 10, tag),
                              MainCatPart(5, 32, kOnepiece1, 45, tag)};
                bg.parts = {MainCatPart(-1, 24, kBg2, 37, tag)};
                db.SaveCatSlotWithGo(slot, {&body, &bg});
                report("S " + std::to_string(slot) + " " + std::to_string(gen) + "\n");
                break;
            }
            case 1:
                report("L\n");
                db.LoadCatParts(slot);
                break;
            case 2:
                // The reset of the screen: the initial cat in place of the main cat.
                report("R\n");
                db.ReplaceCatPartsWithList(CatInfo::listInitCatPartsSubItem, kMain);
                break;
            default: {
                // A pick of the hat, with the store calls of the cat's pick in their order.
                std::vector<int> hatGroups;
                for (const auto& l : db.GetListMainWearCatParts(false)) {
                    if (l->catPartsItem->catPartsKind->seq == 11 &&
                        std::find(hatGroups.begin(), hatGroups.end(), l->catPartsGroup) ==
                            hatGroups.end())
                        hatGroups.push_back(l->catPartsGroup);
                }
                report(hatGroups.empty() ? "P 0\n" : "P 1\n");
                auto pick = db.BeginPick();
                for (int g : hatGroups) pick.DeleteCatParts(kMain, {g});
                std::vector<CatParts> added;
                for (const auto& l : pick.GetCatPartsSubItem(hat, kMain)) {
                    added.push_back(MainCatPart(l->catPartsGroup, 11, kHat1, l->seq, ""));
                }
                std::vector<const CatParts*> list;
                for (const auto& p : added) list.push_back(&p);
                pick.AddCatParts(list);
                pick.GetListRemoveCatPartsKind();
                pick.DeleteCatParts(kMain, {});  // the hidden kinds' groups: none worn here
                // The screen's picks commit on the committer thread; the next open waits.
                if (rng() % 2)
                    pick.Commit();
                else
                    pick.CommitInBackground();
            }
        }
    }
}

// Rows of a slot: (group, sub, text).
std::vector<std::tuple<int, int, std::string>> Rows(const std::filesystem::path& file, int slot) {
    auto c = game::sql::Connection::Open(file);
    auto q = c.Prepare(
        "SELECT CAT_PARTS_GROUP, CAT_PARTS_SUB_ITEM_SEQ, OVER_TEXT FROM "
        "TB_WEAR_CAT_PARTS WHERE CAT_SLOT_SEQ = " +
        std::to_string(slot));
    std::vector<std::tuple<int, int, std::string>> rows;
    while (q.Step()) rows.emplace_back(q.Int(0), q.Int(1), q.Text(2).value_or(""));
    return rows;
}

// "" when the slot holds one whole cat (or nothing), else what is wrong. *gen gets its generation.
std::string CheckSavedCat(const std::vector<std::tuple<int, int, std::string>>& rows, long* gen) {
    *gen = -1;
    if (rows.empty()) return "";
    if (rows.size() != kCatRows) return "holds " + std::to_string(rows.size()) + " rows";
    const std::string& tag = std::get<2>(rows[0]);
    for (const auto& r : rows) {
        if (std::get<2>(r) != tag) return "mixes " + tag + " and " + std::get<2>(r);
    }
    if (!tag.starts_with("gen:")) return "unexpected text " + tag;
    *gen = std::stol(tag.substr(4));
    return "";
}

TEST_F(StoreTest, KilledAtRandomMomentsEverySlotKeepsAWholeCat) {
    ASSERT_TRUE(InitStore());
    const auto file = WorkingCopy();
    const int kills = 220;
    std::mt19937 rng(20261229);
    std::map<int, long> committed;  // slot -> generation whose save was reported finished
    int survived = 0;
    int killedInReplacingPicks = 0;
    for (int cycle = 1; cycle <= kills; ++cycle) {
        const auto child = testsupport::KillChildAfter(
            std::chrono::microseconds(500 + rng() % 20000), [&](int fd) { RunChild(cycle, fd); });
        ASSERT_TRUE(child);
        const std::string& reported = *child;
        std::istringstream lines(reported);
        std::string last;  // the operation the child was in when it was killed
        for (std::string word; lines >> word;) {
            if (word == "S") {
                int slot = 0;
                long gen = 0;
                lines >> slot >> gen;
                committed[slot] = gen;
                last = "S";
            } else if (word == "P") {
                int hadHat = 0;
                lines >> hadHat;
                last = hadHat ? "P 1" : "P 0";
            } else {
                last = word;
            }
        }

        SCOPED_TRACE("after kill " + std::to_string(cycle));
        {
            auto c = game::sql::Connection::Open(file);
            auto q = c.Prepare("PRAGMA integrity_check;");
            ASSERT_TRUE(q.Step());
            ASSERT_EQ(q.Text(0).value_or(""), "ok");
        }
        for (int slot = 1; slot <= kSlots; ++slot) {
            long gen = -1;
            const auto problem = CheckSavedCat(Rows(file, slot), &gen);
            ASSERT_EQ(problem, "") << "slot " << slot;
            if (committed.count(slot)) {
                ASSERT_GE(gen, committed[slot]) << "slot " << slot << " lost a finished save";
            }
        }
        // The main cat: a loaded whole cat or the initial cat, plus at most one whole hat.
        std::vector<std::tuple<int, int, std::string>> body, hats;
        for (const auto& r : Rows(file, kMain)) {
            (std::get<1>(r) == 4 || std::get<1>(r) == 31 ? hats : body).push_back(r);
        }
        long gen = -1;
        ASSERT_FALSE(body.empty()) << "the main cat lost its parts";
        if (std::get<2>(body[0]).starts_with("gen:")) {
            ASSERT_EQ(CheckSavedCat(body, &gen), "") << "main cat";
        } else {
            // Not a loaded cat: then exactly the initial cat, row for row.
            auto init = Rows(file, CatInfo::INIT_CAT_SLOT_SEQ);
            std::sort(init.begin(), init.end());
            std::sort(body.begin(), body.end());
            ASSERT_EQ(body, init) << "main cat";
        }
        ASSERT_TRUE(hats.empty() || hats.size() == 2) << hats.size() << " hat layers";
        if (hats.size() == 2) {
            ASSERT_EQ(std::get<0>(hats[0]), std::get<0>(hats[1]));
        }
        // A pick that replaces a hat leaves the old hat or the new one, never no hat.
        if (last == "P 1") {
            ASSERT_EQ(hats.size(), 2u) << "a pick killed part-way lost the replaced hat";
            ++killedInReplacingPicks;
        }
        ++survived;
    }
    std::cout << "[ kill test ] " << survived << " kills survived; finished saves seen in "
              << committed.size() << " of " << kSlots << " slots; " << killedInReplacingPicks
              << " kills came during (or right after) a pick that replaced a hat\n";
    RecordProperty("kills_survived", survived);
    EXPECT_EQ(survived, kills);
    EXPECT_FALSE(committed.empty());  // the children did finish real work between the kills
}

// First starts killed at random moments: the copy, the seeding, the version key, and the repair
// of a damaged copy that holds the player's rows. Every later start must recover: a whole
// database, the version key, and the main cat either the initial cat in full or the player's.
TEST_F(StoreTest, FirstStartsAndRepairsKilledAtRandomMomentsAlwaysRecover) {
    ASSERT_TRUE(InitStore());
    // The player's main cat, as a damaged copy will hold it.
    ExecOn(WorkingCopy(),
           "DELETE FROM TB_WEAR_CAT_PARTS WHERE CAT_SLOT_SEQ = -2;"
           "INSERT INTO TB_WEAR_CAT_PARTS VALUES (1, -2, 2, 1, 14, '0.5', '-1', 'mine', 0, 0, 0);"
           "INSERT INTO TB_WEAR_CAT_PARTS VALUES (1, -2, 2, 1, 26, '0.5', '-2', 'mine', 0, 0, 0);"
           "INSERT INTO TB_WEAR_CAT_PARTS VALUES (2, -2, 24, 41, 37, '0', '0', 'mine', 0, 0, 0);");
    const auto played = SlotRows(WorkingCopy(), kMain);
    ExecOn(WorkingCopy(), "DROP TABLE TB_CAT_PARTS_KIND;");
    std::string damaged;
    {
        std::ifstream in(WorkingCopy(), std::ios::binary);
        damaged.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const auto prefs = root_ / "prefs.json";
    std::mt19937 rng(20261230);
    int killed = 0;
    const int cycles = 120;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        const bool repair = cycle % 2 == 0;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(dataDir_))
            std::filesystem::remove_all(e.path(), ec);
        if (repair) std::ofstream(WorkingCopy(), std::ios::binary) << damaged;
        std::filesystem::remove(prefs, ec);
        engine::Preferences::Instance().Open(prefs);

        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            game::DBManager db;
            db.Init([](bool) {});
            ::_exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 80000));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (WIFSIGNALED(status)) ++killed;

        engine::Preferences::Instance().Open(prefs);  // what the killed start wrote
        ASSERT_TRUE(InitStore());
        // Absent (a start killed before it was stored) reads as its default, 1.
        EXPECT_EQ(engine::Preferences::Instance().GetInt("DB_VERSION", 1), 1);
        {
            auto c = game::sql::Connection::Open(WorkingCopy());
            auto q = c.Prepare("PRAGMA integrity_check;");
            ASSERT_TRUE(q.Step());
            ASSERT_EQ(q.Text(0).value_or(""), "ok");
        }
        const auto main = SlotRows(WorkingCopy(), kMain);
        if (repair) {
            ASSERT_EQ(main, played) << "the player's cat did not survive the repair";
        } else {
            ASSERT_EQ(main, SlotRows(WorkingCopy(), CatInfo::INIT_CAT_SLOT_SEQ));
        }
        for (const auto& e : std::filesystem::directory_iterator(dataDir_))
            ASSERT_FALSE(e.path().filename().string().starts_with("dressup.s3db.tmp-"));
    }
    std::cout << "[ kill test ] " << killed << " of " << cycles
              << " first starts and repairs killed before they finished; every later start "
                 "recovered\n";
    EXPECT_GT(killed, 0);
}

}  // namespace
}  // namespace catalog_test
