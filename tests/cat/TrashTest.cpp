// Throwing placements into the trash can: over the can they go with their rows, one pixel off
// they stay where they were dropped; a kind that may not be deleted never shows the can; the
// other placements of a multiple kind stay; the kinds a trashed item hid come back at once.
#include <cmath>

#include "MotionFixture.h"
#include "engine/render/Camera.h"
#include "game/cat/Drag.h"
#include "game/cat/Trash.h"
#include "game/catalog/CatInfo.h"

namespace cat_test {
namespace {

using engine::Vec2;

// Drops the hat once in the middle of the can and once just outside it. Either way the drag has to
// end in a single commit, with the widgets back and the can faded out.
TEST_F(MotionTest, LiftingOverTheCanTrashesOnePixelOutsideStores) {
    struct Case {
        const char* name;
        bool inside;
    };
    for (const Case c : {Case{"over the can", true}, Case{"one pixel left of it", false}}) {
        SCOPED_TRACE(c.name);
        Open(1080, 1920, 3);
        const auto can = RectOf("Trash");
        ASSERT_TRUE(can);
        // Rounding down before taking one off keeps the point outside at any fraction: a left edge
        // at 900.4 gives 899.
        const Vec2 lift = c.inside ? Vec2{can->x + can->w / 2, can->y + can->h / 2}
                                   : Vec2{std::floor(can->x) - 1, can->y + can->h / 2};
        const auto commits = Commits();
        DragMouse(At(kHatTop), lift);
        Step();
        EXPECT_TRUE(WidgetsShown());
        EXPECT_FLOAT_EQ(TrashAlpha(), 0);
        EXPECT_EQ(Commits(), commits + 1);
        // Only the top layer is dragged, but the hat's three layers are one placement and must
        // leave the screen, the store and the group together.
        if (c.inside) {
            EXPECT_EQ(world().Find(kHatTop), nullptr);
            EXPECT_EQ(world().Find(kHatBack), nullptr);
            EXPECT_EQ(world().Find(kHatBand), nullptr);
            EXPECT_EQ(StoredAt(2, 4), "none");
            EXPECT_EQ(StoredAt(2, 31), "none");
            EXPECT_EQ(StoredAt(2, 20), "none");
            EXPECT_TRUE(cat().GroupOf(11, 2).empty());
        } else {
            // What is stored is the position relative to the parent, not the world position.
            const auto local = T(kHatTop).localPosition();
            EXPECT_EQ(StoredAt(2, 4), Text(local.x, local.y));
        }
        EXPECT_NE(world().Find(kHead), nullptr);
        // Opening the screen again shows what the store holds, without help from objects left in
        // memory.
        engine_.reset();
        Open(1080, 1920, 3);
        EXPECT_EQ(world().Find(kHatTop) != nullptr, !c.inside) << "after a restart";
        // Called by hand to renew the store. SetUp has to follow even after the last case, because
        // the framework runs its own TearDown when the test ends.
        TearDown();  // a fresh screen and store for the next case
        SetUp();
    }
}

TEST_F(MotionTest, TheCanLightsUpOnlyWhileTheFingerIsOverIt) {
    Open(1080, 1920, 3);
    auto* trash = Obj("Trash")->GetComponent<game::Trash>();
    const auto can = *RectOf("Trash");
    const Vec2 p = At(kHatTop);
    Press(p);
    // A short move first makes the press a drag that is still away from the can.
    MoveTo(p + Vec2{0, 40});
    EXPECT_EQ(trash->sr->sprite() == trash->spriteN, true);
    MoveTo({can.x + can.w / 2, can.y + can.h / 2});
    EXPECT_EQ(trash->sr->sprite() == trash->spriteS, true);
    // Back outside by 30 pixels with the finger still down: the picture must change back during
    // the drag, not just at its end.
    MoveTo({can.x + can.w / 2, can.y - 30});
    EXPECT_EQ(trash->sr->sprite() == trash->spriteN, true);
    // Let go off the can, so the hat is put down and not deleted.
    Release({can.x + can.w / 2, can.y - 30});
}

TEST_F(MotionTest, APlacementThatMayNotBeDeletedNeverShowsTheCanAndIsStored) {
    Open(1080, 1920, 3);
    // The body's kinds are fixed, so no finger reaches it; its handlers are called as a drag
    // would call them.
    auto& body = Rec(kHead);
    ASSERT_TRUE(body.isNotDelete);
    const auto can = *RectOf("Trash");
    auto* camera = engine::Camera::main();
    // The handlers take world coordinates. The drag starts and ends over the middle of the can, so
    // only the record's isNotDelete can keep the body from being trashed.
    const auto over = camera->ScreenToWorldPoint({can.x + can.w / 2, can.y + can.h / 2});
    const auto commits = Commits();

    cat().StartMoveCatParts(body, over.x, over.y);
    EXPECT_TRUE(WidgetsShown());
    EXPECT_FLOAT_EQ(TrashAlpha(), 0);
    // Set by hand, as no touch passes through the Drag component here.
    Obj(kHead)->GetComponent<game::Drag>()->isMoving = true;
    cat().MoveCatParts(body, over.x, over.y, 0.5f, 0);
    cat().EndMoveCatParts(body, over.x, over.y);

    EXPECT_NE(world().Find(kHead), nullptr);
    EXPECT_EQ(Commits(), commits + 1);
    // The move of 0.5 goes to the other body layer, from 0.09 to 0.59 with Y unchanged, while
    // layer 14, on which the handlers were called, keeps its place.
    EXPECT_EQ(StoredAt(1, 22), Text(0.09f + 0.5f, -10.47f));
    EXPECT_EQ(StoredAt(1, 14), Text(0.25f, -6.61f)) << "the dragged layer itself stays";
}

// Both placements are of kind 20 and differ by their group, 5 for the dragged one and 6 for the
// other. A delete by kind or by item alone would take both.
TEST_F(MotionTest, TrashingOneOfTwoPlacementsKeepsTheOtherAndItsGroup) {
    Open(1080, 1920, 3);
    const auto before = MainRows();
    DragMouse(At(kFrontA), At("Trash"));
    Step();
    EXPECT_EQ(world().Find(kFrontA), nullptr);
    ASSERT_NE(world().Find(kFrontB), nullptr);
    EXPECT_EQ(cat().GroupOf(20, 6).size(), 1u);
    auto expected = before;
    // Removes just the dragged placement's row from the earlier list, so any other row lost or
    // renumbered shows up as a difference.
    std::erase(expected, fmt::format("5|20|{}|3", kFront1));
    EXPECT_EQ(MainRows(), expected);
    EXPECT_EQ(StoredAt(6, 3), Text(3, -8));
}

TEST_F(MotionTest, TrashingAnItemGivesBackTheKindsItHid) {
    Open(1080, 1920, 3);
    // The kind is hidden from the opening on, through a hat that was already worn and not just
    // picked.
    ASSERT_TRUE(game::CatInfo::hashtableRemoveCatPartsKindSeq.contains(26));
    DragMouse(At(kHatTop), At("Trash"));
    // No extra Step after the release: the kind has to be available again as soon as the drag
    // ends.
    EXPECT_FALSE(game::CatInfo::hashtableRemoveCatPartsKindSeq.contains(26));
}

TEST_F(MotionTest, ADeleteThatFailsLeavesThePlacementOnScreenAndTheScreenUsable) {
    Open(1080, 1920, 3);
    // Added after the screen has opened, so it affects only the drag's delete.
    ExecOn(WorkingCopy(),
           "CREATE TRIGGER no_delete BEFORE DELETE ON TB_WEAR_CAT_PARTS BEGIN SELECT "
           "RAISE(ABORT, 'the disk is full'); END;");
    LogCapture log;
    DragMouse(At(kHatTop), At("Trash"));
    Step();
    // One message for the whole placement, although the hat has three layers.
    EXPECT_EQ(log.Count("the disk is full"), 1);
    EXPECT_NE(world().Find(kHatTop), nullptr);
    EXPECT_EQ(cat().GroupOf(11, 2).size(), 3u);
    EXPECT_NE(StoredAt(2, 4), "none");
    EXPECT_TRUE(WidgetsShown());
    EXPECT_FLOAT_EQ(TrashAlpha(), 0);
    // A part still marked as moving would count as held by a finger that has already been lifted.
    EXPECT_FALSE(Obj(kHatTop)->GetComponent<game::Drag>()->isMoving);
}

}  // namespace
}  // namespace cat_test
