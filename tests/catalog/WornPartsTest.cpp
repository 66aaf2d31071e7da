// The worn-parts store: rows of every slot, read back as catalog records, copied between slots.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "catalog/CatalogFixture.h"
#include "game/catalog/CatInfo.h"

namespace catalog_test {
namespace {

using game::CatInfo;
using game::CatParts;
using game::CatPartsKindType;

constexpr int kMain = CatInfo::MAIN_CAT_SLOT_SEQ;

// Builds an in-memory record; nothing is stored until a test passes it on. The kind and sub
// numbers each fill two fields, the enum and the sequence number, so the two cannot disagree. The
// text defaults to an empty string, which is not the same as no text.
CatParts Part(int group, int slot, int kind, int item, int sub, float x = 0, float y = 0,
              std::string text = "") {
    CatParts p;
    p.catPartsKindType = static_cast<CatPartsKindType>(kind);
    p.catPartsSubItemType = static_cast<game::CatPartsSubItemType>(sub);
    p.catPartsGroup = group;
    p.catSlotSeq = slot;
    p.catPartsKindSeq = kind;
    p.catPartsItemSeq = item;
    p.catPartsSubItemSeq = sub;
    p.positionX = x;
    p.positionY = y;
    p.overText = std::move(text);
    p.overTextColor = 3;
    p.overTextStyle = 0;
    p.overTextSize = 4;
    return p;
}

// The initial cat is already in the main slot when a test body begins, so tests on kMain count or
// compare against those rows. A failed ASSERT in SetUp keeps the body from running on a store that
// did not open.
class WornPartsTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        ASSERT_TRUE(InitStore());
    }
    // Hands all the parts to the store as one batch. The list points into the by-value vector,
    // which lives until the call ends and must not grow once the pointers are taken.
    void Add(std::vector<CatParts> parts) {
        std::vector<const CatParts*> list;
        for (auto& p : parts) list.push_back(&p);
        db_.AddCatParts(list);
    }
    // Reads the first column of the first row over a connection of its own, so it sees what was
    // committed and not what the store holds in memory. A NULL and a missing row give different
    // words, which keeps the two apart in a failed comparison.
    std::string Raw(const std::string& sql) {
        auto c = game::sql::Connection::Open(WorkingCopy());
        auto q = c.Prepare(sql);
        return q.Step() ? q.Text(0).value_or("NULL") : "<no row>";
    }
};

TEST_F(WornPartsTest, WornRowsBuildEveryFieldFromTheirColumns) {
    // The values run group, slot, kind, item, sub item, x, y, text, colour, style, size. Positions
    // are stored as text. The four rows cover a full record, one with NULLs, a second kind, and an
    // item number that has no catalog row.
    ExecOn(WorkingCopy(), R"(
        INSERT INTO TB_WEAR_CAT_PARTS VALUES (7, 5, 3, 12, 13, '0.25', '-7.5', 'hi', 2, 1, 3);
        INSERT INTO TB_WEAR_CAT_PARTS VALUES (8, 5, 3, 10, 13, '1', '2', NULL, NULL, NULL, NULL);
        INSERT INTO TB_WEAR_CAT_PARTS VALUES (9, 5, 11, 30, 31, '0', '0', '', 0, 0, 0);
        INSERT INTO TB_WEAR_CAT_PARTS VALUES (10, 5, 3, 999, 13, '0', '0', '', 0, 0, 0);
        INSERT INTO TB_USER_AD_ITEM VALUES (12);  -- a repeated reward row must not repeat the layer
        UPDATE TB_CAT_PARTS_ITEM SET PRODUCT_SEQ = 4, SECRET_SEQ = 6 WHERE CAT_PARTS_ITEM_SEQ = 12;
    )");
    const auto list = db_.GetListWearCatPartsWithCatSlotSeq(5);
    // Layer orders in the fixture: sub 31 -> 32, sub 13 -> 14; the orphan item 999 is skipped.
    ASSERT_EQ(list.size(), 3u);
    // Layers come back from the highest layer order down, so 32 stands before the two layers of
    // order 14.
    EXPECT_EQ(list[0]->seq, 31);

    const auto& eye = *list[1];
    EXPECT_EQ(eye.catPartsGroup, 7);
    EXPECT_EQ(eye.catSlotSeq, 5);
    // A layer's seq is its sub item number, not its group or its item.
    EXPECT_EQ(eye.seq, 13);
    EXPECT_EQ(eye.catPartsSubItemType, game::CatPartsSubItemType::Eye);
    EXPECT_EQ(eye.folderName, "03_F");
    EXPECT_EQ(eye.layerOrder, 14);
    EXPECT_FLOAT_EQ(eye.initPositionX, 0.25f);
    EXPECT_FLOAT_EQ(eye.initPositionY, -7.5f);
    EXPECT_EQ(eye.overText, "hi");
    EXPECT_EQ(std::tuple(eye.overTextColor, eye.overTextStyle, eye.overTextSize),
              std::tuple(2, 1, 3));
    const auto& item = *eye.catPartsItem;
    EXPECT_EQ(item.seq, kEyeAdGot);
    EXPECT_EQ(item.itemNumber, "0003");
    EXPECT_TRUE(item.isAd);
    EXPECT_FALSE(item.isPay);
    EXPECT_FALSE(item.isSecret);
    EXPECT_TRUE(item.isNew);
    // The UPDATE above set these two numbers while isPay and isSecret stayed false, so the flags
    // do not follow from them.
    EXPECT_EQ(item.productSeq, 4);
    EXPECT_EQ(item.secretSeq, 6);
    // Needs both an advert item and a reward row; the item of the last layer has the reward alone
    // and stays false.
    EXPECT_TRUE(item.isGetAd);
    EXPECT_EQ(item.catPartsKind->seq, 3);
    EXPECT_EQ(item.catPartsKind->imgName, "kind_03");

    const auto& plain = *list[2];  // NULL text and ints; rewarded but not an advert item
    // A NULL text stays absent, while a NULL colour reads as 0.
    EXPECT_FALSE(plain.overText.has_value());
    EXPECT_EQ(plain.overTextColor, 0);
    EXPECT_FALSE(plain.catPartsItem->isGetAd);
    EXPECT_EQ(plain.catPartsItem->catPartsItemTheme, game::CatPartsItemTheme::HALLOWEEN);
    EXPECT_NE(plain.catPartsItem, eye.catPartsItem);  // every layer gets its own records

    EXPECT_EQ(list[0]->catPartsItem->listRemoveCatPartsKindSeq, (std::vector<int>{26, 27}));
    EXPECT_TRUE(list[1]->catPartsItem->listRemoveCatPartsKindSeq.empty());
}

// One bad position fails the whole read, unlike an orphan item, which only loses its own row. A
// parser that stopped at the comma would quietly place the layer at 1.
TEST_F(WornPartsTest, AnUnreadablePositionFailsTheRead) {
    ExecOn(WorkingCopy(),
           "INSERT INTO TB_WEAR_CAT_PARTS VALUES (1, 5, 3, 10, 13, '1,5', '0', '', 0, 0, 0);");
    EXPECT_THROW(db_.GetListWearCatPartsWithCatSlotSeq(5), game::sql::SqlError);
}

TEST_F(WornPartsTest, HiddenKindsFollowTheMainCatOnly) {
    Add({Part(5, kMain, 11, kHat1, 4), Part(5, kMain, 11, kHat1, 31),
         Part(6, kMain, 10, kOuter1, 19), Part(1, 3, 11, kHat1, 4)});
    // A stale entry that no worn item asks for; it has to vanish, because the update rebuilds the
    // map instead of adding to it.
    CatInfo::hashtableRemoveCatPartsKindSeq = {{99, 99}};
    db_.UpdateListRemoveCatPartsKind();
    // The hat hides 26 and 27 and the outer hides 8. The hat's two layers still give each kind
    // once, with the kind as both key and value.
    EXPECT_EQ(CatInfo::hashtableRemoveCatPartsKindSeq,
              (std::map<int, int>{{8, 8}, {26, 26}, {27, 27}}));

    db_.DeleteCatParts(Part(5, kMain, 11, kHat1, 4));  // every layer of the group goes
    db_.UpdateListRemoveCatPartsKind();
    // Slot 3 still wears the same hat, so 26 and 27 would remain here if other slots counted. They
    // would also remain if only layer 4 of the group had been deleted.
    EXPECT_EQ(CatInfo::hashtableRemoveCatPartsKindSeq, (std::map<int, int>{{8, 8}}));
}

// The next group is the slot's largest group plus one, or 1 when the slot has no rows.
// GetCatPartsSubItem only prepares layers and stores none, so asking does not use a number up.
TEST_F(WornPartsTest, NewLayersTakeTheSlotsNextGroupAndTheirPositions) {
    auto cat = std::make_shared<game::CatPartsKind>(2, "kind_02");
    auto catItem = std::make_shared<game::CatPartsItem>(
        kCat2, cat, "0002", false, false, false, false, 0, 0, false, game::CatPartsItemTheme::NONE);
    struct Case {
        const char* name;
        const char* rows;
        int group;
    };
    // The cases share slot 9 and build on each other, so their order matters: the third adds
    // groups 1 and 2 to the background row of the second. A lone background at -1 gives -1 + 1 =
    // 0, and a largest group of 2 gives 3.
    const Case cases[] = {
        {"empty slot", "", 1},
        {"background only",
         "INSERT INTO TB_WEAR_CAT_PARTS VALUES (-1, 9, 24, 41, 37, '0', '0', '', 0, 0, 0);", 0},
        {"groups -1, 1, 2",
         "INSERT INTO TB_WEAR_CAT_PARTS VALUES (1, 9, 2, 1, 14, '0', '0', '', 0, 0, 0);"
         "INSERT INTO TB_WEAR_CAT_PARTS VALUES (2, 9, 3, 10, 13, '0', '0', '', 0, 0, 0);",
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.rows) ExecOn(WorkingCopy(), c.rows);
        const auto layers = db_.GetCatPartsSubItem(catItem, 9);
        ASSERT_EQ(layers.size(), 2u);  // MainHead, MainLower; never MainFoot, MainUpper, MainTail
        for (const auto& l : layers) {
            EXPECT_EQ(l->catPartsGroup, c.group);
            EXPECT_EQ(l->catSlotSeq, 9);
            EXPECT_TRUE(l->seq == 14 || l->seq == 26);
        }
    }
    // A slot whose groups reached the largest number has no next one: the read refuses rather
    // than wrap to a negative group (a slot or the background's number).
    ExecOn(
        WorkingCopy(),
        "INSERT INTO TB_WEAR_CAT_PARTS VALUES (2147483647, 9, 3, 10, 13, '0', '0', '', 0, 0, 0);");
    EXPECT_THROW(db_.GetCatPartsSubItem(catItem, 9), game::sql::SqlError);

    auto onepiece = std::make_shared<game::CatPartsKind>(32, "kind_32");
    auto dress =
        std::make_shared<game::CatPartsItem>(kOnepiece1, onepiece, "0001", false, false, false,
                                             false, 0, 0, false, game::CatPartsItemTheme::NONE);
    auto layers = db_.GetCatPartsSubItem(dress, kMain);
    ASSERT_EQ(layers.size(), 2u);
    // Sorted by sub item number so that the checks below do not depend on the order the store
    // returns.
    std::sort(layers.begin(), layers.end(), [](auto& a, auto& b) { return a->seq < b->seq; });
    EXPECT_TRUE(layers[0]->useNewPosition);  // item position (540, 477)
    EXPECT_FLOAT_EQ(layers[0]->initPositionX, 0.0f);
    // Pixel y becomes minus y over 100: 477 gives -4.77 and the default's 979 gives -9.79. For x
    // the two sources differ: the default's 10 gives 0.1, but the item's 540 gives 0, not 5.4.
    EXPECT_FLOAT_EQ(layers[0]->initPositionY, -4.77f);
    EXPECT_FALSE(layers[1]->useNewPosition);  // default of Onepiece2: (10, 979)
    EXPECT_FLOAT_EQ(layers[1]->initPositionX, 0.1f);
    EXPECT_FLOAT_EQ(layers[1]->initPositionY, -9.79f);

    // This overload takes the group from the caller instead of working out the next one. It
    // answers null, without throwing, for a sub item that does not belong to the item's kind.
    auto single = db_.GetCatPartsSubItem(45, kMain, 12, dress);
    ASSERT_TRUE(single);
    EXPECT_EQ(single->catPartsGroup, 12);
    EXPECT_TRUE(single->useNewPosition);
    EXPECT_EQ(db_.GetCatPartsSubItem(13, kMain, 12, dress), nullptr);  // not a layer of its kind
}

TEST_F(WornPartsTest, LoadingASlotReplacesTheMainCatAndAnEmptySlotGivesTheInitialCat) {
    // Taken before anything changes the main slot, for comparison after the empty slot is loaded.
    const auto initial = SlotRows(WorkingCopy(), CatInfo::INIT_CAT_SLOT_SEQ);
    Add({Part(4, 2, 3, kEyePlain, 13, 0.5f, -7.f, "x"), Part(-1, 2, 24, kBg2, 37)});
    db_.LoadCatParts(2);
    auto main = SlotRows(WorkingCopy(), kMain);
    // Only the two loaded rows remain, so the initial cat that stood here was replaced and not
    // merged. The next check also shows that loading leaves the source slot in place.
    ASSERT_EQ(main.size(), 2u);
    EXPECT_EQ(main, SlotRows(WorkingCopy(), 2));  // groups, positions, texts unchanged

    // Nothing was ever saved in slot 77. Copying it literally would leave the main slot without a
    // cat, so the initial cat is used.
    db_.LoadCatParts(77);
    EXPECT_EQ(SlotRows(WorkingCopy(), kMain), initial);
}

TEST_F(WornPartsTest, DeletingGroups) {
    Add({Part(4, 6, 3, kEyePlain, 13), Part(7, 6, 4, kMouth1, 10), Part(8, 6, 11, kHat1, 4),
         Part(4, 5, 3, kEyePlain, 13)});
    // An empty group list must mean "delete nothing", never "delete the whole slot", and it must
    // not even open the database.
    const auto opened = game::sql::Connection::OpenCount();
    db_.DeleteCatParts(6, {});
    EXPECT_EQ(game::sql::Connection::OpenCount(), opened);
    EXPECT_EQ(SlotRows(WorkingCopy(), 6).size(), 3u);

    db_.DeleteCatParts(6, {4, 7});
    ASSERT_EQ(SlotRows(WorkingCopy(), 6).size(), 1u);
    // Group numbers are counted per slot: slot 5 has a group 4 too, and it must survive the delete
    // in slot 6.
    EXPECT_EQ(SlotRows(WorkingCopy(), 5).size(), 1u);

    // Clears the saved slots but spares the main cat and the initial cat, which the store needs as
    // its fallback.
    db_.DeleteAllCatPartsOnCatSlot();
    EXPECT_TRUE(SlotRows(WorkingCopy(), 5).empty());
    EXPECT_FALSE(SlotRows(WorkingCopy(), kMain).empty());
    EXPECT_FALSE(SlotRows(WorkingCopy(), CatInfo::INIT_CAT_SLOT_SEQ).empty());
}

TEST_F(WornPartsTest, PlayerTextsRoundTripUnchanged) {
    // These texts break SQL built by pasting strings, or code that stops at a zero byte. The
    // explicit length of 3 keeps the zero inside the third text; a plain literal would end at "a".
    const std::string texts[] = {
        "It's",
        "\xF0\x9F\x90\xB1 meow \xED\x95\x9C",  // emoji and Hangul
        std::string("a\0b", 3),
        std::string(100000, 'q'),
        "'); DROP TABLE TB_WEAR_CAT_PARTS; --",
        "",
    };
    int group = 1;
    for (const auto& t : texts) {
        // Cut to 20 bytes so that the 100000-character text does not flood a failure message.
        SCOPED_TRACE(t.substr(0, 20));
        ++group;
        Add({Part(group, 8, 25, kOverlay1, 38, 1, 2, t)});
        auto read = db_.GetListWearCatPartsWithCatSlotSeq(8);
        auto it = std::find_if(read.begin(), read.end(),
                               [&](auto& l) { return l->catPartsGroup == group; });
        ASSERT_NE(it, read.end());
        // The empty text must come back as a present, empty string; an absent one would compare
        // unequal.
        EXPECT_EQ((*it)->overText, t);

        auto edited = Part(group, 8, 25, kOverlay1, 38, 1, 2, t + "'s");
        db_.UpdateCatParts(edited);
        read = db_.GetListWearCatPartsWithCatSlotSeq(8);
        it = std::find_if(read.begin(), read.end(),
                          [&](auto& l) { return l->catPartsGroup == group; });
        ASSERT_NE(it, read.end());
        EXPECT_EQ((*it)->overText, t + "'s");
    }
    // One row for each text: the updates rewrote rows instead of adding them, and the DROP TABLE
    // text stayed plain data.
    EXPECT_EQ(SlotRows(WorkingCopy(), 8).size(), std::size(texts));
}

TEST_F(WornPartsTest, OverlayTextPositionsAreScaledOnUpdateAndSaveButNotOnAdd) {
    // Env() gives access to shared settings, so a scale set here stays in force for later store
    // calls until it is set again.
    game::DBManager::Env().textCanvasScale = 0.01f;
    auto text = Part(3, 4, 25, kOverlay1, 38, 100, 50, "t");
    db_.AddCatParts(text);
    const std::string where = " FROM TB_WEAR_CAT_PARTS WHERE CAT_SLOT_SEQ = 4";
    EXPECT_EQ(Raw("SELECT POSITION_X || ' ' || POSITION_Y" + where), "100 50");
    db_.UpdateCatParts(text);
    // The update stores position times scale: 100 * 0.01 = 1 and 50 * 0.01 = 0.5. The add before
    // it stored the numbers as given.
    EXPECT_EQ(Raw("SELECT POSITION_X || ' ' || POSITION_Y" + where), "1 0.5");
    EXPECT_EQ(Raw("SELECT OVER_TEXT_COLOR || ' ' || OVER_TEXT_SIZE" + where), "3 4");  // untouched

    // An unknown scale (the screen has not measured its canvas) fails instead of storing (0, 0).
    game::DBManager::Env().textCanvasScale = 0;
    EXPECT_THROW(db_.UpdateCatParts(text), game::sql::SqlError);
    EXPECT_EQ(Raw("SELECT POSITION_X || ' ' || POSITION_Y" + where), "1 0.5");
    game::DBManager::Env().textCanvasScale = 0.01f;

    // Same numbers and the same scale, but a kind other than overlay text: the update must leave
    // its position alone.
    auto eye = Part(4, 4, 3, kEyePlain, 13, 100, 50);
    db_.AddCatParts(eye);
    db_.UpdateCatParts(eye);
    EXPECT_EQ(Raw("SELECT POSITION_X || ' ' || POSITION_Y" + where + " AND CAT_PARTS_GROUP = 4"),
              "100 50");
}

TEST_F(WornPartsTest, MainCatReadsSplitTheBackgroundFromTheRest) {
    Add({Part(3, kMain, 3, kEyePlain, 13), Part(4, kMain, 11, kHat1, 4),
         Part(4, kMain, 11, kHat1, 31)});
    const auto bg = db_.GetListMainWearCatParts(true);
    ASSERT_EQ(bg.size(), 1u);
    EXPECT_EQ(bg[0]->seq, 37);
    std::vector<int> subs;
    for (const auto& l : db_.GetListMainWearCatParts(false)) {
        EXPECT_EQ(l->catSlotSeq, kMain);
        subs.push_back(l->seq);
    }
    // Highest layer order first. Layers 26 and 14 belong to the initial cat, the other three were
    // added above, and the background's 37 is left out.
    EXPECT_EQ(subs, (std::vector<int>{31, 26, 14, 13, 4}));
}

// A display tree like the composition's: containers, each with part objects.
class FakeTree : public game::CatPartsSource {
  public:
    std::vector<std::vector<const CatParts*>> children;
    // Flattens the containers in order and passes null entries through, so the store itself has to
    // notice a part without a record.
    std::vector<const CatParts*> CollectCatParts() const override {
        std::vector<const CatParts*> all;
        for (const auto& c : children) all.insert(all.end(), c.begin(), c.end());
        return all;
    }
};

TEST_F(WornPartsTest, SavingADisplayTreeWritesEveryPartInTreeOrder) {
    game::DBManager::Env().textCanvasScale = 0.5f;
    auto head = Part(1, kMain, 2, kCat1, 14, 0.25f, -6.61f);
    auto lower = Part(1, kMain, 2, kCat1, 26);
    auto text = Part(5, kMain, 25, kOverlay1, 38, 10, 20, "Hi");
    auto bg = Part(-1, kMain, 24, kBg2, 37);
    FakeTree cat;
    cat.children = {{&text}, {&head, &lower}};
    FakeTree background;
    background.children = {{&bg}};

    // The parts carry kMain as their slot, yet the rows land in slot 11: the slot argument
    // decides.
    db_.SaveCatPartsWithGo(cat, 11);
    EXPECT_EQ(Raw("SELECT group_concat(CAT_PARTS_SUB_ITEM_SEQ || '@' || POSITION_X || ',' || "
                  "POSITION_Y, ' ') FROM TB_WEAR_CAT_PARTS WHERE CAT_SLOT_SEQ = 11"),
              "38@5,10 14@0.25,-6.61 26@0,0");

    // A whole slot save replaces what was there in one go.
    db_.SaveCatSlotWithGo(11, {&cat, &background});
    // Text, head, lower and background make 4 rows; adding to the three rows already there would
    // have made 7.
    EXPECT_EQ(SlotRows(WorkingCopy(), 11).size(), 4u);

    // A grandchild without a record: nothing is written at all.
    FakeTree broken;
    // The valid head stands before the null, so a store that wrote parts as it met them would
    // leave one row behind.
    broken.children = {{&head, nullptr}};
    const auto before = SlotRows(WorkingCopy(), 11);
    EXPECT_THROW(db_.SaveCatPartsWithGo(broken, 12), game::sql::SqlError);
    EXPECT_THROW(db_.SaveCatSlotWithGo(11, {&broken}), game::sql::SqlError);
    EXPECT_TRUE(SlotRows(WorkingCopy(), 12).empty());
    EXPECT_EQ(SlotRows(WorkingCopy(), 11), before);
}

TEST_F(WornPartsTest, AFailingStatementRollsTheWholeBatchBack) {
    // ABORT undoes only the statement that failed, not the ones before it in the transaction. The
    // good row inserted first therefore disappears only if the store rolls back itself.
    ExecOn(WorkingCopy(),
           "CREATE TRIGGER refuse BEFORE INSERT ON TB_WEAR_CAT_PARTS WHEN NEW.CAT_PARTS_ITEM_SEQ = "
           "999 BEGIN SELECT RAISE(ABORT, 'refused by test'); END;");
    const auto before = SlotRows(WorkingCopy(), kMain);
    auto good = Part(9, kMain, 3, kEyePlain, 13);
    auto bad = Part(9, kMain, 3, 999, 13);
    try {
        db_.AddCatParts(std::vector<const CatParts*>{&good, &bad});
        FAIL() << "the batch should fail";
    } catch (const game::sql::SqlError& e) {
        EXPECT_NE(std::string(e.what()).find("refused by test"), std::string::npos);
    }
    EXPECT_EQ(SlotRows(WorkingCopy(), kMain), before);

    // The slot replacement keeps the old rows when its inserts fail.
    auto layers = db_.GetListWearCatPartsWithCatSlotSeq(kMain);
    // The replacement takes the item number from the layer's item record, so changing it there
    // makes the trigger fire. Without one transaction around delete and inserts, the main cat
    // would be lost.
    layers[0]->catPartsItem->seq = 999;
    EXPECT_THROW(db_.ReplaceCatPartsWithList(layers, kMain), game::sql::SqlError);
    EXPECT_EQ(SlotRows(WorkingCopy(), kMain), before);

    db_.AddCatParts(good);  // the store still works: no transaction was left open
    EXPECT_EQ(SlotRows(WorkingCopy(), kMain).size(), before.size() + 1);
}

TEST(StoreValues, FloatsAreShortestRoundTripTextAndItemNumbersHaveFourDigits) {
    using game::DBManager;
    // The shortest text that reads back as the same float; printing the value widened to double
    // would show digits such as 0.0500000007.
    EXPECT_EQ(DBManager::FloatText(0.05f), "0.05");
    EXPECT_EQ(DBManager::FloatText(-7.08f), "-7.08");
    EXPECT_EQ(DBManager::FloatText(0.0f), "0");
    // Very small and very large values check that the parser accepts whatever notation the writer
    // picks for them.
    for (float v : {0.1f, -4.77f, 1e-7f, 123456.789f, 3.4e38f, -0.0f}) {
        EXPECT_EQ(DBManager::ParseFloatText(DBManager::FloatText(v)), v) << v;
    }
    // The whole text must be a number: "1,5" and "1.5x" start with a valid one and are still
    // refused, as is an empty text.
    for (const char* bad : {"", "1,5", "abc", "1.5x"}) {
        EXPECT_THROW(DBManager::ParseFloatText(bad), game::sql::SqlError) << bad;
    }
    EXPECT_EQ(DBManager::ItemNumberText(1), "0001");
    EXPECT_EQ(DBManager::ItemNumberText(12), "0012");
}

}  // namespace
}  // namespace catalog_test
