// Every store write a player reaches, on storage that refuses it (full, or a folder that takes
// no new files): the player is told once, the screen keeps showing what is stored, and the same
// action goes through once storage is back.
// (Picks, drags of picture parts and the slots have their own tests beside their code.)
#include <fmt/format.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "BrowseFixture.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/InputField.h"
#include "game/ads/AdController.h"
#include "game/cat/CanvasCatPartsPrefab.h"
#include "game/shell/StoreWriteGuard.h"
#include "support/FaultyStorage.h"

namespace browse_test {
namespace {

// One row of the table below. The test runs prepare once and act three times, and compares state
// as plain text before and after.
struct WritePath {
    const char* name;
    std::function<void(DressUpTest&)> prepare;  // on healthy storage
    // Runs twice while storage refuses and once when it is back, so it must work again from the
    // state a refused try leaves behind.
    std::function<void(DressUpTest&)> act;      // what the player does
    // What the action changes beyond the worn rows (texts, gifts, rewards), stored and shown.
    std::function<std::string(DressUpTest&)> state;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const WritePath& path, std::ostream* os) {
    *os << path.name;
}

// Parts already being destroyed can still be found in the world, so they are skipped. Otherwise a
// text on its way out would count as shown.
std::vector<engine::GameObject*> TextParts(DressUpTest& t) {
    std::vector<engine::GameObject*> parts;
    for (auto* p : t.engine->world().FindObjectsOfType<game::CanvasCatPartsPrefab>())
        if (!p->gameObject().IsDestroying()) parts.push_back(&p->gameObject());
    return parts;
}

void AddText(DressUpTest& t) {
    t.Tap("Kind:22");
    t.Frames(5);
    t.Tap("EtcItem:AddText");
    t.Frames(5);
}

// Puts the stored texts and the shown ones into a single string, so one comparison catches a
// change on either side. The two halves are never compared with each other, only with their own
// earlier values.
std::string Texts(DressUpTest& t) {
    std::string s = "stored:";
    {
        auto c = game::sql::Connection::Open(t.WorkingCopy());
        // A null text reads as "-" and an empty one as "", so the two stay apart. The order by
        // group keeps the string the same from one read to the next.
        auto q = c.Prepare(
            "SELECT IFNULL(OVER_TEXT, '-'), POSITION_X, POSITION_Y FROM TB_WEAR_CAT_PARTS WHERE "
            "CAT_SLOT_SEQ = -2 AND CAT_PARTS_KIND_SEQ = 25 ORDER BY CAT_PARTS_GROUP");
        while (q.Step())
            s += fmt::format(" \"{}\" at ({}, {})", q.Text(0).value_or(""), q.Text(1).value_or(""),
                             q.Text(2).value_or(""));
    }
    s += " shown:";
    for (auto* part : TextParts(t)) {
        auto* p = part->GetComponent<game::CanvasCatPartsPrefab>();
        const auto at = part->transform().position();
        // Positions are rounded to three decimals: 1.2341 and 1.2339 both read 1.234, so tiny
        // float differences don't count as a move.
        s += fmt::format(" \"{}\" at ({:.3f}, {:.3f})", p->inputField ? p->inputField->text() : "?",
                         at.x, at.y);
    }
    return s;
}

// An ASSERT can't be used in a function that returns a value, hence the EXPECT. The game must be
// started first, as the controller is looked up in its world.
game::AdController& Secrets(DressUpTest& t) {
    auto all = t.engine->world().FindObjectsOfType<game::AdController>();
    EXPECT_FALSE(all.empty());
    return *all.front();
}

// The view count belongs here as well as the table: a refused gift must not use up the views that
// earned it.
std::string Gifts(DressUpTest& t) {
    return fmt::format("secrets held {}, views {}",
                       t.QueryInt("SELECT COUNT(*) FROM TB_USER_SECRET"), Secrets(t).adViewCount);
}

std::string Rewards(DressUpTest& t) {
    // An absent badge and an inactive one both read as "gone", since the player sees no
    // difference.
    engine::GameObject* badge = t.Find("Item:11:0006/Ad");
    return fmt::format("earned {}, badge {}", t.QueryInt("SELECT COUNT(*) FROM TB_USER_AD_ITEM"),
                       badge && badge->activeInHierarchy() ? "shown" : "gone");
}

// A null state means the worn rows alone show the whole effect. The text cases share AddText and
// each expect exactly one text part on screen before they act.
const WritePath kPaths[] = {
    {"TheEndOfATextEdit", AddText,
     [](DressUpTest& t) {
         // Looked up again on each try, because a refused try may have rebuilt the part and an old
         // pointer would be stale.
         auto parts = TextParts(t);
         ASSERT_EQ(parts.size(), 1u);
         t.Run(fmt::format("tap {}\nframes 3\ntype Hello\nkey Return", parts[0]->Path()));
     },
     Texts},
    {"TheEndOfATextDrag", AddText,
     [](DressUpTest& t) {
         auto parts = TextParts(t);
         ASSERT_EQ(parts.size(), 1u);
         t.Run(fmt::format("drag {} 40 120", parts[0]->Path()));
     },
     Texts},
    {"ATextThrownIntoTheTrash", AddText,
     [](DressUpTest& t) {
         auto parts = TextParts(t);
         ASSERT_EQ(parts.size(), 1u);
         t.Run(fmt::format("drag {} to Trash", parts[0]->Path()));
     },
     Texts},
    {"ClearingAKind",
     [](DressUpTest& t) {
         t.Tap("Kind:11");
         t.Tap("Item:11:0002");
     },
     [](DressUpTest& t) { t.Tap("ButtonTrashKind"); }, nullptr},
    {"ResettingTheCat",
     [](DressUpTest& t) {
         t.Tap("Kind:11");
         t.Tap("Item:11:0002");
     },
     [](DressUpTest& t) {
         t.Tap("ButtonReset");
         t.Frames(20);
         t.Tap("AlertView/Panel/OkButton");
     },
     nullptr},
    {"TakingASecretGift",
     [](DressUpTest& t) {
         // As after enough advert views.
         auto& s = Secrets(t);
         // With a target of zero the line below would prepare nothing.
         ASSERT_GT(s.nextSecret.viewCount, 0);
         // Set once in prepare, so the count must survive both refused tries for the third one to
         // receive the gift.
         s.adViewCount = s.nextSecret.viewCount;
     },
     [](DressUpTest& t) { t.Tap("LeftMenu/ButtonSecret"); }, Gifts},
    {"EarningAnAdvertItem", [](DressUpTest& t) { t.Tap("Kind:11"); },
     [](DressUpTest& t) {
         t.Tap("Item:11:0006");
         t.Frames(20);
         t.Tap("AlertView/Panel/OkButton");
         t.Frames(2);
         t.driver->StepSeconds(5.5);  // watched to the end
         t.Tap("AdCloseButton");
     },
     Rewards},
};

using Refusal = testsupport::FaultyStorage::Mode;

class WritePathTest : public DressUpTest,
                      public ::testing::WithParamInterface<std::tuple<WritePath, Refusal>> {};

TEST_P(WritePathTest, RefusedByStorageItIsToldOnceUndoneOnScreenAndTheNextTryStores) {
    const auto& [path, refusal] = GetParam();
    // Gives an empty string when the case has no state, so the comparisons below hold without a
    // special case.
    auto extra = [&] { return path.state ? path.state(*this) : std::string(); };
    // The guard's state is static and outlives a test. A failure left over from an earlier case
    // could keep the first refusal here from being told.
    game::StoreWriteGuard::Reset();
    StartGame();
    path.prepare(*this);
    Frames(10);
    // An alert left by prepare would be read as the answer to the action.
    ASSERT_EQ(AlertMessage(), "");
    const auto stored = StoredRows();
    const auto shown = ScreenRows();
    const std::string before = extra();
    {
        // Storage refuses for as long as this object lives; the end of the block brings it back.
        testsupport::FaultyStorage refusing(refusal);
        path.act(*this);
        Frames(30);
        EXPECT_EQ(AlertMessage(), engine::Localization::Instance().Get("Texts.SaveFailed"));
        EXPECT_EQ(StoredRows(), stored);
        EXPECT_EQ(ScreenRows(), shown);
        EXPECT_EQ(extra(), before);
        // Without this the first alert would still be read after the second try, and "told once"
        // could not be checked.
        DismissAlert();
        path.act(*this);  // still refused: nothing changes and the player is not told again
        Frames(30);
        EXPECT_EQ(AlertMessage(), "");
        EXPECT_EQ(StoredRows(), stored);
        EXPECT_EQ(ScreenRows(), shown);
        EXPECT_EQ(extra(), before);
    }
    path.act(*this);  // storage is back: the player's next try goes through
    Frames(30);
    // Other alerts are allowed here, as an action that succeeds may show a message of its own.
    EXPECT_NE(AlertMessage(), engine::Localization::Instance().Get("Texts.SaveFailed"));
    // One of the two must change. For a case without state both extras are empty, so the worn rows
    // have to differ.
    EXPECT_TRUE(StoredRows() != stored || extra() != before) << "the retry stored nothing";
    EXPECT_EQ(ScreenRows(), StoredRows());
    // A write that goes through must also end the failing state, so that a later refusal is told
    // again.
    EXPECT_FALSE(game::StoreWriteGuard::Failing());
    game::StoreWriteGuard::Reset();
}

// Seven paths times two modes make fourteen tests, with names such as ClearingAKind_Full.
// GoogleTest needs these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryWritePath, WritePathTest,
                         ::testing::Combine(::testing::ValuesIn(kPaths),
                                            ::testing::Values(Refusal::Full, Refusal::ReadOnly)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Refusal::Full ? "_Full"
                                                                              : "_ReadOnly");
                         });

// The settings live in a file of their own: refused, they stay as the player set them, the player
// is told once, and the end of a later frame saves them.
TEST_F(DressUpTest, ASettingThatCannotBeSavedIsToldOnceAndSavedOnceStorageIsBack) {
    StartGame();
    bool full = true;
    auto& prefs = engine::Preferences::Instance();
    // The writer holds full by reference, so flipping the flag switches between refusing and
    // really writing while the game runs.
    prefs.SetWriter([&](const std::filesystem::path& p, std::string_view text, std::string* why) {
        if (!full) return engine::Paths::WriteText(p, text, why);
        *why = "No space left on device";
        return false;
    });
    Tap("ButtonSetting");
    Frames(20);
    Tap("SettingView/Panel/BgmRow/Switch");
    Frames(20);
    EXPECT_EQ(AlertMessage(), engine::Localization::Instance().Get("Texts.SavingNotPossible"));
    Shot("setting_refused");
    DismissAlert();
    Tap("SettingView/Panel/SoundEffectRow/Switch");  // refused again: not told again
    // Long enough for many further attempts at the end of a frame, all refused, and none may raise
    // a second alert.
    Frames(60);
    EXPECT_EQ(AlertMessage(), "");

    full = false;
    // No tap in between: the end of this one frame has to save what was refused before.
    Frames(1);
    // The writer refers to locals of this test, so it must be taken out before they go.
    prefs.SetWriter({});
    // Opened again from disk, so the values below come from the file and not from memory. The
    // default of -1 tells a missing key from a switch stored as 0.
    prefs.Open(dir / "prefs.json");
    EXPECT_EQ(prefs.GetInt("SettingBgm", -1), 0);
    EXPECT_EQ(prefs.GetInt("SettingSoundEffect", -1), 0);
}

}  // namespace
}  // namespace browse_test
