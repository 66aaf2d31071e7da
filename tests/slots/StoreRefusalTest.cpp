// Slots on storage that refuses writes: a save, a load and a delete change nothing, the player
// is told once, and the same action stores once storage takes writes again.
#include "SlotFixture.h"
#include "engine/localization/Localization.h"
#include "engine/render/PngCodec.h"
#include "engine/ui/Text.h"
#include "game/popup/AlertViewController.h"
#include "game/shell/StoreWriteGuard.h"
#include "support/FaultyStorage.h"

namespace slots_test {
namespace {

TEST_F(SlotScreenTest, RefusedSlotWritesChangeNothingAndTheNextTryStores) {
    game::StoreWriteGuard::Reset();
    int told = 0;
    game::StoreWriteGuard::SetReporter([&] { ++told; });
    Dress({11001});
    Open();
    Tap("ButtonSlot");
    Tap("ButtonSlotSave");  // slot 1 holds the hat cat
    const auto saved = Rows(1);
    ASSERT_FALSE(saved.empty());
    Dress({11002});
    const auto main = Rows(game::CatInfo::MAIN_CAT_SLOT_SEQ);
    {
        testsupport::FaultyStorage full;
        Tap("ButtonSlotSave");
        TapOk();  // overwrite? yes, but the store refuses
        EXPECT_EQ(Rows(1), saved);
        Tap("ButtonSlotLoad");
        Step(30);
        EXPECT_EQ(Rows(game::CatInfo::MAIN_CAT_SLOT_SEQ), main);
    }
    EXPECT_EQ(told, 1);
    Tap("ButtonSlotSave");
    TapOk();
    EXPECT_EQ(Rows(1), Rows(game::CatInfo::MAIN_CAT_SLOT_SEQ));
    game::StoreWriteGuard::SetReporter(nullptr);
}

TEST_F(SlotScreenTest, ARefusedSaveTellsThePlayerInTheirLanguage) {
    game::StoreWriteGuard::Reset();
    auto& loc = engine::Localization::Instance();
    loc.LoadAsset("Localization");
    loc.SetLanguage("Korean");
    Open(540, 960, true);
    Tap("ButtonSlot");
    {
        testsupport::FaultyStorage full;
        Tap("ButtonSlotSave");
        Step(30);
    }
    engine::GameObject* alert = world().Find("AlertView");
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->GetComponent<game::AlertViewController>()->messageLabel->text(),
              loc.Get("Texts.SaveFailed"));
    // For looking, not for asserting.
    fs::create_directories(fs::path(PURRLOT_BIN_DIR) / ".." / "screenshots");
    engine::png::Save(fs::path(PURRLOT_BIN_DIR) / ".." / "screenshots" / "refused_save_ko.png",
                      engine_->Screenshot());
    Tap("AlertView/Panel/OkButton");  // the notice goes on the top layer, wherever that is
    Step(30);
    EXPECT_EQ(world().Find("AlertView"), nullptr);
    EXPECT_TRUE(Rows(1).empty());  // nothing half-saved
    loc.Reset();
}

}  // namespace
}  // namespace slots_test
