// The kind strip and the item grid of the real game, played with taps: what a kind shows, the
// badges, the empty notice, the text kind's extra cells, hidden kinds and the advert offer.
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "BrowseFixture.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/browse/ItemContent.h"
#include "game/browse/ItemScrollContent.h"
#include "game/browse/KindContent.h"
#include "game/cat/Cat.h"
#include "game/catalog/CatInfo.h"
#include "game/catalog/DBManager.h"
#include "game/dressup/MainCanvas.h"
#include "game/shell/StoreWriteGuard.h"
#include "support/FaultyStorage.h"

namespace browse_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::string Localized(const char* key) {
    return engine::Localization::Instance().Get(key);
}

game::CatPartsKindPtr Kind(int seq) {
    for (const auto& k : game::DBManager().GetListCatPartsKind())
        if (k->seq == seq) return k;
    return nullptr;
}

game::CatPartsItemPtr Item(int kind, const std::string& number) {
    for (const auto& i : game::DBManager().GetListCatPartsItem(Kind(kind)))
        if (i->itemNumber == number) return i;
    return nullptr;
}

float GridPosition(DressUpTest& t) {
    return t.Find("ItemScrollView")
        ->GetComponent<engine::ScrollRect>()
        ->verticalNormalizedPosition();
}

const engine::Sprite& KindIcon(DressUpTest& t, int kind) {
    return t.Find(fmt::format("Kind:{}", kind))->GetComponent<engine::Image>()->sprite();
}

TEST_F(DressUpTest, TheSecondKindShowsFirstAndATapOnAKindShowsItsItemsFromTheTop) {
    StartGame();
    // More hats than the grid shows at once, so it scrolls.
    std::string more;
    for (int i = 0; i < 12; ++i)
        more += fmt::format(
            "INSERT INTO TB_CAT_PARTS_ITEM VALUES ({}, 11, '{:04}', 0, 0, 0, 0, NULL, NULL, 0);",
            11500 + i, 500 + i);
    Exec(more);
    Tap("Kind:11");
    const auto kinds = game::DBManager().GetListCatPartsKind();
    ASSERT_GE(kinds.size(), 2u);
    EXPECT_EQ(mainCanvas().selectedCatPartsKind->seq, kinds[1]->seq);
    EXPECT_EQ(Find("KindScrollContent")->childCount(), kinds.size());

    std::vector<std::string> hats;
    for (const auto& i : game::DBManager().GetListCatPartsItem(Kind(11)))
        hats.push_back("Item:11:" + i->itemNumber);
    ASSERT_EQ(kinds[1]->seq, 11);
    EXPECT_EQ(GridCells(), hats);

    // Down to the last hat, then the same kind again: rebuilt and back at the top.
    Run("scrollto " + hats.back());
    EXPECT_LT(GridPosition(*this), 0.5f);  // scrolled down until the last hat shows whole
    auto* firstCell = Find(hats.front());
    Tap("Kind:11");
    EXPECT_NE(Find(hats.front()), firstCell);  // a new cell
    EXPECT_NEAR(GridPosition(*this), 1, 0.01f);

    // The last kind of the strip is reached by swiping the strip, like a player.
    const int last = kinds.back()->seq;
    Tap(fmt::format("Kind:{}", last));
    EXPECT_EQ(mainCanvas().selectedCatPartsKind->seq, last);
    EXPECT_EQ(GridCells().front().rfind(fmt::format("Item:{}:", last), 0), 0u);
    Shot("last_kind");
}

TEST_F(DressUpTest, KindIconsFollowSelectionAndHiding) {
    StartGame();
    auto beanie = Item(11, "0001");
    ASSERT_FALSE(beanie->listRemoveCatPartsKindSeq.empty());
    const int hidden = beanie->listRemoveCatPartsKindSeq.front();
    EXPECT_EQ(KindIcon(*this, 11), Kind(11)->spKindIconP);
    EXPECT_EQ(KindIcon(*this, hidden), Kind(hidden)->spKindIconN);

    // Selected first, hidden afterwards: the OFF icon wins.
    Tap(fmt::format("Kind:{}", hidden));
    EXPECT_EQ(KindIcon(*this, hidden), Kind(hidden)->spKindIconP);
    cat().AddCatParts(beanie);
    Frames(1);
    EXPECT_EQ(KindIcon(*this, hidden), Kind(hidden)->spKindIconOFF);
    EXPECT_EQ(KindIcon(*this, 11), Kind(11)->spKindIconN);

    // A tap on it is refused: the grid stays as it was.
    auto* cell = Find(GridCells().front());
    Tap(fmt::format("Kind:{}", hidden));
    EXPECT_EQ(AlertMessage(), Localized("Texts.KindNotAvailable"));
    EXPECT_EQ(Find(GridCells().front()), cell);
    DismissAlert();
    EXPECT_EQ(AlertMessage(), "");
}

TEST_F(DressUpTest, DraggingTheHidingItemToTheTrashGivesTheHiddenKindBack) {
    StartGame();
    auto beanie = Item(11, "0001");
    const int hidden = beanie->listRemoveCatPartsKindSeq.front();
    Tap("Item:11:0001");
    ASSERT_EQ(KindIcon(*this, hidden), Kind(hidden)->spKindIconOFF);
    const auto& hats = cat().hashtableCatPartsKindPrefab.at(11);
    ASSERT_EQ(hats.size(), 1u);
    Run("drag " + hats.begin()->second.front()->Path() + " to Trash\nwait 0.2");
    EXPECT_TRUE(cat().hashtableCatPartsKindPrefab.at(11).empty());
    EXPECT_FALSE(game::CatInfo::hashtableRemoveCatPartsKindSeq.contains(hidden));
    EXPECT_EQ(KindIcon(*this, hidden), Kind(hidden)->spKindIconN);
    Tap(fmt::format("Kind:{}", hidden));
    EXPECT_EQ(AlertMessage(), "");
    EXPECT_EQ(ScreenRows(), StoredRows());
}

TEST_F(DressUpTest, BadgesShowTheItemsFlags) {
    StartGame();
    Tap("Kind:11");
    for (const auto& item : game::DBManager().GetListCatPartsItem(Kind(11))) {
        SCOPED_TRACE(item->itemNumber);
        auto* cell = Find("Item:11:" + item->itemNumber);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->FindChild("Ad")->activeSelf(), item->isAd && !item->isGetAd);
        EXPECT_EQ(cell->FindChild("New")->activeSelf(), item->isNew);
        EXPECT_EQ(cell->FindChild("Theme")->activeSelf(),
                  item->catPartsItemTheme == game::CatPartsItemTheme::HALLOWEEN);
    }
    int shown[3] = {0, 0, 0};
    for (auto* cell : Find("ItemScrollContent")->children()) {
        shown[0] += cell->FindChild("Ad")->activeSelf();
        shown[1] += cell->FindChild("New")->activeSelf();
        shown[2] += cell->FindChild("Theme")->activeSelf();
    }
    // The packaged hats have one of each at least, so the loop above saw both states.
    EXPECT_GT(shown[0], 0);
    EXPECT_GT(shown[1], 0);
    EXPECT_GT(shown[2], 0);
}

TEST_F(DressUpTest, TextKindShowsItsTwoExtraCellsFirstAndAddsTexts) {
    StartGame();
    Tap("Kind:22");
    const auto cells = GridCells();
    ASSERT_GE(cells.size(), 3u);
    EXPECT_EQ(cells[0], "EtcItem:TextSetting");
    EXPECT_EQ(cells[1], "EtcItem:AddText");
    EXPECT_EQ(cells[2].rfind("Item:22:", 0), 0u);

    Tap("EtcItem:AddText");
    Tap("EtcItem:AddText");
    auto* texts = Find("Cat/Layer:00");
    EXPECT_EQ(texts->childCount(), 2u);
    EXPECT_EQ(ScreenRows(), StoredRows());
    Tap("EtcItem:TextSetting");  // the text settings open their own view
    Run("back");

    // Leaving the kind removes both; a late text-setting answer then does nothing.
    Tap("Kind:11");
    EXPECT_EQ(Find("EtcItem:AddText"), nullptr);
    auto& items = *Find("ItemScrollContent")->GetComponent<game::ItemScrollContent>();
    EXPECT_EQ(items.goEtcItemContentAddText, nullptr);
    items.CompleteEtcItemContent(game::EtcItemContentType::TextSetting);
}

TEST_F(DressUpTest, AKindWithoutItemsShowsTheEmptyNotice) {
    StartGame();
    EXPECT_FALSE(Find("ItemScrollView")->FindChild("EmptyItem")->activeSelf());
    Exec("DELETE FROM TB_CAT_PARTS_ITEM WHERE CAT_PARTS_KIND_SEQ IN (22, 23)");
    Tap("Kind:23");
    EXPECT_THAT(GridCells(), IsEmpty());
    EXPECT_TRUE(Find("ItemScrollView")->FindChild("EmptyItem")->activeSelf());
    // The text kind keeps its two cells; they do not count as items.
    Tap("Kind:22");
    EXPECT_THAT(GridCells(), ElementsAre("EtcItem:TextSetting", "EtcItem:AddText"));
    EXPECT_TRUE(Find("ItemScrollView")->FindChild("EmptyItem")->activeSelf());
    Tap("Kind:11");
    EXPECT_FALSE(Find("ItemScrollView")->FindChild("EmptyItem")->activeSelf());
}

TEST_F(DressUpTest, ABackgroundItemGoesToTheBackground) {
    StartGame();
    Tap("Kind:24");
    Tap("Item:24:0002");
    EXPECT_NE(Find("Bg/Sub/Part:24:0002:-1"), nullptr);
    EXPECT_TRUE(cat().hashtableCatPartsKindPrefab.at(24).empty());
    EXPECT_EQ(QueryInt("SELECT COUNT(*) FROM TB_WEAR_CAT_PARTS WHERE CAT_SLOT_SEQ = -2 AND "
                       "CAT_PARTS_KIND_SEQ = 24 AND CAT_PARTS_GROUP <> -1"),
              0);
    EXPECT_EQ(ScreenRows(), StoredRows());
}

TEST_F(DressUpTest, AdvertItemOffersTheAdvertAndCancelRecordsNothing) {
    StartGame();
    auto item = Item(11, "0006");
    ASSERT_TRUE(item->isAd && !item->isGetAd);
    const auto before = StoredRows();
    Tap("Item:11:0006");
    EXPECT_EQ(AlertMessage(), Localized("Texts.GetItemWatchAds"));
    Tap("AlertView/Panel/CancelButton");
    Frames(30);
    EXPECT_EQ(AlertMessage(), "");
    EXPECT_EQ(StoredRows(), before);
    EXPECT_EQ(QueryInt("SELECT COUNT(*) FROM TB_USER_AD_ITEM"), 0);

    // OK plays the test advert; closing it before the end records and wears nothing.
    Tap("Item:11:0006");
    Tap("AlertView/Panel/OkButton");
    Frames(30);
    ASSERT_NE(Find("AdCloseButton"), nullptr);
    Tap("AdCloseButton");
    Frames(30);
    EXPECT_EQ(Find("AdCloseButton"), nullptr);
    EXPECT_EQ(QueryInt("SELECT COUNT(*) FROM TB_USER_AD_ITEM"), 0);
    EXPECT_EQ(StoredRows(), before);
}

// The reward as the advert system pays it (the adverts come with their own work; here the
// callback is called the way it will be).
TEST_F(DressUpTest, TheRewardIsRecordedBeforeGotItAndTheSecondTapPutsTheItemOn) {
    StartGame();
    auto* cell = Find("Item:11:0006")->GetComponent<game::ItemContent>();
    ASSERT_TRUE(cell->catPartsItem->isAd && !cell->catPartsItem->isGetAd);
    const int seq = cell->catPartsItem->seq;
    game::ItemContent::RewardItem(cell->catPartsItem, &mainCanvas().gameObject());
    EXPECT_EQ(QueryInt(fmt::format(
                  "SELECT COUNT(*) FROM TB_USER_AD_ITEM WHERE CAT_PARTS_ITEM_SEQ = {}", seq)),
              1);
    Frames(30);
    EXPECT_EQ(AlertMessage(), Localized("Texts.GotIt"));
    DismissAlert();

    // The badge stays until the grid is rebuilt; the next tap puts the hat on at once.
    EXPECT_TRUE(Find("Item:11:0006/Ad")->activeSelf());
    Tap("Item:11:0006");
    EXPECT_EQ(AlertMessage(), "");
    EXPECT_EQ(QueryInt(fmt::format("SELECT COUNT(*) FROM TB_WEAR_CAT_PARTS WHERE CAT_SLOT_SEQ = "
                                   "-2 AND CAT_PARTS_ITEM_SEQ = {}",
                                   seq)),
              static_cast<int>(cell->catPartsItem->listCatPartsSubItemType.size()));
    EXPECT_EQ(ScreenRows(), StoredRows());
    Tap("Kind:11");
    EXPECT_FALSE(Find("Item:11:0006")->FindChild("Ad")->activeSelf());
}

TEST_F(DressUpTest, TheNotAvailableMessageIsInThePlayersLanguage) {
    StartGame("Spanish");
    cat().AddCatParts(Item(11, "0001"));
    const int hidden = Item(11, "0001")->listRemoveCatPartsKindSeq.front();
    Tap(fmt::format("Kind:{}", hidden));
    EXPECT_EQ(AlertMessage(), "Esta parte no está disponible ahora.");
}

TEST_F(DressUpTest, APickTheStorageRefusesLeavesTheCatAsItWasAndTellsThePlayerOnce) {
    game::StoreWriteGuard::Reset();
    StartGame();
    Tap("Kind:11");
    const auto stored = StoredRows();
    const auto shown = ScreenRows();
    {
        testsupport::FaultyStorage full;
        Tap("Item:11:0001");
        Frames(5);
        EXPECT_EQ(AlertMessage(), Localized("Texts.SaveFailed"));
        DismissAlert();
        Tap("Item:11:0002");  // still refused: the screen stays, the player is not told again
        Frames(5);
        EXPECT_EQ(AlertMessage(), "");
        EXPECT_EQ(ScreenRows(), shown);
    }
    EXPECT_EQ(StoredRows(), stored);
    Tap("Item:11:0001");  // storage is back: the next tap goes through
    EXPECT_NE(StoredRows(), stored);
    EXPECT_EQ(ScreenRows(), StoredRows());
    game::StoreWriteGuard::Reset();
}

// A pick is shown at once and committed behind the frame's back; a commit the storage refuses
// (every write went through, the disk's sync did not) takes the pick back off the screen, and
// the player is told once, as for a pick refused at its first write.
TEST_F(DressUpTest, APickWhoseCommitFailsComesBackOffAndThePlayerIsToldOnce) {
    game::StoreWriteGuard::Reset();
    StartGame();
    Tap("Kind:11");
    const auto stored = StoredRows();
    const auto shown = ScreenRows();
    {
        testsupport::FaultyStorage syncs(testsupport::FaultyStorage::Mode::SyncFails);
        Tap("Item:11:0001");
        Frames(5);
        EXPECT_EQ(AlertMessage(), Localized("Texts.SaveFailed"));
        EXPECT_EQ(ScreenRows(), shown);
        DismissAlert();
        Tap("Item:11:0002");
        Frames(5);
        EXPECT_EQ(AlertMessage(), "");
        EXPECT_EQ(ScreenRows(), shown);
        EXPECT_EQ(StoredRows(), stored);
    }
    Tap("Item:11:0001");
    Frames(2);
    EXPECT_NE(StoredRows(), stored);
    EXPECT_EQ(ScreenRows(), StoredRows());
    EXPECT_EQ(AlertMessage(), "");
    game::StoreWriteGuard::Reset();
}

// A cat loaded from a slot hides what its items hide, and the kind strip shows it as soon as
// the slot layer closes: both ways, a hiding hat over a cat without one and back.
TEST_F(DressUpTest, LoadingASlotShowsTheKindsItsItemsHide) {
    StartGame();
    const int hidden = Item(11, "0001")->listRemoveCatPartsKindSeq.front();
    ASSERT_TRUE(Item(11, "0005")->listRemoveCatPartsKindSeq.empty());
    const auto save = [&](const char* cell) {
        Tap("ButtonSlot");
        Tap(cell);
        Tap("ButtonSlotSave");
        if (Find("AdCloseButton")) Tap("AdCloseButton");  // the save's interstitial
        Tap("ButtonSlotClose");
    };
    const auto load = [&](const char* cell) {
        Tap("ButtonSlot");
        Tap(cell);
        Tap("ButtonSlotLoad");
        Tap("ButtonSlotClose");
    };
    Tap("Kind:11");
    Tap("Item:11:0001");
    ASSERT_EQ(KindIcon(*this, hidden), Kind(hidden)->spKindIconOFF);
    save("CatSlotContent2");
    Tap("Item:11:0005");
    ASSERT_EQ(KindIcon(*this, hidden), Kind(hidden)->spKindIconN);
    save("CatSlotContent1");

    load("CatSlotContent2");
    EXPECT_THAT(StoredRows(), ::testing::Contains(::testing::HasSubstr("|11|11001|")));
    EXPECT_EQ(KindIcon(*this, hidden), Kind(hidden)->spKindIconOFF);
    Tap(fmt::format("Kind:{}", hidden));
    EXPECT_EQ(AlertMessage(), Localized("Texts.KindNotAvailable"));
    DismissAlert();

    load("CatSlotContent1");
    EXPECT_THAT(StoredRows(), ::testing::Contains(::testing::HasSubstr("|11|11005|")));
    EXPECT_EQ(KindIcon(*this, hidden), Kind(hidden)->spKindIconN);
    Tap(fmt::format("Kind:{}", hidden));
    EXPECT_EQ(AlertMessage(), "");
    EXPECT_EQ(KindIcon(*this, hidden), Kind(hidden)->spKindIconP);
}

}  // namespace
}  // namespace browse_test
