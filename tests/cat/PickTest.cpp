// Picking items for the main cat as a player does (a tap on the kind, a tap on the item), on
// the small fixture catalog: replacement, group numbers, the basic parts, hiding. After every
// pick the parts on screen and the stored rows are the same.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "CatFixture.h"
#include "engine/app/ScriptDriver.h"
#include "engine/scene/World.h"
#include "game/cat/CatPartsComponent.h"
#include "game/catalog/CatInfo.h"
#include "game/catalog/DBManager.h"
#include "game/catalog/Sqlite.h"

namespace cat_test {
namespace {

using ::testing::ElementsAreArray;

// Items the pick cases add to the fixture catalog, and what their rules hide.
constexpr const char* kPickCatalog = R"(
INSERT INTO TB_CAT_PARTS_ITEM VALUES (32, 11, '0003', 0, 0, 0, 0, NULL, NULL, NULL);
INSERT INTO TB_CAT_PARTS_ITEM VALUES (33, 11, '0004', 0, 0, 0, 0, NULL, NULL, NULL);
INSERT INTO TB_CAT_PARTS_ITEM VALUES (34, 11, '0005', 0, 0, 0, 0, NULL, NULL, NULL);
INSERT INTO TB_CAT_PARTS_ITEM VALUES (38, 11, '0006', 0, 0, 0, 0, NULL, NULL, NULL);
INSERT INTO TB_CAT_PARTS_ITEM VALUES (60, 23, '0001', 0, 0, 0, 0, NULL, NULL, NULL);
INSERT INTO TB_CAT_PARTS_ITEM VALUES (61, 23, '0002', 0, 0, 0, 0, NULL, NULL, NULL);
INSERT INTO TB_CAT_PARTS_ITEM VALUES (70, 15, '0001', 0, 0, 0, 0, NULL, NULL, NULL);
INSERT INTO TB_CAT_PARTS_ITEM VALUES (71, 15, '0002', 0, 0, 0, 0, NULL, NULL, NULL);
INSERT INTO TB_REMOVE_CAT_PARTS VALUES (32, 18);
INSERT INTO TB_REMOVE_CAT_PARTS VALUES (33, 11);
INSERT INTO TB_REMOVE_CAT_PARTS VALUES (34, 24);
INSERT INTO TB_REMOVE_CAT_PARTS VALUES (38, 2);
)";

// The basic body as the initial cat has it (the initial cat leaves out layers 17, 22, 34).
const std::vector<Row> kBody = {{1, 2, kCat1, 14}, {1, 2, kCat1, 26}};
// The same two rows as kBody in the text form group|kind|item|sub. A change to one has to be made
// in the other.
const std::vector<std::string> kBodyRows = {"1|2|1|14", "1|2|1|26"};

// Takes the first list by value, so the shared constant stays untouched. The result is sorted as
// text, which is the order the screen rows have too: "2|11|30|31" comes before "2|11|30|4", and
// "-1|..." before "1|...".
std::vector<std::string> Plus(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end());
    return a;
}

// Each pick goes through the real widgets. The result is then read back twice, from the store with
// MainRows and from the live objects with ScreenRows, and the two lists must agree.
class PickTest : public ScreenTest {
  protected:
    // The base set-up comes first because the inserts need its working copy. The initial cat is
    // read after them and kept in a static list, from which a cat without a body gets it back.
    void SetUp() override {
        ScreenTest::SetUp();
        ExecOn(WorkingCopy(), kPickCatalog);
        // The initial cat the basic parts come from, as the start-up reads it.
        game::DBManager db;
        db.InitCatParts();
        // Slot -1 holds the initial cat, while the main cat's rows are under slot -2.
        game::CatInfo::listInitCatPartsSubItem = db.GetListWearCatPartsWithCatSlotSeq(-1);
    }

    // The driver works on the engine it was built with, so it goes before the base class tears the
    // rest down. The static list outlives the test and would otherwise reach the next one.
    void TearDown() override {
        driver_.reset();
        ScreenTest::TearDown();
        game::CatInfo::listInitCatPartsSubItem.clear();
    }

    void OpenScreen() {
        Open(540, 960, 3);
        driver_ = std::make_unique<engine::ScriptDriver>(*engine_);
    }
    // A path that can't be tapped fails with the driver's own message. The assertion leaves only
    // this helper, so the calling test carries on.
    void Tap(const std::string& path) {
        std::string error;
        ASSERT_TRUE(driver_->Tap(path, &error)) << error;
        Step(2);
    }
    // A tap on the kind, then on the item, as a player picks.
    void Pick(int kind, const char* number) {
        // The kind has to be selected first, because the grid holds the items of the selected kind
        // only.
        Tap(fmt::format("Kind:{}", kind));
        Tap(fmt::format("Item:{}:{}", kind, number));
    }
    // "group|kind|item|sub" of every part object on screen (cat and background), sorted.
    std::vector<std::string> ScreenRows() {
        std::vector<std::string> rows;
        auto add = [&](const std::vector<engine::GameObject*>& parts) {
            for (auto* p : parts) {
                const auto* c = game::CatPartsOf(p);
                rows.push_back(fmt::format("{}|{}|{}|{}", c->catPartsGroup, c->catPartsKindSeq,
                                           c->catPartsItemSeq, c->catPartsSubItemSeq));
            }
        };
        // The background hangs apart from the cat in the scene but is stored among the main cat's
        // rows, so both sets are needed for the comparison.
        add(CatParts());
        add(BgParts());
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // Popups already marked for destruction are left out, since they can still be found by tag.
    // Alerts that stay open add up: a second refusal makes the count 2.
    int Alerts() {
        int n = 0;
        for (auto* o : world().FindGameObjectsWithTag("GamePopup"))
            if (!o->IsDestroying()) ++n;
        return n;
    }

    std::unique_ptr<engine::ScriptDriver> driver_;
};

// The worn rows are stored before the screen opens and the picks are tapped in order. The expected
// rows must be in sorted text order, as they are compared element by element.
struct PickCase {
    const char* name;
    std::vector<Row> worn;
    std::string sql;  // catalog changes of this case
    std::vector<std::pair<int, const char*>> picks;
    std::vector<std::string> rows;  // the main cat's rows afterwards
};

TEST_F(PickTest, TableOfPicksKeepsScreenAndStoreTogether) {
    // The cases pin down group numbers: a new item takes one more than the largest group worn.
    // Body 1 gives 2, a balloon in 2 gives 3, a lone background in -1 gives 0, and an empty cat
    // starts at 1. The same item again keeps its number. A necklace in group 2 still counts when
    // the hat hiding it is placed, so that hat gets 3.
    const std::vector<PickCase> cases = {
        {"same item again: the worn copy goes, a fresh one takes its number",
         {kBody[0], kBody[1], {2, 11, kHat1, 4, 3, -1}, {2, 11, kHat1, 31, 3, -1}},
         "",
         {{11, "0001"}},
         Plus(kBodyRows, {"2|11|30|31", "2|11|30|4"})},
        {"a second balloon goes beside the first under a larger number",
         {kBody[0], kBody[1], {2, 23, 60, 2}},
         "",
         {{23, "0002"}},
         Plus(kBodyRows, {"2|23|60|2", "3|23|61|2"})},
        {"an empty cat: the item is group 1, the body comes back as group 2",
         {},
         "",
         {{11, "0001"}},
         Plus({"1|11|30|31", "1|11|30|4"}, {"2|2|1|14", "2|2|1|26"})},
        {"a background-only cat: the item is group 0",
         {{-1, 24, kBg1, 37}},
         "",
         {{11, "0001"}},
         Plus({"-1|24|40|37", "0|11|30|31", "0|11|30|4"}, {"1|2|1|14", "1|2|1|26"})},
        {"a rule that hides another kind takes it off in the same pick",
         {kBody[0], kBody[1], {2, 18, kNecklace1, 7}, {2, 18, kNecklace1, 20}},
         "",
         {{11, "0003"}},
         Plus(kBodyRows, {"3|11|32|31", "3|11|32|4"})},
        {"a rule that hides its own kind: placed and taken off again",
         {kBody[0], kBody[1]},
         "",
         {{11, "0004"}},
         kBodyRows},
        {"a rule naming the background takes nothing off",
         {kBody[0], kBody[1], {-1, 24, kBg1, 37}},
         "",
         {{11, "0005"}},
         Plus(kBodyRows, {"-1|24|40|37", "2|11|34|31", "2|11|34|4"})},
        {"the body, hidden by one hat, comes back when another replaces it",
         {kBody[0], kBody[1]},
         "",
         {{11, "0006"}, {11, "0001"}},
         {"1|11|30|31", "1|11|30|4", "2|2|1|14", "2|2|1|26"}},
        {"an item without layers changes nothing, not even what it would replace",
         {kBody[0], kBody[1], {2, 15, 70, 8}},
         "UPDATE TB_CAT_PARTS_SUB_ITEM SET CAT_PARTS_KIND_SEQ = 99 WHERE "
         "CAT_PARTS_SUB_ITEM_SEQ = 8;",
         {{15, "0002"}},
         Plus(kBodyRows, {"2|15|70|8"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The working copy is shared by the cases, so the main cat's rows of the previous one go
        // before this one's catalog change is applied.
        ExecOn(WorkingCopy(), "DELETE FROM TB_WEAR_CAT_PARTS WHERE CAT_SLOT_SEQ = -2;" + c.sql);
        // The table of hidden kinds is static. A kind hidden by an earlier case's hat would
        // otherwise still be refused here.
        game::CatInfo::hashtableRemoveCatPartsKindSeq.clear();
        // The rows have to be in the store before the screen opens, since it builds the cat from
        // them.
        Wear(c.worn);
        LogCapture log;
        OpenScreen();
        for (const auto& [kind, number] : c.picks) Pick(kind, number);
        EXPECT_THAT(MainRows(), ElementsAreArray(c.rows));
        EXPECT_EQ(ScreenRows(), MainRows());
        EXPECT_EQ(Alerts(), 0);
        // Only the case that moves layer 8 to kind 99 contains this text. Its item then has no
        // layers left to place, which must be logged once.
        if (c.sql.find("99") != std::string::npos) {
            EXPECT_EQ(log.Count("has no layers"), 1);
        }
        driver_.reset();
        engine_.reset();
        // Undo this case's catalog change for the next.
        ExecOn(WorkingCopy(),
               "UPDATE TB_CAT_PARTS_SUB_ITEM SET CAT_PARTS_KIND_SEQ = 15 WHERE "
               "CAT_PARTS_SUB_ITEM_SEQ = 8;");
    }
}

// The worn hat sits at X 3.5, away from its catalog place. Replacing it must not hand that
// position on to the fresh copy, so none of the stored layers may still read 3.5.
TEST_F(PickTest, SameItemAgainStartsAtTheCatalogPosition) {
    Wear(kBody);
    Wear({{2, 11, kHat1, 4, 3.5f, -1}, {2, 11, kHat1, 31, 3.5f, -1}});
    OpenScreen();
    Pick(11, "0001");
    // A connection of its own reads what was really stored, not what the cat holds in memory.
    auto c = game::sql::Connection::Open(WorkingCopy());
    auto q = c.Prepare(
        "SELECT POSITION_X FROM TB_WEAR_CAT_PARTS WHERE CAT_SLOT_SEQ = -2 AND "
        "CAT_PARTS_ITEM_SEQ = 30");
    while (q.Step()) EXPECT_NE(q.Text(0).value_or(""), "3.5");
}

TEST_F(PickTest, AHiddenKindIsRefusedWithTheAlertAndNothingChanges) {
    Wear(kBody);
    Wear({{2, 18, kNecklace1, 7}, {2, 18, kNecklace1, 20}});
    OpenScreen();
    Pick(11, "0003");  // hides the necklace
    // Confirms that the hat's rule has hidden kind 18; the refusals below depend on it.
    ASSERT_TRUE(game::CatInfo::hashtableRemoveCatPartsKindSeq.contains(18));
    // Taken after the hat is on, so it is the state both refusals have to leave alone.
    const auto before = MainRows();

    // The kind itself is refused in the kind strip; the grid keeps the hats.
    Tap("Kind:18");
    EXPECT_EQ(Alerts(), 1);
    EXPECT_NE(world().Find("Item:11:0003"), nullptr);
    EXPECT_EQ(world().Find("Item:18:0001"), nullptr);

    // And the cat refuses a necklace that reaches it another way.
    auto item = game::DBManager().GetListCatPartsItem(
        std::make_shared<game::CatPartsKind>(18, "kind_18"))[0];
    // Calling the cat directly goes round the kind strip, so the refusal has to come from the
    // cat's own check. The first alert is still open, which is why the count rises to 2.
    cat().AddCatParts(item);
    Step(2);
    EXPECT_EQ(Alerts(), 2);
    EXPECT_EQ(MainRows(), before);
    EXPECT_EQ(ScreenRows(), before);
}

TEST_F(PickTest, ClearingAKindLiftsWhatItsItemsHid) {
    Wear(kBody);
    OpenScreen();
    Pick(11, "0003");
    ASSERT_TRUE(game::CatInfo::hashtableRemoveCatPartsKindSeq.contains(18));
    Tap("ButtonTrashKind");  // the hat kind is the selected one
    EXPECT_EQ(MainRows(), kBodyRows);
    EXPECT_EQ(ScreenRows(), kBodyRows);
    // If the kind stayed in the table after its hat was gone, nothing worn would explain the
    // refusal and the next pick would fail.
    EXPECT_FALSE(game::CatInfo::hashtableRemoveCatPartsKindSeq.contains(18));
    Pick(18, "0001");  // no "not available" any more
    EXPECT_EQ(Alerts(), 0);
    // The necklace gets group 2, the number the cleared hat had, because only the body in group 1
    // is left to count from.
    EXPECT_EQ(MainRows(), Plus(kBodyRows, {"2|18|35|20", "2|18|35|7"}));
}

// A pick changes the store, the scene, the cat's groups and the table of hidden kinds. When the
// store refuses any part of it, all four must stay as they were.
TEST_F(PickTest, AFailedCommitLeavesTheCatAsItWas) {
    struct Case {
        const char* name;
        const char* trigger;  // what the store refuses
        const char* hat;
    } cases[] = {
        {"the inserts fail",
         "CREATE TRIGGER refuse BEFORE INSERT ON TB_WEAR_CAT_PARTS BEGIN SELECT "
         "RAISE(ABORT, 'disk says no'); END;",
         "0002"},
        {"the hidden necklace's delete fails",
         "CREATE TRIGGER refuse BEFORE DELETE ON TB_WEAR_CAT_PARTS WHEN "
         "OLD.CAT_PARTS_KIND_SEQ = 18 BEGIN SELECT RAISE(ABORT, 'disk says no'); END;",
         "0003"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The trigger and the rows stay in the working copy between cases. The trigger is dropped
        // first, or it would refuse the delete that follows.
        ExecOn(WorkingCopy(),
               "DROP TRIGGER IF EXISTS refuse; DELETE FROM TB_WEAR_CAT_PARTS WHERE "
               "CAT_SLOT_SEQ = -2;");
        Wear(kBody);
        Wear({{2, 11, kHat1, 4}, {2, 11, kHat1, 31}, {3, 18, kNecklace1, 7},
              {3, 18, kNecklace1, 20}});
        OpenScreen();
        const auto before = MainRows();
        // Created only after the cat is worn and the screen is open, so the set-up's own writes
        // pass and just the pick is refused.
        ExecOn(WorkingCopy(), c.trigger);
        LogCapture log;
        Pick(11, c.hat);
        Step(2);
        EXPECT_TRUE(log.Contains("disk says no"));
        EXPECT_EQ(MainRows(), before);
        EXPECT_EQ(ScreenRows(), before);
        // The group lists are checked apart from the scene, since a part could be back on screen
        // and still be missing from its group, or be listed twice.
        EXPECT_EQ(cat().GroupOf(11, 2).size(), 2u);
        EXPECT_EQ(cat().GroupOf(18, 3).size(), 2u);
        // The list must keep one entry for each part on screen; an extra one would belong to a
        // part that was never committed.
        EXPECT_EQ(cat().startCatPartsAnim.size(), CatParts().size());
        // Hat 0003 would hide kind 18. With its pick undone the necklace is still worn, so its
        // kind must not be marked as hidden.
        EXPECT_TRUE(game::CatInfo::hashtableRemoveCatPartsKindSeq.empty());
        driver_.reset();
        engine_.reset();
    }
}

}  // namespace
}  // namespace cat_test
