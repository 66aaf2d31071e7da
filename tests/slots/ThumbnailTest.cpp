// A slot's thumbnail: where its layers go, at what size, in what order, and when it is empty.
#include "SlotFixture.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"

namespace slots_test {
namespace {

// Rows straight into a slot: group, kind, item, sub, x, y.
std::string Insert(int slot, int group, int item, int sub, float x, float y) {
    return fmt::format(
        "INSERT INTO TB_WEAR_CAT_PARTS VALUES ({}, {}, {}, {}, {}, '{}', '{}', '', 0, 1, 2);",
        group, slot, item / 1000, item, sub, x, y);
}

class ThumbnailTest : public SlotScreenTest {
  protected:
    // Draws slot `slot`'s thumbnail in cell 1 at ratio k.
    game::CatSlotCat& Draw(int slot, float k) {
        auto& c = cell(1);
        c.catSlotSeq = slot;
        c.catSlotCat->resizeRatioX = c.catSlotCat->resizeRatioY = k;
        c.catSlotCat->LoadCat();
        return *c.catSlotCat;
    }
    std::vector<engine::GameObject*> Parts(game::CatSlotCat& t) {
        std::vector<engine::GameObject*> out;
        for (auto* p : t.gameObject().children())
            if (!p->IsDestroying()) out.push_back(p);
        return out;
    }
};

TEST_F(ThumbnailTest, PartsArePlacedByTheirRowsAtTheThumbnailsScale) {
    Exec(Insert(7, 3, 11001, 4, 1.5f, -2.0f) + Insert(7, -1, 24001, 37, 0, 3.0f));
    Open();
    auto& t = Draw(7, 0.25f);
    EXPECT_FALSE(t.isEmpty);
    const auto parts = Parts(t);
    ASSERT_EQ(parts.size(), 2u);
    // The background first (layer 46), lowered by half its scaled height whatever y it stores.
    const auto* bgRect = parts[0]->rectTransform();
    const auto* bgRecord = game::CatPartsOf(parts[0]);
    ASSERT_FALSE(bgRecord->sp.Empty());
    EXPECT_FLOAT_EQ(bgRect->sizeDelta().x, bgRecord->sp.Rect().w * 0.25f);
    EXPECT_FLOAT_EQ(bgRect->sizeDelta().y, bgRecord->sp.Rect().h * 0.25f);
    EXPECT_FLOAT_EQ(bgRect->anchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(bgRect->anchoredPosition().y, -0.5f * bgRect->sizeDelta().y);
    // The hat: 1.5 and -2.0 world units are 37.5 pixels right and 50 below at a quarter.
    const auto* hatRect = parts[1]->rectTransform();
    const auto* hat = game::CatPartsOf(parts[1]);
    ASSERT_FALSE(hat->sp.Empty());
    EXPECT_FLOAT_EQ(hatRect->anchoredPosition().x, 37.5f);
    EXPECT_FLOAT_EQ(hatRect->anchoredPosition().y, -50.0f);
    EXPECT_FLOAT_EQ(hatRect->sizeDelta().x, hat->sp.Rect().w * 0.25f);
    EXPECT_FLOAT_EQ(hatRect->sizeDelta().y, hat->sp.Rect().h * 0.25f);
    EXPECT_FLOAT_EQ(parts[1]->transform().localPosition().z, 5);  // + its layer order
}

TEST_F(ThumbnailTest, EmptyAndOverlayOnlySlotsDrawNothingButOnlyTheEmptyOneIsEmpty) {
    Exec(Insert(8, 1, 25001, 38, 1, 1));
    Open();
    auto& empty = Draw(9, 0.3f);
    EXPECT_TRUE(empty.isEmpty);
    EXPECT_TRUE(Parts(empty).empty());
    auto& texts = Draw(8, 0.3f);
    EXPECT_FALSE(texts.isEmpty);
    EXPECT_TRUE(Parts(texts).empty());
    // A missing picture leaves its image empty; the rest still draws.
    Exec("UPDATE TB_CAT_PARTS_ITEM SET ITEM_NUMBER = '0999' WHERE CAT_PARTS_ITEM_SEQ = 11001;" +
         Insert(8, 3, 11001, 4, 0, -3) + Insert(8, 4, 15001, 8, 0, -6));
    auto& missing = Draw(8, 0.3f);
    ASSERT_EQ(Parts(missing).size(), 2u);
    int drawn = 0;
    for (auto* p : Parts(missing)) drawn += p->GetComponent<engine::Image>()->enabled();
    EXPECT_EQ(drawn, 1);
}

// The thumbnail stacks its layers as the main cat does, within one layer too (two placements of
// a front decoration stored in the opposite order of their groups).
TEST_F(ThumbnailTest, LayersStackAsOnTheMainCat) {
    std::string rows;
    for (int slot : {game::CatInfo::MAIN_CAT_SLOT_SEQ, 5})
        rows += Insert(slot, 7, 20001, 3, -2, -3) + Insert(slot, 5, 20002, 3, 2, -3) +
                Insert(slot, 6, 11001, 4, 0, -4.88f) + Insert(slot, 6, 11001, 31, 0, -5.08f) +
                Insert(slot, 1, 2001, 14, 0.25f, -6.61f) +
                Insert(slot, 1, 2001, 26, 0.09f, -10.56f) + Insert(slot, 8, 33001, 47, 3, -12) +
                Insert(slot, -1, 24001, 37, 0, 0);
    // Without the slot index the rows come back in the order they were written, so only an
    // order the query asks for can keep the main cat's.
    Exec(
        "DROP INDEX IX_WEAR_CAT_PARTS_SLOT; DELETE FROM TB_WEAR_CAT_PARTS WHERE CAT_SLOT_SEQ = "
        "-2;" +
        rows);
    Open();
    recorder_->ResetRecord();
    Step();
    std::vector<std::string> onScreen;
    for (const auto& d : recorder_->LastFrameDraws())
        if (d.quad.debugName.starts_with("Part:")) onScreen.push_back(d.quad.debugName);
    ASSERT_EQ(onScreen.size(), 8u);

    std::vector<std::string> thumbnail;
    for (auto* p : Parts(Draw(5, 0.3f))) thumbnail.push_back(p->name());
    EXPECT_EQ(thumbnail, onScreen);
}

}  // namespace
}  // namespace slots_test
