// The packaged database works with every statement of the store: a first start on it, then
// every kind's items and their layers, a pick and a slot save.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "catalog/CatalogFixture.h"
#include "game/catalog/UpdateCatalogCommand.h"
#include "support/MissingPiece.h"

namespace catalog_test {
namespace {

using game::CatInfo;

// Uses the plain fixture because the store must not start before the path points at the real
// database.
TEST_F(StoreTest, ThePackagedDatabaseServesEveryQuery) {
    const auto packaged =
        std::filesystem::path(PURRLOT_TEST_ASSETS_DIR) / "StreamingAssets" / "dressup.s3db";
    PURRLOT_REQUIRE_PIECE(std::filesystem::exists(packaged),
                          "no packaged database at " << packaged);
    // Only the source changes. The data folder is still the temporary one, so the working copy is
    // made there.
    game::DBManager::Env().streamingAssetsPath = packaged.parent_path();
    ASSERT_TRUE(InitStore());

    ASSERT_FALSE(CatInfo::listInitCatPartsSubItem.empty());
    std::set<int> initKinds;
    for (const auto& l : CatInfo::listInitCatPartsSubItem)
        initKinds.insert(l->catPartsItem->catPartsKind->seq);
    EXPECT_EQ(initKinds, (std::set<int>{2, 24}));
    EXPECT_TRUE(CatInfo::catPartsItemOverlayText);
    // A first start gives the main slot the rows of the initial cat. SlotRows leaves out the slot
    // column, so the two lists can be equal.
    EXPECT_EQ(SlotRows(WorkingCopy(), CatInfo::MAIN_CAT_SLOT_SEQ),
              SlotRows(WorkingCopy(), CatInfo::INIT_CAT_SLOT_SEQ));

    const auto kinds = db_.GetListCatPartsKind();
    ASSERT_FALSE(kinds.empty());
    int layers = 0;
    for (const auto& kind : kinds) {
        SCOPED_TRACE("kind " + std::to_string(kind->seq));
        const auto items = db_.GetListCatPartsItem(kind);
        EXPECT_FALSE(items.empty());
        for (const auto& item : items) {
            EXPECT_EQ(item->itemNumber.size(), 4u);
            const auto subs = db_.GetCatPartsSubItem(item, CatInfo::MAIN_CAT_SLOT_SEQ);
            // One layer must come back for each layer type the item lists; a layer the query fails
            // to find would shorten the result.
            EXPECT_EQ(subs.size(), item->listCatPartsSubItemType.size()) << "item " << item->seq;
            layers += static_cast<int>(subs.size());
        }
    }
    EXPECT_GT(layers, 0);
    // The results of these four reads are not checked: they only have to run through without
    // throwing.
    db_.GetListCatPartsItem(std::make_shared<game::CatPartsKind>(1, "special"));
    db_.GetUserNextSecret(CatInfo::SECRET_SEASON);
    db_.GetListUserSecret();
    db_.GetListCatProduct();

    db_.LoadCatParts(1);  // an empty slot gives the initial cat
    db_.UpdateListRemoveCatPartsKind();
    EXPECT_FALSE(db_.GetListMainWearCatParts(false).empty());
    EXPECT_EQ(db_.GetListMainWearCatParts(true).size(), 1u);
}

TEST_F(StoreTest, TheMaintenanceCommandRunsOnACopyOfThePackagedTables) {
    const std::filesystem::path assets(PURRLOT_TEST_ASSETS_DIR);
    const auto packaged = assets / "StreamingAssets" / "dressup.s3db";
    PURRLOT_REQUIRE_PIECE(
        std::filesystem::exists(packaged) && std::filesystem::exists(assets / "Data" / "item.csv"),
        "no packaged database or tables in " << assets);
    game::DBManager::Env().streamingAssetsPath = packaged.parent_path();
    ASSERT_TRUE(InitStore());
    // Switched after the start, so the command reads the real CSV tables while the database it
    // changes is the temporary working copy.
    engine::Paths::SetAssetsDir(assets);
    std::ostringstream out, err;
    const int code = game::RunUpdateCatalog(out, err);
    std::cout << out.str() << err.str();
    EXPECT_EQ(code, 0) << err.str();
    // Listed items are marked new, so a count above zero shows in the file itself, beyond the exit
    // code, that the update was written.
    EXPECT_GT(QueryInt(WorkingCopy(), "SELECT COUNT(*) FROM TB_CAT_PARTS_ITEM WHERE IS_NEW = 1"),
              0);
}

}  // namespace
}  // namespace catalog_test
