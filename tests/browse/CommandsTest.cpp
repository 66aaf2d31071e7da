// The dress-up screen's commands, played with taps: clearing the selected kind, resetting the
// cat, the more menu and its popups, and a restart showing the same cat.
#include <gmock/gmock.h>

#include <filesystem>

#include "BrowseFixture.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/browse/KindContent.h"
#include "game/catalog/CatInfo.h"
#include "game/catalog/DBManager.h"

namespace browse_test {
namespace {

using ::testing::IsEmpty;
using ::testing::Not;

// Reads the table at the moment of the call, so the expected text follows whichever language the
// running game has loaded.
std::string Localized(const char* key) {
    return engine::Localization::Instance().Get(key);
}

// The kind is the second field of a row whose fields are split by '|'. In "3|25|1" the bars are at
// 1 and 4, so the two characters from position 2 give 25. std::stoi throws when that field doesn't
// start with a number, so the order of the leading fields matters here.
int PartsOfKind(const std::vector<std::string>& rows, int kind) {
    int n = 0;
    for (const auto& r : rows) {
        const auto a = r.find('|'), b = r.find('|', a + 1);
        if (std::stoi(r.substr(a + 1, b - a - 1)) == kind) ++n;
    }
    return n;
}

// Kind 22 is the text kind picked from the list, while a text added over the cat is stored as kind
// 25. One clear has to remove both. The two ASSERT_GT lines first make sure there is something to
// remove, otherwise the zeros at the end would prove nothing.
TEST_F(DressUpTest, ClearingTheTextKindAlsoClearsOverlayTexts) {
    StartGame();
    Tap("Kind:22");
    Tap("Item:22:0001");
    Tap("EtcItem:AddText");
    Tap("Kind:11");
    Tap("Item:11:0002");
    // The trash button works on the selected kind, so the test goes back to 22 after dressing kind
    // 11.
    Tap("Kind:22");
    ASSERT_GT(PartsOfKind(StoredRows(), 22), 0);
    ASSERT_GT(PartsOfKind(StoredRows(), 25), 0);
    Tap("ButtonTrashKind");
    EXPECT_EQ(PartsOfKind(StoredRows(), 22), 0);
    EXPECT_EQ(PartsOfKind(StoredRows(), 25), 0);
    EXPECT_GT(PartsOfKind(StoredRows(), 11), 0);  // other kinds stay
    EXPECT_EQ(ScreenRows(), StoredRows());
}

// The refusal has to leave both the database and the screen alone, so each is compared with the
// rows taken before the tap.
TEST_F(DressUpTest, AKindThatCannotBeTakenOffSaysSo) {
    StartGame();
    const auto before = StoredRows();
    Tap("Kind:2");
    Tap("ButtonTrashKind");
    EXPECT_EQ(AlertMessage(), Localized("Texts.ItemNoDelete"));
    EXPECT_EQ(StoredRows(), before);
    EXPECT_EQ(ScreenRows(), before);
}

TEST_F(DressUpTest, ResetPutsTheInitialCatBackAndKeepsEverySlot) {
    StartGame();
    // Copies the working cat (slot -2) into slot 1, then moves the kind 24 rows from there to slot
    // 7. The slots hold different rows, so a reset that touched or mixed them would show.
    Exec(
        "INSERT INTO TB_WEAR_CAT_PARTS SELECT CAT_PARTS_GROUP, 1, CAT_PARTS_KIND_SEQ, "
        "CAT_PARTS_ITEM_SEQ, CAT_PARTS_SUB_ITEM_SEQ, POSITION_X, POSITION_Y, OVER_TEXT, "
        "OVER_TEXT_COLOR, OVER_TEXT_STYLE, OVER_TEXT_SIZE FROM TB_WEAR_CAT_PARTS WHERE "
        "CAT_SLOT_SEQ = -2; UPDATE TB_WEAR_CAT_PARTS SET CAT_SLOT_SEQ = 7 WHERE CAT_SLOT_SEQ = 1 "
        "AND CAT_PARTS_KIND_SEQ = 24;");
    // Taken after the insert and before any tap, so these rows are what the reset must leave
    // behind.
    const auto slot1 = StoredRows(1), slot7 = StoredRows(7);
    ASSERT_THAT(slot1, Not(IsEmpty()));
    Tap("Kind:11");
    Tap("Item:11:0002");
    Tap("Kind:32");
    Tap("Item:32:0001");
    ASSERT_GT(PartsOfKind(StoredRows(), 11), 0);
    // The picks must have put at least one kind in this table, or finding it empty after the reset
    // would say nothing.
    ASSERT_FALSE(game::CatInfo::hashtableRemoveCatPartsKindSeq.empty());

    // Cancel keeps the dressed cat.
    const auto dressed = StoredRows();
    Tap("ButtonReset");
    EXPECT_EQ(AlertMessage(), Localized("Texts.CatInitialize"));
    Tap("AlertView/Panel/CancelButton");
    Frames(30);
    EXPECT_EQ(StoredRows(), dressed);

    Tap("ButtonReset");
    Tap("AlertView/Panel/OkButton");
    Frames(30);
    std::vector<std::string> initial;
    // Slot -1 holds the starting cat. Reading it from the database keeps the test independent of
    // which parts that cat wears.
    for (const auto& row : StoredRows(-1)) initial.push_back(row);
    EXPECT_EQ(StoredRows(), initial);
    EXPECT_EQ(ScreenRows(), initial);
    EXPECT_TRUE(game::CatInfo::hashtableRemoveCatPartsKindSeq.empty());
    // Each child of the scroll content needs both a KindContent and an Image, as neither lookup is
    // checked for null. A cell still showing the OFF icon means the table was emptied without the
    // list being redrawn.
    for (auto* cell : Find("KindScrollContent")->children()) {
        auto* kind = cell->GetComponent<game::KindContent>();
        EXPECT_FALSE(cell->GetComponent<engine::Image>()->sprite() ==
                     kind->catPartsKind->spKindIconOFF)
            << cell->name() << " still shows its kind as hidden";
    }
    EXPECT_EQ(StoredRows(1), slot1);
    EXPECT_EQ(StoredRows(7), slot7);
}

TEST_F(DressUpTest, ARestartShowsTheSameCat) {
    StartGame();
    Tap("Kind:11");
    Tap("Item:11:0002");
    Tap("Kind:23");
    Tap("Item:23:0001");
    Tap("Item:23:0002");
    Tap("Kind:24");
    Tap("Item:24:0003");
    // The screen is known to match the store before the game stops, so a difference after the
    // restart can only come from closing or loading.
    const auto dressed = ScreenRows();
    ASSERT_EQ(dressed, StoredRows());
    StopGame();
    StartGame();
    EXPECT_EQ(ScreenRows(), dressed);
}

TEST_F(DressUpTest, TheMoreMenuOpensItsPopupsAndTheExitQuestion) {
    StartGame();
    EXPECT_EQ(Find("PopupMore"), nullptr);
    Tap("ButtonMore");
    ASSERT_NE(Find("PopupMore/MoreMenu/ButtonExit"), nullptr);
    Shot("more_menu");
    Run("back");
    EXPECT_EQ(Find("PopupMore"), nullptr);

    Tap("ButtonMore");
    Tap("PopupMore/Outside");  // a tap beside the menu closes it
    EXPECT_EQ(Find("PopupMore"), nullptr);

    Tap("ButtonMore");
    Tap("ButtonMoreGame");
    Frames(30);
    // Choosing an entry must also take the menu itself away, not just open the next view over it.
    EXPECT_EQ(Find("PopupMore"), nullptr);
    EXPECT_NE(Find("MoreGameView"), nullptr);
    // The wait lets the closing view go before the next tap needs the button behind it.
    Run("back\nwait 0.5");

    Tap("ButtonMore");
    Tap("ButtonGiftGallery");
    Frames(30);
    // The held gifts, or the empty-box message when there are none.
    const bool held = !game::DBManager().GetListUserSecret().empty();
    EXPECT_NE(Find(held ? "SecretGalleryView" : "GetSecretView"), nullptr);
    Run("back\nwait 0.5");

    Tap("ButtonSetting");
    Frames(30);
    EXPECT_NE(Find("SettingView"), nullptr);
    Run("back\nwait 0.5");

    Tap("ButtonMore");
    Tap("ButtonExit");
    Frames(30);
    EXPECT_EQ(AlertMessage(), Localized("Texts.ReallyAppClose"));
    Tap("AlertView/Panel/CancelButton");
    Frames(60);
    EXPECT_FALSE(engine->quitRequested());
    EXPECT_EQ(AlertMessage(), "");

    // OK leaves about a second later, the preferences on disk first.
    Tap("ButtonMore");
    Tap("ButtonExit");
    Frames(30);
    Tap("AlertView/Panel/OkButton");
    // Checked straight after the tap and again 1.2 seconds later: the quit must be neither
    // immediate nor slower than that.
    EXPECT_FALSE(engine->quitRequested());
    driver->StepSeconds(1.2);
    EXPECT_TRUE(engine->quitRequested());
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.json"));
}

}  // namespace
}  // namespace browse_test

namespace browse_test {
namespace {

// The tour of the closing notes stays playable: every kind, picks, a hidden kind, clearing,
// the popups, resetting, and the same cat after a restart.
TEST_F(DressUpTest, TheDressUpTourPlaysThroughAndSurvivesARestart) {
    StartGame();
    const auto tour = driver->RunFile(PURRLOT_SOURCE_DIR "/scripts/dress-up-tour.txt");
    ASSERT_TRUE(tour.ok) << tour.message;
    const auto dressed = StoredRows();
    EXPECT_EQ(ScreenRows(), dressed);
    StartGame();
    const auto after = driver->RunFile(PURRLOT_SOURCE_DIR "/scripts/dress-up-tour-restart.txt");
    ASSERT_TRUE(after.ok) << after.message;
    // Compared with the rows taken before the restart, so the second script must end with the same
    // cat on screen that the first one left.
    EXPECT_EQ(ScreenRows(), dressed);
}

}  // namespace
}  // namespace browse_test
