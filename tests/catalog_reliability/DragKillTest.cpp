// A process killed at any moment while drags end leaves the dragged placement where one whole
// drag put it: every layer of it at the same place, and no finished drag lost.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "catalog/CatalogFixture.h"
#include "support/KillChild.h"

namespace catalog_test {
namespace {

using game::CatInfo;
using game::CatParts;

constexpr int kMain = CatInfo::MAIN_CAT_SLOT_SEQ;
constexpr int kGroup = 7;
constexpr int kLayers[] = {4, 31, 20};  // a three-layer placement of one item

CatParts Layer(int sub, float x, float y) {
    CatParts p;
    p.catPartsKindType = game::CatPartsKindType::Hat;
    p.catPartsGroup = kGroup;
    p.catSlotSeq = kMain;
    p.catPartsKindSeq = 11;
    p.catPartsItemSeq = kHat1;
    p.catPartsSubItemSeq = sub;
    p.positionX = x;
    p.positionY = y;
    return p;
}

// The child: ends drags of the placement until it is killed, reporting each finished one.
// Drag n puts every layer at (n, -n) plus the layer's own offset.
[[noreturn]] void RunChild(int cycle, int reportFd) {
    game::DBManager db;
    for (long n = 1;; ++n) {
        const long gen = static_cast<long>(cycle) * 10000L + n;
        std::vector<CatParts> layers;
        for (int sub : kLayers)
            layers.push_back(Layer(sub, static_cast<float>(gen) + static_cast<float>(sub),
                                   -static_cast<float>(gen)));
        std::vector<const CatParts*> list;
        for (const auto& l : layers) list.push_back(&l);
        db.UpdateCatParts(list);
        const std::string line = std::to_string(gen) + "\n";
        if (::write(reportFd, line.data(), line.size()) < 0) ::_exit(3);
    }
}

TEST_F(StoreTest, KilledWhileDragsEndThePlacementIsNeverHalfMoved) {
    ASSERT_TRUE(InitStore());
    const auto file = WorkingCopy();
    std::string rows;
    for (int sub : kLayers)
        rows += fmt::format(
            "INSERT INTO TB_WEAR_CAT_PARTS VALUES ({}, {}, 11, {}, {}, '{}', '0', '', 0, 1, 2);",
            kGroup, kMain, static_cast<int>(kHat1), sub, sub);
    ExecOn(file, rows);

    const int kills = 120;
    std::mt19937 rng(20261230);
    long finished = 0;  // the last drag a child reported as stored
    for (int cycle = 1; cycle <= kills; ++cycle) {
        const auto child = testsupport::KillChildAfter(
            std::chrono::microseconds(500 + rng() % 15000), [&](int fd) { RunChild(cycle, fd); });
        ASSERT_TRUE(child);
        const std::string& reported = *child;
        std::istringstream lines(reported);
        for (long gen; lines >> gen;) finished = gen;

        SCOPED_TRACE("after kill " + std::to_string(cycle));
        auto c = game::sql::Connection::Open(file);
        auto q = c.Prepare(fmt::format(
            "SELECT CAT_PARTS_SUB_ITEM_SEQ, POSITION_X, POSITION_Y FROM TB_WEAR_CAT_PARTS WHERE "
            "CAT_SLOT_SEQ = {} AND CAT_PARTS_GROUP = {}",
            kMain, kGroup));
        std::set<long> drags;
        int layers = 0;
        while (q.Step()) {
            ++layers;
            const float x = game::DBManager::ParseFloatText(q.Text(1).value_or(""));
            const float y = game::DBManager::ParseFloatText(q.Text(2).value_or(""));
            const long fromX = std::lround(x) - q.Int(0);
            ASSERT_EQ(fromX, -std::lround(y)) << "a layer's x and y come from different drags";
            drags.insert(fromX);
        }
        ASSERT_EQ(layers, 3);
        ASSERT_EQ(drags.size(), 1u) << "the layers stand where different drags put them";
        ASSERT_GE(*drags.begin(), finished) << "a finished drag was lost";
    }
    EXPECT_GT(finished, 0);  // the children did finish drags between the kills
}

}  // namespace
}  // namespace catalog_test
