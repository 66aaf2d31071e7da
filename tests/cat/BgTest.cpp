// The background behind the cat: its scale on wide screens and picking another one.
#include <gmock/gmock.h>

#include "CatFixture.h"
#include "engine/render/SortingGroup.h"
#include "game/cat/CatPartsComponent.h"
#include "game/catalog/DBManager.h"
#include "game/dressup/DBManagerComponent.h"
#include "game/shell/StoreWriteGuard.h"
#include "support/FaultyStorage.h"

namespace cat_test {
namespace {

using ::testing::ElementsAre;

std::vector<engine::GameObject*> Live(const game::Bg::PartList& list) {
    std::vector<engine::GameObject*> out;
    for (const auto& p : list)
        if (p) out.push_back(p.Get());
    return out;
}

TEST_F(ScreenTest, BackgroundScalesOnlyOnScreensWiderThanTheDesign) {
    struct Case {
        int w, h;
        float scale;
    } cases[] = {
        {1080, 1920, 1},  // the design ratio
        {540, 960, 1},    // same ratio, smaller
        {900, 1950, 1},   // narrower than the design
        {1080, 960, 2},   // twice as wide relative to its height
        {1536, 2048, 4.0f / 3},
    };
    for (const auto& c : cases) {
        Open(c.w, c.h);
        const auto s = world().Find("Bg")->transform().localScale();
        EXPECT_NEAR(s.x, c.scale, 1e-4) << c.w << "x" << c.h;
        EXPECT_NEAR(s.y, c.scale, 1e-4) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(s.z, 1);
        engine_.reset();
    }
}

TEST_F(ScreenTest, SecondBackgroundReplacesTheFirstUnderGroupMinusOne) {
    // The first background came with the initial cat, under that cat's own group number.
    Wear({{1, 2, kCat1, 14, 0, -6}, {7, 24, kBg1, 37, 0, -9.6f}});
    Open();
    ASSERT_EQ(BgParts().size(), 1u);

    auto* db = game::DBManagerComponent::Find(world().Find("MainCanvas"));
    auto kind = std::make_shared<game::CatPartsKind>(24, "kind_24");
    game::CatPartsItemPtr second;
    for (const auto& item : db->GetListCatPartsItem(kind))
        if (item->seq == kBg2) second = item;
    ASSERT_NE(second, nullptr);
    bg().AddCatParts(second);
    Step(2);

    EXPECT_THAT(MainRows(), ElementsAre("-1|24|41|37", "1|2|1|14"));
    const auto parts = BgParts();
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0]->name(), "Part:24:0002:-1");
    EXPECT_FLOAT_EQ(parts[0]->transform().position().z, 37.1f);
    EXPECT_EQ(parts[0]->GetComponent<engine::SortingGroup>()->sortingOrder(), -1);
    const auto& table = bg().hashtableCatPartsKindPrefab.at(24);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(Live(table.at(-1)), parts);

    // Picking the one shown gives a fresh copy with the same rows; a reload shows the same.
    bg().AddCatParts(second);
    bg().LoadCat();
    Step(2);
    EXPECT_THAT(MainRows(), ElementsAre("-1|24|41|37", "1|2|1|14"));
    ASSERT_EQ(BgParts().size(), 1u);
    EXPECT_EQ(BgParts()[0]->name(), "Part:24:0002:-1");
    EXPECT_TRUE(CatParts().size() == 1u);
}

TEST_F(ScreenTest, ABackgroundThatCannotBeStoredLeavesTheOldOneOnScreenAndInTheStore) {
    Wear({{1, 2, kCat1, 14, 0, -6}, {7, 24, kBg1, 37, 0, -9.6f}});
    Open();
    auto* db = game::DBManagerComponent::Find(world().Find("MainCanvas"));
    auto kind = std::make_shared<game::CatPartsKind>(24, "kind_24");
    game::CatPartsItemPtr second;
    for (const auto& item : db->GetListCatPartsItem(kind))
        if (item->seq == kBg2) second = item;
    ASSERT_NE(second, nullptr);
    // The insert fails after the delete has run: the whole change must roll back.
    ExecOn(WorkingCopy(),
           "CREATE TRIGGER full_disk BEFORE INSERT ON TB_WEAR_CAT_PARTS "
           "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END;");

    EXPECT_ANY_THROW(bg().AddCatParts(second));
    Step(2);

    EXPECT_THAT(MainRows(), ElementsAre("1|2|1|14", "7|24|40|37"));
    const auto parts = BgParts();
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0]->name(), "Part:24:0001:7");
}

TEST_F(ScreenTest, FullStorageUndoesThePickTellsThePlayerOnceAndTheNextPickStores) {
    Wear({{1, 2, kCat1, 14, 0, -6}, {7, 24, kBg1, 37, 0, -9.6f}});
    Open();
    auto* db = game::DBManagerComponent::Find(world().Find("MainCanvas"));
    auto kind = std::make_shared<game::CatPartsKind>(24, "kind_24");
    game::CatPartsItemPtr first, second;
    for (const auto& item : db->GetListCatPartsItem(kind)) {
        if (item->seq == kBg1) first = item;
        if (item->seq == kBg2) second = item;
    }
    ASSERT_TRUE(first && second);
    game::StoreWriteGuard::Reset();
    int told = 0;
    game::StoreWriteGuard::SetReporter([&] { ++told; });
    {
        testsupport::FaultyStorage full;
        for (int attempt = 0; attempt < 3; ++attempt) {
            EXPECT_NO_THROW(bg().AddCatParts(second));  // the player's next action retries
            Step(2);
            EXPECT_THAT(MainRows(), ElementsAre("1|2|1|14", "7|24|40|37"));
            const auto parts = BgParts();
            ASSERT_EQ(parts.size(), 1u);
            EXPECT_EQ(parts[0]->name(), "Part:24:0001:7");
        }
        // Taking the background off is refused the same way: it stays where it is.
        EXPECT_NO_THROW(bg().TrashSelectedCatPartsKind(24));
        Step(2);
        EXPECT_EQ(BgParts().size(), 1u);
        EXPECT_EQ(told, 1);  // once, not at every refused write
        EXPECT_TRUE(game::StoreWriteGuard::Failing());
    }
    bg().AddCatParts(second);
    Step(2);
    EXPECT_THAT(MainRows(), ElementsAre("-1|24|41|37", "1|2|1|14"));
    EXPECT_EQ(BgParts().at(0)->name(), "Part:24:0002:-1");
    EXPECT_FALSE(game::StoreWriteGuard::Failing());
    game::StoreWriteGuard::SetReporter(nullptr);
}

TEST_F(ScreenTest, TrashingABackgroundTheStoreRefusesKeepsEveryLayerShownAndListed) {
    // One placement of two layers: a failure halfway must not leave freed layers in the table.
    Wear({{1, 2, kCat1, 14, 0, -6}, {7, 24, kBg1, 37, 0, -9.6f}, {7, 24, kBg1, 37, 0, -9.6f}});
    Open();
    ASSERT_EQ(BgParts().size(), 2u);
    ExecOn(WorkingCopy(),
           "CREATE TRIGGER locked BEFORE DELETE ON TB_WEAR_CAT_PARTS "
           "BEGIN SELECT RAISE(ABORT, 'database is locked'); END;");

    EXPECT_ANY_THROW(bg().TrashSelectedCatPartsKind(24));
    Step(2);
    EXPECT_THAT(MainRows(), ElementsAre("1|2|1|14", "7|24|40|37", "7|24|40|37"));
    EXPECT_EQ(BgParts().size(), 2u);
    EXPECT_EQ(Live(bg().hashtableCatPartsKindPrefab.at(24).at(7)), BgParts());

    // Once the store answers again the same trash works and touches only live objects.
    ExecOn(WorkingCopy(), "DROP TRIGGER locked;");
    bg().TrashSelectedCatPartsKind(24);
    Step(2);
    EXPECT_THAT(MainRows(), ElementsAre("1|2|1|14"));
    EXPECT_TRUE(BgParts().empty());
    EXPECT_TRUE(bg().hashtableCatPartsKindPrefab.at(24).empty());
}

TEST_F(ScreenTest, ALayerFreedBehindTheTablesBackIsSkippedByTheNextPickAndTrash) {
    // Something else (a parent's teardown, a reload) may free a layer the table still lists;
    // the next pick and trash must touch only what is alive.
    Wear({{1, 2, kCat1, 14, 0, -6}, {7, 24, kBg1, 37, 0, -9.6f}, {7, 24, kBg1, 37, 0, -9.6f}});
    Open();
    ASSERT_EQ(BgParts().size(), 2u);
    engine::GameObject::Destroy(BgParts().at(0));
    Step(2);
    ASSERT_EQ(BgParts().size(), 1u);

    bg().TrashSelectedCatPartsKind(24);
    Step(2);
    EXPECT_THAT(MainRows(), ElementsAre("1|2|1|14"));
    EXPECT_TRUE(BgParts().empty());

    Wear({{7, 24, kBg1, 37, 0, -9.6f}, {7, 24, kBg1, 37, 0, -9.6f}});
    bg().LoadCat();
    Step(2);
    engine::GameObject::Destroy(BgParts().at(1));
    Step(2);
    auto* db = game::DBManagerComponent::Find(world().Find("MainCanvas"));
    auto kind = std::make_shared<game::CatPartsKind>(24, "kind_24");
    for (const auto& item : db->GetListCatPartsItem(kind))
        if (item->seq == kBg2) bg().AddCatParts(item);
    Step(2);
    EXPECT_THAT(MainRows(), ElementsAre("-1|24|41|37", "1|2|1|14"));
    ASSERT_EQ(BgParts().size(), 1u);
    EXPECT_EQ(BgParts()[0]->name(), "Part:24:0002:-1");
}

}  // namespace
}  // namespace cat_test
