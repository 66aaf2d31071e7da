// A player keeps a dressed cat in a slot, changes the cat, loads the slot back and finds the
// cat exactly as it was, also after a restart; and saves on the last page.
#include "SlotFixture.h"
#include "engine/render/PngCodec.h"

namespace slots_test {
namespace {

// Adds pictures and their comparison to the slot screen. The tests open the screen with real
// pixels, as a recording of draws would give nothing to compare.
class PlayerPathTest : public SlotScreenTest {
  protected:
    engine::PixelImage Shot(const std::string& name) {
        Step(2);
        auto shot = engine_->Screenshot();
        const fs::path dir = fs::path(PURRLOT_BIN_DIR) / "screenshots";
        fs::create_directories(dir);
        engine::png::Save(dir / name, shot, true);
        return shot;
    }
    // Gives -1 for pictures of different sizes, so a caller expecting 0 fails on those too. A
    // pixel counts once, however many of its channels differ.
    static int DifferentPixels(const engine::PixelImage& a, const engine::PixelImage& b) {
        if (a.width != b.width || a.height != b.height) return -1;
        int n = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) n += a.At(x, y) != b.At(x, y);
        return n;
    }
};

TEST_F(PlayerPathTest, LoadedSlotPutsTheCatBackPixelForPixelAlsoAfterARestart) {
    std::vector<int> outfit = kFullyDressed;
    outfit.push_back(24003);
    // No engine exists yet, so this only writes the store; the cat appears dressed when Open
    // builds the screen.
    Dress(outfit);
    Open(540, 960, true);
    const auto dressed = Shot("slots-dressed.png");

    Tap("ButtonSlot");
    Tap("CatSlotContent2");
    Tap("ButtonSlotSave");
    ASSERT_FALSE(cell(2).isEmpty());
    Tap("ButtonSlotClose");
    EXPECT_EQ(DifferentPixels(Shot("slots-after-save.png"), dressed), 0);

    // The screen is open now, so Dress also reloads the cat. The check on 1000 pixels makes sure
    // the picture really changed; otherwise the match after loading would prove nothing.
    Dress({11002, 3002, 8002, 24002});
    EXPECT_GT(DifferentPixels(Shot("slots-changed.png"), dressed), 1000);

    Tap("ButtonSlot");
    // The selection outlives closing the layer, which is why Load can be tapped without choosing a
    // cell again.
    EXPECT_EQ(main().selectedCatSlotSeq, 2);
    Tap("ButtonSlotLoad");
    Tap("ButtonSlotClose");
    EXPECT_EQ(DifferentPixels(Shot("slots-loaded.png"), dressed), 0);

    // Open drops the old engine and builds a new one, so the outfit has to come back from what was
    // stored.
    Open(540, 960, true);
    EXPECT_EQ(DifferentPixels(Shot("slots-restarted.png"), dressed), 0);
}

TEST_F(PlayerPathTest, SavingOnTheLastPageHoldsAcrossARestart) {
    Dress({2002, 11001, 24002});
    Open(540, 960, true);
    Tap("ButtonSlot");
    Tap("ButtonSlotSave");  // slot 1
    Tap("ButtonSlotPrev");
    // Going back from the first page wraps to the last. With three slots a page, page 999 ends at
    // 999 * 3 = 2997.
    ASSERT_EQ(Seqs(), (std::vector<int>{2995, 2996, 2997}));
    Tap("CatSlotContent3");
    Tap("ButtonSlotSave");
    EXPECT_EQ(Rows(2997), Rows(game::CatInfo::MAIN_CAT_SLOT_SEQ));
    EXPECT_FALSE(cell(3).isEmpty());
    EXPECT_TRUE(cell(1).isEmpty());
    Shot("slots-page999.png");

    Open(540, 960, true);
    Tap("ButtonSlot");
    EXPECT_FALSE(cell(1).isEmpty());
    Tap("ButtonSlotPrev");
    EXPECT_FALSE(cell(3).isEmpty());
    bool hat = false;
    for (auto* p : cell(3).catSlotCat->gameObject().children())
        hat = hat || p->name().starts_with("Part:11:0001:");
    EXPECT_TRUE(hat) << "the thumbnail of slot 2997 shows no hat";
    // Both slots were saved from the same unchanged cat, so their rows must agree.
    EXPECT_EQ(Rows(2997), Rows(1));
}

}  // namespace
}  // namespace slots_test
