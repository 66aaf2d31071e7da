// The save-slot layer as a player uses it: paging, the page field, selecting, saving from
// another page, loading, deleting one slot and deleting all.
#include "SlotFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace slots_test {
namespace {

// Plays the slot layer through taps, with a few direct calls on the main controller, and checks
// the outcome in the cells, the page field and the stored rows. Three cells are reused for all
// pages: page p shows slots 3p-2 to 3p, so cell(i) names a position on the page, not a slot. The
// selection is a slot number kept apart from the cells, which is why it outlives page turns and
// decides where a save goes. Tests call Open() before tapping, and open the layer with ButtonSlot
// before using its cells.
TEST_F(SlotScreenTest, SlotButtonOpensTheLayerOnPageOneWithSlotOneSelected) {
    Open();
    Tap("ButtonSlot");
    EXPECT_TRUE(world().Find("CatSlotLayer")) << "layer not shown";
    EXPECT_FALSE(world().Find("MainLayer")) << "the main layer stays up under the slots";
    EXPECT_EQ(Seqs(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(FieldText(), "1");
    EXPECT_EQ(main().selectedCatSlotSeq, 1);
    EXPECT_TRUE(cell(1).isSelected);
    EXPECT_FALSE(cell(2).isSelected);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(cell(i).isEmpty());
        EXPECT_TRUE(world().Find(fmt::format("CatSlotContent{}/CatSlotEmpty", i)));
        EXPECT_EQ(world()
                      .Find(fmt::format("CatSlotContent{}/CatSlotNumber/Text", i))
                      ->GetComponent<engine::Text>()
                      ->text(),
                  std::to_string(i));
    }
    Tap("ButtonSlotClose");
    EXPECT_TRUE(world().Find("MainLayer"));
    EXPECT_FALSE(world().Find("CatSlotLayer"));
}

TEST_F(SlotScreenTest, PagingWrapsAndTypedPagesAreKeptInRange) {
    Open();
    Tap("ButtonSlot");
    Tap("ButtonSlotPrev");
    // Stepping back from page 1 wraps to the last page, 999, whose first slot is 999 * 3 - 2 =
    // 2995.
    EXPECT_EQ(Seqs(), (std::vector<int>{2995, 2996, 2997}));
    EXPECT_EQ(FieldText(), "999");
    Tap("ButtonSlotNext");
    EXPECT_EQ(Seqs(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(FieldText(), "1");

    struct Case {
        const char* typed;
        int page;           // 0: nothing changes
        const char* field;  // what the field shows afterwards
    };
    // Numbers are clamped to 1..999 and the field is rewritten with the page reached, so "007"
    // becomes "7". "99999999999" does not fit in 32 bits and must still clamp to 999. Text that is
    // not a whole number leaves both page and field alone.
    const Case cases[] = {{"0", 1, "1"},   {"-7", 1, "1"},       {"5", 5, "5"},
                          {"007", 7, "7"}, {"1000", 999, "999"}, {"99999999999", 999, "999"},
                          {"", 0, ""},     {"12a", 0, "12a"},    {"2.5", 0, "2.5"}};
    auto* field = world().Find("CatSlotPageInputField", true)->GetComponent<engine::InputField>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts from page 3, which no case expects as its result, so a page that stayed
        // put can't be mistaken for one that was set.
        main().InputCatSlotPage("3");
        // The direct call below bypasses the field, so the typed text is put there first;
        // otherwise a rejected entry would be compared with text left from the page 3 call.
        field->SetTextWithoutNotify(c.typed);
        main().InputCatSlotPage(c.typed);
        const int page = c.page ? c.page : 3;
        EXPECT_EQ(cell(1).catSlotPage, page);
        EXPECT_EQ(Seqs(), (std::vector<int>{page * 3 - 2, page * 3 - 1, page * 3}));
        EXPECT_EQ(FieldText(), c.field);
    }
}

TEST_F(SlotScreenTest, PageFieldTakesDigitsOnlyAndAtMostThree) {
    Open();
    Tap("ButtonSlot");
    Tap("CatSlotPageInputField");
    auto* field = world().Find("CatSlotPageInputField")->GetComponent<engine::InputField>();
    ASSERT_TRUE(field->isFocused());
    // Selecting everything makes the injected text replace the "1" already there, leaving room for
    // three digits.
    field->SelectAll();
    engine_->input().InjectText("4a-2.7");
    Step();
    EXPECT_EQ(FieldText(), "427");
    // The field is already full with three digits, so this one is dropped.
    engine_->input().InjectText("9");
    Step();
    EXPECT_EQ(FieldText(), "427");
    engine_->input().InjectKey(engine::KeyCode::Return, true);
    engine_->input().InjectKey(engine::KeyCode::Return, false);
    Step(2);
    // Return applies the typed page: 427 * 3 - 2 = 1279.
    EXPECT_EQ(Seqs(), (std::vector<int>{1279, 1280, 1281}));
}

TEST_F(SlotScreenTest, SelectedSlotIsSavedFromAnotherPageWithoutTouchingThatPage) {
    Dress({2003, 11001});
    Open();
    Tap("ButtonSlot");
    Tap("CatSlotContent2");
    EXPECT_EQ(main().selectedCatSlotSeq, 2);
    EXPECT_TRUE(cell(2).isSelected);
    EXPECT_FALSE(cell(1).isSelected);
    // Four steps from page 1 reach page 5, which starts at slot 13.
    for (int i = 0; i < 4; ++i) Tap("ButtonSlotNext");
    ASSERT_EQ(Seqs(), (std::vector<int>{13, 14, 15}));
    const auto opensBefore = game::sql::Connection::OpenCount();
    Tap("ButtonSlotSave");  // slot 2 is empty: no question
    EXPECT_FALSE(world().Find("MainCanvas/AlertView"));
    // One read to tell the slot is empty and one commit; no cell of this page is drawn again.
    EXPECT_EQ(game::sql::Connection::OpenCount() - opensBefore, 2u);
    // Slot 2 is still the selected one, but cell 2 now stands for slot 14 and must not light up.
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(cell(i).isSelected) << i;
    EXPECT_EQ(Rows(2), Rows(game::CatInfo::MAIN_CAT_SLOT_SEQ));
    // Rules out the comparison above passing on two empty lists.
    EXPECT_FALSE(Rows(2).empty());

    // Going back to page 1 has to show the cat saved while that page was out of view.
    main().InputCatSlotPage("1");
    EXPECT_TRUE(cell(2).isSelected);
    EXPECT_FALSE(cell(2).isEmpty());
    EXPECT_TRUE(world().Find("CatSlotContent2/CatSlotCat/*"));
    EXPECT_FALSE(world().Find("CatSlotContent2/CatSlotEmpty"));
}

TEST_F(SlotScreenTest, SavingOverACatAsksFirstAndCancelKeepsIt) {
    Dress({11001});
    Open();
    Tap("ButtonSlot");
    Tap("ButtonSlotSave");
    const auto saved = Rows(1);
    // The main cat must differ from the saved one, or a lost cancel would leave the same rows and
    // go unnoticed.
    Dress({11002});
    Tap("ButtonSlotSave");
    ASSERT_TRUE(world().Find("MainCanvas/AlertView")) << "no question before overwriting";
    Tap("MainCanvas/AlertView/Panel/CancelButton");
    Step(30);
    EXPECT_EQ(Rows(1), saved);
    Tap("ButtonSlotSave");
    TapOk();
    EXPECT_EQ(Rows(1), Rows(game::CatInfo::MAIN_CAT_SLOT_SEQ));
    EXPECT_NE(Rows(1), saved);
}

TEST_F(SlotScreenTest, LoadingAnEmptySlotLeavesTheCatAsItIs) {
    Dress({11001});
    Open();
    const auto mainRows = Rows(game::CatInfo::MAIN_CAT_SLOT_SEQ);
    // The object itself is remembered: equal rows alone would not reveal a cat torn down and built
    // again with the same parts.
    auto* hat = CatPart("Part:11:0001:");
    ASSERT_TRUE(hat);
    Tap("ButtonSlot");
    Tap("CatSlotContent3");
    Tap("ButtonSlotLoad");
    EXPECT_EQ(Rows(game::CatInfo::MAIN_CAT_SLOT_SEQ), mainRows);
    EXPECT_EQ(CatPart("Part:11:0001:"), hat) << "the cat was rebuilt";
    EXPECT_FALSE(world().Find("MainCanvas/AlertView"));
}

TEST_F(SlotScreenTest, DeletingOneSlotAsksAndKeepsTheSelection) {
    Dress({11001});
    Open();
    Tap("ButtonSlot");
    Tap("ButtonSlotSave");
    Tap("CatSlotContent2");
    Tap("ButtonSlotSave");
    // Slot 2 is selected here, so this shows that a cell's delete button acts on its own slot and
    // not on the selection.
    Tap("CatSlotContent1/ButtonSlotDelete");
    ASSERT_TRUE(world().Find("MainCanvas/AlertView"));
    TapOk();
    EXPECT_TRUE(Rows(1).empty());
    EXPECT_FALSE(Rows(2).empty());
    EXPECT_TRUE(cell(1).isEmpty());
    EXPECT_TRUE(world().Find("CatSlotContent1/CatSlotEmpty"));
    EXPECT_EQ(main().selectedCatSlotSeq, 2);
}

TEST_F(SlotScreenTest, DeleteAllEmptiesEverySlotAndKeepsTheMainCat) {
    Dress({11001});
    Open();
    Tap("ButtonSlot");
    Tap("ButtonSlotSave");
    // Wraps to page 999, where the third cell is slot 2997, so both the first and the last slot
    // hold a cat before the delete.
    Tap("ButtonSlotPrev");
    Tap("CatSlotContent3");
    Tap("ButtonSlotSave");
    Tap("ButtonSlotNext");
    const auto mainRows = Rows(game::CatInfo::MAIN_CAT_SLOT_SEQ);
    Tap("ButtonSlotDeleteAll");
    ASSERT_TRUE(world().Find("MainCanvas/AlertView"));
    TapOk();
    EXPECT_TRUE(Rows(1).empty());
    EXPECT_TRUE(Rows(2997).empty());
    EXPECT_EQ(Rows(game::CatInfo::MAIN_CAT_SLOT_SEQ), mainRows);
    // The initial cat's rows are stored under a slot number too, and must also survive.
    EXPECT_FALSE(Rows(game::CatInfo::INIT_CAT_SLOT_SEQ).empty());
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(cell(i).isEmpty()) << i;
    EXPECT_TRUE(CatPart("Part:11:0001:"));
}

TEST_F(SlotScreenTest, PageTurnReadsEachThumbnailWithOneQuery) {
    Dress(kFullyDressed);
    Open();
    Tap("ButtonSlot");
    // Page 2 is filled directly through the database, before the count is taken, so that only the
    // page turn's own connections are counted: one for each of the three cells.
    for (int slot : {4, 5, 6}) db().SaveCatSlotWithGo(slot, {&cat(), &bg()});
    const auto before = game::sql::Connection::OpenCount();
    main().NextCatSlotPage();
    EXPECT_EQ(game::sql::Connection::OpenCount() - before, 3u);
    // Confirms that the three reads brought back real cats, not empty slots.
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(cell(i).isEmpty());
}

}  // namespace
}  // namespace slots_test
