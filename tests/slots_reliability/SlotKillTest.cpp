// The save-slot layer's four writes (save, load, delete one, delete all) killed at any moment:
// every slot and the main cat hold their old content or their new one, whole, delete-all
// empties every slot or none, and no finished operation is undone.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "catalog/CatalogFixture.h"
#include "support/KillChild.h"

namespace slots_test {
namespace {

using catalog_test::PartsTree;
using game::CatInfo;
using game::CatParts;

constexpr int kMain = CatInfo::MAIN_CAT_SLOT_SEQ;
constexpr int kSlots = 4;
constexpr int kCatRows = 6;
constexpr int kInitRows = 3;  // the fixture's initial cat

enum Op { kSave = 0, kLoad = 1, kDelete = 2, kDeleteAll = 3 };

using catalog_test::MainCatPart;

void Report(int fd, const std::string& line) {
    if (::write(fd, line.data(), line.size()) < 0) ::_exit(3);
}

// The child does what the slot layer's buttons do, in a random order, until it is killed.
// Before each write it reports "B op slot gen", after it "E".
[[noreturn]] void RunChild(int cycle, int fd) {
    game::DBManager db;
    std::mt19937 rng(static_cast<unsigned>(cycle) * 104729u + 7u);
    for (long n = 0;; ++n) {
        const long gen = static_cast<long>(cycle) * 1000000L + n;
        const int slot = 1 + static_cast<int>(rng() % kSlots);
        const unsigned roll = rng() % 10;
        const Op op = roll < 5 ? kSave : roll < 8 ? kLoad : roll < 9 ? kDelete : kDeleteAll;
        if (op == kLoad && db.GetListWearCatPartsWithCatSlotSeq(slot).empty()) continue;
        Report(fd, fmt::format("B {} {} {}\n", static_cast<int>(op), slot, gen));
        switch (op) {
            case kSave: {
                const std::string tag = "gen:" + std::to_string(gen);
                PartsTree body, bg;
                body.parts = {MainCatPart(1, 2, catalog_test::kCat1, 14, tag),
                              MainCatPart(1, 2, catalog_test::kCat1, 26, tag),
                              MainCatPart(3, 3, catalog_test::kEyePlain, 13, tag),
                              MainCatPart(4, 4, catalog_test::kMouth1, 10, tag),
                              MainCatPart(5, 32, catalog_test::kOnepiece1, 45, tag)};
                bg.parts = {MainCatPart(-1, 24, catalog_test::kBg2, 37, tag)};
                db.SaveCatSlotWithGo(slot, {&body, &bg});
                break;
            }
            case kLoad:
                db.LoadCatParts(slot);
                break;
            case kDelete:
                db.DeleteCatPartsWithCatSlotSeq(slot);
                break;
            case kDeleteAll:
                db.DeleteAllCatPartsOnCatSlot();
                break;
        }
        Report(fd, "E\n");
    }
}

using Rows = std::vector<std::tuple<int, int, std::string>>;

Rows RowsOf(const std::filesystem::path& file, int slot) {
    auto c = game::sql::Connection::Open(file);
    auto q = c.Prepare(
        "SELECT CAT_PARTS_GROUP, CAT_PARTS_SUB_ITEM_SEQ, OVER_TEXT FROM TB_WEAR_CAT_PARTS WHERE "
        "CAT_SLOT_SEQ = " +
        std::to_string(slot));
    Rows rows;
    while (q.Step()) rows.emplace_back(q.Int(0), q.Int(1), q.Text(2).value_or(""));
    return rows;
}

// "" when the rows are one whole saved cat (*gen its generation) or nothing (*gen -1).
std::string WholeCat(const Rows& rows, long* gen) {
    *gen = -1;
    if (rows.empty()) return "";
    if (rows.size() != kCatRows) return "holds " + std::to_string(rows.size()) + " rows";
    const std::string& tag = std::get<2>(rows[0]);
    for (const auto& r : rows)
        if (std::get<2>(r) != tag) return "mixes " + tag + " and " + std::get<2>(r);
    if (!tag.starts_with("gen:")) return "unexpected text " + tag;
    *gen = std::stol(tag.substr(4));
    return "";
}

// What finished operations promise about one slot.
struct Promise {
    long minGen = 0;         // a cat found there is at least this new
    bool mayBeEmpty = true;  // the last finished write left it empty (or none was made)
};

class SlotStoreTest : public catalog_test::StoreTest {};

TEST_F(SlotStoreTest, SlotWritesKilledAtRandomMomentsStayWhole) {
    ASSERT_TRUE(InitStore());
    const auto file = WorkingCopy();
    const int kills = 200;
    std::mt19937 rng(20261230);
    std::map<int, Promise> promised;
    for (int s = 1; s <= kSlots; ++s) promised[s] = {};
    int survived = 0, killedInDeleteAll = 0, killedInLoad = 0;
    for (int cycle = 1; cycle <= kills; ++cycle) {
        const auto child = testsupport::KillChildAfter(
            std::chrono::microseconds(500 + rng() % 20000), [&](int fd) { RunChild(cycle, fd); });
        ASSERT_TRUE(child);
        const std::string& reported = *child;

        // Replay the finished operations; keep the one the kill may have cut.
        std::istringstream in(reported);
        std::string word;
        int op = -1, slot = 0;
        long gen = 0;
        bool open = false;
        while (in >> word) {
            if (word == "B") {
                in >> op >> slot >> gen;
                open = true;
                continue;
            }
            open = false;
            if (op == kSave) promised[slot] = {gen, false};
            if (op == kDelete) promised[slot] = {gen, true};
            if (op == kDeleteAll)
                for (auto& [s, p] : promised) p = {gen, true};
        }
        if (open && op == kDeleteAll) ++killedInDeleteAll;
        if (open && op == kLoad) ++killedInLoad;

        SCOPED_TRACE("after kill " + std::to_string(cycle));
        {
            auto c = game::sql::Connection::Open(file);
            auto q = c.Prepare("PRAGMA integrity_check;");
            ASSERT_TRUE(q.Step());
            ASSERT_EQ(q.Text(0).value_or(""), "ok");
        }
        std::map<int, long> found;
        for (int s = 1; s <= kSlots; ++s) {
            long g = -1;
            const auto problem = WholeCat(RowsOf(file, s), &g);
            ASSERT_EQ(problem, "") << "slot " << s;
            found[s] = g;
        }
        // Every slot as the finished operations left it, the cut one applied to it or not.
        auto keeps = [&](int s, bool cutApplied) {
            Promise p = promised[s];
            if (open && cutApplied) {
                if (op == kSave && slot == s) p = {gen, false};
                if ((op == kDelete && slot == s) || op == kDeleteAll) p = {gen, true};
            }
            return found[s] < 0 ? p.mayBeEmpty : found[s] >= p.minGen;
        };
        if (open && op == kDeleteAll) {
            bool none = true, all = true;
            for (int s = 1; s <= kSlots; ++s) {
                none = none && keeps(s, false);
                all = all && found[s] < 0;
            }
            ASSERT_TRUE(none || all) << "delete-all emptied some slots and kept others";
        } else {
            for (int s = 1; s <= kSlots; ++s)
                ASSERT_TRUE(keeps(s, false) || keeps(s, true))
                    << "slot " << s << " holds generation " << found[s]
                    << ", older than a finished write";
        }
        // The main cat: the initial cat or one whole loaded cat.
        const Rows main = RowsOf(file, kMain);
        if (main.size() != kInitRows) {
            long g = -1;
            ASSERT_FALSE(main.empty()) << "the main cat lost its parts";
            ASSERT_EQ(WholeCat(main, &g), "") << "main cat";
        }
        // The child may have finished the cut write before it could say so: that one is
        // promised from now on only if the store shows it.
        if (open) {
            if (op == kSave && found[slot] == gen) promised[slot] = {gen, false};
            if (op == kDelete && found[slot] < 0) promised[slot] = {gen, true};
            if (op == kDeleteAll) {
                bool all = true;
                for (int s = 1; s <= kSlots; ++s) all = all && found[s] < 0;
                if (all)
                    for (auto& [s, p] : promised) p = {gen, true};
            }
        }
        ++survived;
    }
    std::cout << "[ slot kill test ] " << survived << " kills survived; cut inside delete-all "
              << killedInDeleteAll << ", inside load " << killedInLoad << "\n";
    EXPECT_EQ(survived, kills);
}

}  // namespace
}  // namespace slots_test
