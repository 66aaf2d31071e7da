// The monkey: a short random run from the intro screen finds the stored main cat equal to the
// screen after every event, and the check itself sees a store that went its own way.
#include <sstream>

#include "ShellFixture.h"
#include "engine/localization/Localization.h"
#include "engine/scene/World.h"
#include "game/app/Monkey.h"
#include "game/catalog/DBManager.h"
#include "game/dressup/DressUpScreen.h"
#include "game/shell/ShellScenes.h"
#include "platform/Services.h"

namespace {

// Starts the game at the intro scene with a fixed language and consent, then compares the stored
// main cat with the one on screen. The first test lets random events drive the game; the second
// changes the database behind the game's back to prove that the comparison can fail. The database
// environment is global, so it is reset both before and after each test. Screens and scenes are
// registered before the intro scene is loaded.
class MonkeyTest : public ShellTest {
  protected:
    void SetUp() override {
        // Set ahead of the base SetUp, so that the value is in place while the shell is being
        // prepared.
        maxAspect = game::DressUpScreen::WIDEST_ASPECT;
        ShellTest::SetUp();
        game::DBManager::Env() = {};
        game::DressUpScreen::Register();
        game::ShellScenes::Register();
        engine::Localization::Instance().Reset();
        platform::DesktopOptions o;
        o.locale = "en-US";
        o.consent = true;
        platform::Services::Get().Configure(o);
        engine->world().LoadScene("IntroScene");
        engine->world().ApplyPendingScene();
    }
    void TearDown() override {
        game::DBManager::Env() = {};
        ShellTest::TearDown();
    }
};

TEST_F(MonkeyTest, AShortRunKeepsTheStoreAndTheScreenTogether) {
    std::ostringstream log;
    // The seed is fixed and has to appear in the log, so a failing run can be played again.
    const auto r = game::Monkey::Run(*engine, 150, 20261230, log);
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.events, 150);
    // Keeps the test from passing on a run that hardly compared anything.
    EXPECT_GT(r.checks, 100);  // most events were played on the dress-up screen
    EXPECT_NE(log.str().find("seed 20261230"), std::string::npos) << log.str();
}

TEST_F(MonkeyTest, TheCheckSeesAStoreThatDiffersFromTheScreen) {
    // Time for the intro to hand over to the main scene without any input.
    Seconds(6);
    ASSERT_EQ(engine->world().activeScene(), "MainScene");
    EXPECT_EQ(game::Monkey::CheckMainCat(*engine), std::nullopt);
    {
        // Writes through a connection of its own, closed at the end of the block, so the screen
        // never hears of the change.
        auto c = game::sql::Connection::Open(game::DBManager::WorkingCopyPath());
        c.Exec(
            "UPDATE TB_WEAR_CAT_PARTS SET POSITION_X = '3.5' WHERE CAT_SLOT_SEQ = -2 AND "
            "CAT_PARTS_KIND_SEQ = 2;");
    }
    const auto moved = game::Monkey::CheckMainCat(*engine);
    ASSERT_TRUE(moved);
    EXPECT_NE(moved->find("at (3.5,"), std::string::npos) << *moved;
    {
        auto c = game::sql::Connection::Open(game::DBManager::WorkingCopyPath());
        c.Exec("DELETE FROM TB_WEAR_CAT_PARTS WHERE CAT_SLOT_SEQ = -2;");
    }
    // Having no rows at all counts as a difference too, not as nothing to compare.
    const auto gone = game::Monkey::CheckMainCat(*engine);
    ASSERT_TRUE(gone);
    EXPECT_NE(gone->find("0 row(s) stored"), std::string::npos) << *gone;
}

}  // namespace
