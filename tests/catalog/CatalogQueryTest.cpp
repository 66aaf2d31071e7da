// Catalog reads: the initial cat, the kind list, the item lists, and the secrets and bundles.
#include <gtest/gtest.h>

#include "catalog/CatalogFixture.h"
#include "game/catalog/CatInfo.h"

namespace catalog_test {
namespace {

using game::CatInfo;

// Each test begins with a store already started on a fresh fixture database. The base SetUp must
// run first, because it builds the packaged file and sets the paths that Init uses. If Init fails,
// the fatal failure keeps the test body from running.
class CatalogQueryTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        ASSERT_TRUE(InitStore());
    }
    game::CatPartsKindPtr Kind(int seq) { return std::make_shared<game::CatPartsKind>(seq, "k"); }
    std::vector<int> ItemSeqs(int kind) {
        std::vector<int> seqs;
        for (const auto& i : db_.GetListCatPartsItem(Kind(kind))) seqs.push_back(i->seq);
        return seqs;
    }
};

TEST_F(CatalogQueryTest, TheInitialCatIsCatAndBackgroundNumberOneAtDefaultPositions) {
    const auto& init = CatInfo::listInitCatPartsSubItem;  // highest layer order first
    ASSERT_EQ(init.size(), 3u);
    std::map<int, std::pair<int, int>> groupAndItemBySub;
    for (const auto& l : init) {
        groupAndItemBySub[l->seq] = {l->catPartsGroup, l->catPartsItem->seq};
        EXPECT_EQ(l->catSlotSeq, CatInfo::INIT_CAT_SLOT_SEQ);
        const auto d = game::DefaultLayerPosition(l->seq);
        // Positions are divided by 100 and y changes sign: (540, 477) would become (5.4, -4.77).
        EXPECT_FLOAT_EQ(l->initPositionX, d.x / 100.0f);
        EXPECT_FLOAT_EQ(l->initPositionY, d.y / -100.0f);
    }
    // The fixture gives kind 2 the layers 14, 17, 22, 26 and 34, yet only 14 and 26 belong to the
    // initial cat; 37 is the background layer, in group 2.
    EXPECT_EQ(groupAndItemBySub, (std::map<int, std::pair<int, int>>{
                                     {14, {1, kCat1}}, {26, {1, kCat1}}, {37, {2, kBg1}}}));
    // SetUp cleared this static, so a value here comes from this Init and not from an earlier
    // test.
    ASSERT_TRUE(CatInfo::catPartsItemOverlayText);
    EXPECT_EQ(CatInfo::catPartsItemOverlayText->catPartsKind->seq, 25);
}

TEST_F(CatalogQueryTest, TheKindListLeavesOutSixKindsAndFollowsTheDisplayOrder) {
    std::vector<int> seqs;
    for (const auto& k : db_.GetListCatPartsKind()) seqs.push_back(k->seq);
    std::vector<int> expected;
    // ORDER_NUM is 100 minus the seq, so kind 33 sorts first with 67 and kind 1 would sort last
    // with 99.
    for (int k = 33; k >= 1; --k) {  // the fixture's display order runs against the seq
        if (k != 1 && k != 7 && k != 16 && k != 17 && k != 19 && k != 25) expected.push_back(k);
    }
    EXPECT_EQ(seqs, expected);
}

// Bundles and secrets each run from the highest bundle or secret seq down, the other items from
// the lowest item seq up. Secret 3 shows without a gift because it names bundle 1.
TEST_F(CatalogQueryTest, ItemsListBundlesThenSecretsThenTheRestAndHideUnheldSecrets) {
    // Not held: secret 1 and 2; secret 3 names a bundle.
    EXPECT_EQ(ItemSeqs(3),
              (std::vector<int>{kEyePay2, kEyePay1, kEyeSecret3, kEyePlain, kEyeAd, kEyeAdGot}));
    db_.InsertSecret(1);
    db_.InsertSecret(1);  // a repeated gift row lists the item once
    EXPECT_EQ(ItemSeqs(3), (std::vector<int>{kEyePay2, kEyePay1, kEyeSecret3, kEyeSecret1,
                                             kEyePlain, kEyeAd, kEyeAdGot}));

    auto kind = Kind(3);
    std::map<int, bool> gotAd;
    for (const auto& i : db_.GetListCatPartsItem(kind)) {
        EXPECT_EQ(i->catPartsKind, kind);  // the caller's record, shared
        gotAd[i->seq] = i->isGetAd;
    }
    EXPECT_TRUE(gotAd[kEyeAdGot]);
    EXPECT_FALSE(gotAd[kEyeAd]);
    EXPECT_FALSE(gotAd[kEyePlain]);  // has a reward row but is no advert item

    db_.InsertGetAdItem(kEyeAd);
    db_.InsertGetAdItem(kEyeAd);
    const auto after = db_.GetListCatPartsItem(kind);
    // Six items at first plus the one of secret 1. The reward table has no key, so a join on a
    // doubled row could list the advert item twice.
    EXPECT_EQ(after.size(), 7u);
    for (const auto& i : after) {
        if (i->seq == kEyeAd) {
            EXPECT_TRUE(i->isGetAd);
        }
    }

    const auto hats = db_.GetListCatPartsItem(Kind(11));
    ASSERT_EQ(hats.size(), 1u);
    EXPECT_EQ(hats[0]->listRemoveCatPartsKindSeq, (std::vector<int>{26, 27}));
    EXPECT_EQ(hats[0]->listCatPartsSubItemType,
              (std::vector{game::CatPartsSubItemType::Hat1, game::CatPartsSubItemType::Hat2}));
}

// Entries of kind 1 are built from the bundle and secret tables, not from catalog items, hence seq
// 0 and no layers. Bundle 2 has no item number and is left out, while bundle 3 is listed although
// it is not open.
TEST_F(CatalogQueryTest, TheSpecialKindListsBundlesWithAnEntryThenHeldSecrets) {
    auto special = Kind(1);
    auto entries = [&] {
        std::vector<std::tuple<bool, bool, int, int, std::string>> out;
        for (const auto& i : db_.GetListCatPartsItem(special)) {
            EXPECT_EQ(i->seq, 0);
            EXPECT_TRUE(i->listCatPartsSubItemType.empty());
            out.emplace_back(i->isPay, i->isSecret, i->productSeq, i->secretSeq, i->itemNumber);
        }
        return out;
    };
    using E = std::tuple<bool, bool, int, int, std::string>;
    EXPECT_EQ(entries(), (std::vector<E>{{true, false, 3, 0, "0013"},
                                         {true, false, 1, 0, "0011"},
                                         {false, true, 0, 3, "0103"}}));
    db_.InsertSecret(1);
    EXPECT_EQ(entries().back(), (E{false, true, 0, 1, "0101"}));

    // Takes away both ways of holding a secret, the gift row and the bundle link, so the list has
    // to come back empty.
    ExecOn(WorkingCopy(),
           "DELETE FROM TB_PRODUCT; DELETE FROM TB_USER_SECRET; UPDATE TB_SECRET SET PRODUCT_SEQ = "
           "NULL;");
    EXPECT_TRUE(entries().empty());
}

TEST_F(CatalogQueryTest, SecretLevelsAdvanceOneGiftAtATime) {
    auto next = [&] { return db_.GetUserNextSecret(CatInfo::SECRET_SEASON); };
    // Secret 3 is already held through its bundle, yet the level is 0: the level follows the gift
    // rows.
    EXPECT_EQ(db_.GetUserSecretLevelWithSecretSeason(1), 0);
    EXPECT_EQ(db_.GetUserSecret(1).seq, 0);
    EXPECT_EQ(next().seq, 1);
    EXPECT_EQ(next().viewCount, 3);
    // A fresh player holds only the secret that names a bundle.
    auto held = db_.GetListUserSecret();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].seq, 3);

    db_.InsertSecret(1);
    EXPECT_EQ(db_.GetUserSecretLevelWithSecretSeason(1), 1);
    EXPECT_EQ(db_.GetUserSecret(1).seq, 1);
    EXPECT_EQ(next().level, 2);
    EXPECT_EQ(db_.GetUserNextSecret(2).seq, 4);  // seasons are separate

    db_.InsertSecret(2);
    db_.InsertSecret(3);
    const auto none = next();
    // All three levels of season 1 are gifted by now, so there is no next one and a zeroed record
    // comes back.
    EXPECT_EQ(std::tuple(none.seq, none.season, none.level, none.viewCount),
              std::tuple(0, 0, 0, 0));
    held = db_.GetListUserSecret();
    // Secret 3 is now held both by gift and by bundle but appears once.
    ASSERT_EQ(held.size(), 3u);
    EXPECT_EQ(held[0].seq, 3);
    EXPECT_EQ(held[2].seq, 1);

    // An unknown seq is echoed back with season and level at zero, so a nonzero seq does not prove
    // that the secret exists.
    const auto missing = db_.GetSecret(42);
    EXPECT_EQ(std::tuple(missing.seq, missing.season, missing.level), std::tuple(42, 0, 0));
    EXPECT_EQ(db_.GetSecret(2).viewCount, 5);
}

TEST_F(CatalogQueryTest, ProductsReadByPositionAndRefuseNullRequiredColumns) {
    const auto list = db_.GetListCatProduct();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].seq, 3);
    const auto one = db_.GetCatProduct(1);
    EXPECT_EQ(one.productName, "Bundle One");
    EXPECT_EQ(one.itemNumber, "0011");
    EXPECT_EQ(one.popImageName, "pop_one");
    EXPECT_EQ(one.messageId, "Texts.One");
    EXPECT_TRUE(one.isOpen);
    EXPECT_EQ(one.catProductType, game::CatProductType::ITEM);
    const auto two = db_.GetCatProduct(2);
    EXPECT_FALSE(two.itemNumber.has_value());
    EXPECT_FALSE(two.messageId.has_value());
    EXPECT_EQ(db_.GetCatProduct(9).seq, 9);
    EXPECT_TRUE(db_.GetCatProduct(9).productName.empty());

    ExecOn(WorkingCopy(), "UPDATE TB_PRODUCT SET PRODUCT_TYPE = NULL WHERE PRODUCT_SEQ = 2;");
    // The product type is required: NULL there raises an error, where NULL in the item number did
    // not.
    EXPECT_THROW(db_.GetCatProduct(2), game::sql::SqlError);
}

}  // namespace
}  // namespace catalog_test
