// Drags the store refuses (full storage): the cat goes back as stored, the player is told once,
// and the next drag, once storage takes writes, stores.
#include "MotionFixture.h"
#include "game/shell/StoreWriteGuard.h"
#include "support/FaultyStorage.h"

namespace cat_test {
namespace {

class StoreRefusalTest : public MotionTest {
  protected:
    void SetUp() override {
        MotionTest::SetUp();
        game::StoreWriteGuard::Reset();
        game::StoreWriteGuard::SetReporter([this] { ++told; });
    }
    void TearDown() override {
        game::StoreWriteGuard::SetReporter(nullptr);
        MotionTest::TearDown();
    }
    int told = 0;
};

TEST_F(StoreRefusalTest, ARefusedMoveOrTrashPutsThePartBackAndTheNextDragStores) {
    Open(1080, 1920, 3);
    const std::string stored = StoredAt(2, 4);
    {
        testsupport::FaultyStorage full;
        DragMouse(At(kHatTop), At(kHatTop) + engine::Vec2{150, 80});
        Step(2);
        EXPECT_FLOAT_EQ(Rec(kHatTop).positionX, 0.9f);  // back where the store has it
        DragMouse(At(kHatTop), At("Trash"));
        Step(2);
        ASSERT_NE(Obj(kHatTop), nullptr);  // the refused delete keeps the hat
        EXPECT_FLOAT_EQ(Rec(kHatTop).positionX, 0.9f);
        EXPECT_EQ(cat().GroupOf(11, 2).size(), 3u);
        EXPECT_TRUE(WidgetsShown());
    }
    EXPECT_EQ(StoredAt(2, 4), stored);
    EXPECT_EQ(told, 1);  // once for the two refusals

    DragMouse(At(kHatTop), At(kHatTop) + engine::Vec2{150, 0});
    Step(2);
    EXPECT_GT(Rec(kHatTop).positionX, 0.9f + 1);  // moved, by the drag less its threshold
    EXPECT_EQ(StoredAt(2, 4), Text(Rec(kHatTop).positionX, Rec(kHatTop).positionY));
    EXPECT_FALSE(game::StoreWriteGuard::Failing());
}

}  // namespace
}  // namespace cat_test
