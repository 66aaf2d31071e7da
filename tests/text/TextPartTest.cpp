// Text parts on the cat as a player meets them: how a stored text shows, how a tap opens the
// editor, what ends an edit and what the store then holds, what survives a pause and a restart.
#include <algorithm>
#include <string>

#include "TextFixture.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/cat/CanvasCatPartsPrefab.h"
#include "game/cat/Cat.h"
#include "game/cat/CatPartsComponent.h"
#include "game/cat/Drag.h"
#include "game/cat/TestInput.h"
#include "game/catalog/CatInfo.h"
#include "game/catalog/DBManager.h"
#include "game/catalog/Sqlite.h"
#include "game/catalog/TextSettingPrefs.h"
#include "game/dressup/DressUpScreen.h"

namespace text_test {
namespace {

using game::CanvasCatPartsPrefab;
using game::TextSettingPrefs;
// The English wording, which matches because Open() uses English by default. It is stored as the
// text itself, not just shown as a hint.
constexpr const char* kEnterText = "Enter text";

engine::Vec2 BoxSize(engine::GameObject* part) {
    return part->rectTransform()->size();
}

// Writes a text straight into the part's stored row, as an older run may have left it.
void StoreRaw(int group, const std::string& text, int color, int style, int size) {
    // This goes past the game's own objects: the screen shows the change only after the caller
    // loads the cat again and steps frames.
    auto c = game::sql::Connection::Open(game::DBManager::WorkingCopyPath(), false);
    c.Exec(
        "UPDATE TB_WEAR_CAT_PARTS SET OVER_TEXT = ?, OVER_TEXT_COLOR = ?, OVER_TEXT_STYLE = ?, "
        "OVER_TEXT_SIZE = ? WHERE CAT_SLOT_SEQ = -2 AND CAT_PARTS_GROUP = ?",
        {game::sql::Value(text), game::sql::Value(color), game::sql::Value(style),
         game::sql::Value(size), game::sql::Value(group)});
}

// With no preferences set, a new text takes size code 2, which draws at 90, and style 1, which is
// bold. The test checks both the part on screen and its row, since the next load draws from the
// row.
TEST_F(TextTest, NewTextWithoutPreferencesIsLargeBoldColourZeroAndSaysEnterText) {
    Open();
    engine::GameObject* part = AddText();
    ASSERT_NE(part, nullptr);
    auto* p = PrefabOf(part);
    ASSERT_TRUE(p->initialized);
    EXPECT_EQ(part->tag(), "CatParts");
    EXPECT_EQ(p->textInputField->text(), kEnterText);
    EXPECT_EQ(p->textInputField->fontSize(), 90);
    EXPECT_TRUE(p->textInputField->bold());
    EXPECT_EQ(p->textInputField->color(), CanvasCatPartsPrefab::TextColor(0));
    const auto stored = StoredTexts();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].color, 0);
    EXPECT_EQ(stored[0].style, 1);
    EXPECT_EQ(stored[0].size, 2);
    // At rest the part is a label: only its collider takes a touch.
    EXPECT_FALSE(p->imageInputField->enabled());
    EXPECT_FALSE(p->inputField->interactable());
}

// Covers how each stored column is read, including values outside their range. The rows are
// written raw because the editor and the popup wouldn't produce some of them.
TEST_F(TextTest, StoredStyleShowsAsStoredAndWhiteTextGetsTheGreyField) {
    Open();
    struct Case {
        std::string text;
        int color, style, size;
        std::string shown;
        float fontSize;
        bool bold;
        engine::Color field;
    };
    const engine::Color white{1, 1, 1, 1};
    const engine::Color grey{176 / 255.0f, 170 / 255.0f, 173 / 255.0f, 1};
    // Size codes 0, 1 and 2 draw at 36, 60 and 90, and the unknown code 7 falls back to 36. Style
    // 1 is bold; 0 and the unknown 5 are not. Of these colours only index 1, the white text, gets
    // the grey field. An empty text and one of three spaces both show the placeholder.
    const Case cases[] = {
        {"Meow", 0, 1, 2, "Meow", 90, true, white},    {"", 1, 0, 1, kEnterText, 60, false, grey},
        {"   ", 3, 1, 0, kEnterText, 36, true, white}, {"Hi", 11, 0, 7, "Hi", 36, false, white},
        {"Hi", 99, 5, 1, "Hi", 60, false, white},  // a damaged row still draws
    };
    std::vector<int> groups;
    for (const auto& c : cases) {
        engine::GameObject* part = AddText();
        ASSERT_NE(part, nullptr);
        const int group = game::CatPartsOf(part)->catPartsGroup;
        // Each further AddText() loads the cat again, so the group is kept rather than the part's
        // pointer.
        groups.push_back(group);
        StoreRaw(group, c.text, c.color, c.style, c.size);
    }
    // One load brings all the changed rows to the screen together.
    cat().LoadCat();
    Frames(2);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        auto* p = PrefabOf(TextPart(groups[i]));
        ASSERT_NE(p, nullptr) << i;
        EXPECT_EQ(p->textInputField->text(), c.shown) << i;
        EXPECT_EQ(p->textInputField->fontSize(), c.fontSize) << i;
        EXPECT_EQ(p->textInputField->bold(), c.bold) << i;
        EXPECT_EQ(p->textInputField->color(), CanvasCatPartsPrefab::TextColor(c.color)) << i;
        EXPECT_EQ(p->imageInputField->color(), c.field) << i;
    }
}

TEST_F(TextTest, BoxFollowsTheTextWithinItsBoundsAndTheColliderWithIt) {
    Open();
    engine::GameObject* part = AddText();
    auto* p = PrefabOf(part);
    struct Case {
        float w, h, boxW, boxH;
    };
    // Width is held between 200 and 900 and height between 100 and 600, each by itself: 150x800
    // becomes 200x600, one side raised and the other cut, while 450x250 passes unchanged.
    for (const Case& c : {Case{10, 10, 200, 100}, Case{5000, 5000, 900, 600},
                          Case{450, 250, 450, 250}, Case{150, 800, 200, 600}}) {
        p->ResizeParent(c.w, c.h);
        EXPECT_EQ(BoxSize(part), (engine::Vec2{c.boxW, c.boxH})) << c.w << "x" << c.h;
        EXPECT_EQ(p->bc2D->size(), (engine::Vec2{c.boxW, c.boxH}));
    }
    // The largest box for typing leaves the collider as it was.
    p->ResizeMaxParent();
    EXPECT_EQ(BoxSize(part), (engine::Vec2{900, 600}));
    // Still the 200x600 of the last case above, though the box is now 900x600.
    EXPECT_EQ(p->bc2D->size(), (engine::Vec2{200, 600}));

    // A short text gets the smallest box; a long one is as wide as the box may be.
    StoreRaw(game::CatPartsOf(part)->catPartsGroup, "a", 0, 1, 0);
    cat().LoadCat();
    Frames(2);
    // The load may replace the part objects, so the part is fetched again before it is measured.
    part = TextParts().front();
    EXPECT_EQ(BoxSize(part), (engine::Vec2{200, 100}));
    // Forty wide letters at the largest size don't fit in one line of 900, so the width stops at
    // its limit and the text wraps. The exact height depends on the font, hence only bounds for
    // it.
    StoreRaw(game::CatPartsOf(part)->catPartsGroup, std::string(40, 'W'), 0, 1, 2);
    cat().LoadCat();
    Frames(2);
    part = TextParts().front();
    EXPECT_EQ(BoxSize(part).x, 900);
    EXPECT_GT(BoxSize(part).y, 100);
    EXPECT_LE(BoxSize(part).y, 600);
}

// Follows one part through a drag, a first edit ended by Enter and a second ended by the back key.
// `field` and `part` stay valid throughout, as nothing here loads the cat again.
TEST_F(TextTest, ATapOpensTheEditorADragDoesNotAndEnterStoresTheText) {
    Open();
    engine::GameObject* part = AddText();
    auto* field = FieldOf(part);
    // The drag comes first, while the field is still closed, so a focus afterwards could only come
    // from the drag.
    DragPart(part);
    EXPECT_FALSE(field->isFocused());

    TapPart(part);
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(field->interactable());
    EXPECT_TRUE(PrefabOf(part)->imageInputField->enabled());
    // While typing, the box has its largest size whatever the text; it shrinks to fit once the
    // edit ends.
    EXPECT_EQ(BoxSize(part), (engine::Vec2{900, 600}));
    // "Enter text" is selected, so typing replaces it.
    Type("Nyan");
    EXPECT_EQ(field->text(), "Nyan");
    Key(engine::KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(PrefabOf(part)->imageInputField->enabled());
    EXPECT_LT(BoxSize(part).x, 900);
    ASSERT_EQ(StoredTexts().size(), 1u);
    EXPECT_EQ(StoredTexts()[0].text, "Nyan");

    // Editing again keeps the text; the back key ends the edit and the screen does not see it.
    TapPart(part);
    ASSERT_TRUE(field->isFocused());
    // This time the text isn't selected: the caret stands behind the four letters of "Nyan", so
    // "!" is added instead of replacing them.
    EXPECT_EQ(field->caretPosition(), 4u);
    Type("!");
    Key(engine::KeyCode::Escape);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(StoredTexts()[0].text, "Nyan!");
    EXPECT_NE(engine->world().Find("MainCanvas"), nullptr);
}

// A text left with nothing but spaces counts as empty, so the cat never wears an invisible text
// that would be hard to find and tap.
TEST_F(TextTest, AnEmptiedTextShowsAndStoresEnterText) {
    Open();
    engine::GameObject* part = AddText();
    TapPart(part);
    Type("ab");
    Key(engine::KeyCode::Return);
    TapPart(part);
    // One Backspace for each letter of "ab". The three spaces that follow leave the field filled
    // but blank, which must end the same way as an empty one.
    Key(engine::KeyCode::Backspace);
    Key(engine::KeyCode::Backspace);
    Type("   ");
    Key(engine::KeyCode::Return);
    EXPECT_EQ(FieldOf(part)->text(), kEnterText);
    EXPECT_EQ(StoredTexts()[0].text, kEnterText);
}

TEST_F(TextTest, ATapElsewhereEndsTheEditAndStores) {
    Open();
    engine::GameObject* part = AddText();
    TapPart(part);
    Type("Purr");
    // The bottom bar is outside the text. No Enter or back key is sent, so losing the focus alone
    // must store the text.
    Tap("MainCanvas/SafeArea/MainLayer/Bottom");
    EXPECT_FALSE(FieldOf(part)->isFocused());
    EXPECT_EQ(StoredTexts()[0].text, "Purr");
}

TEST_F(TextTest, AnEditInProgressIsStoredOnPauseAndGoesOnAfter) {
    Open();
    engine::GameObject* part = AddText();
    TapPart(part);
    Type("Half typ");
    // A paused app may be ended without further notice, so the text must be in the store now and
    // not only after Enter.
    engine->SetPaused(true);
    Frames(1);
    EXPECT_EQ(StoredTexts()[0].text, "Half typ");
    engine->SetPaused(false);
    Frames(1);
    // The pause stores but doesn't end the edit: the field keeps its focus and caret, and "ed"
    // continues "Half typ".
    ASSERT_TRUE(FieldOf(part)->isFocused());
    Type("ed");
    Key(engine::KeyCode::Return);
    EXPECT_EQ(StoredTexts()[0].text, "Half typed");
}

TEST_F(TextTest, LeavingTheScreenWhileTypingKeepsTheText) {
    Open();
    engine::GameObject* part = AddText();
    TapPart(part);
    Type("Bye");
    // Open() builds the screen directly; here it is registered before a scene is loaded by name.
    game::DressUpScreen::Register();
    // The scene changes while the field still has the focus and no key has ended the edit. `part`
    // belongs to the old scene and isn't used after this.
    engine->world().LoadScene("MainScene");
    Frames(2);
    EXPECT_EQ(StoredTexts()[0].text, "Bye");
}

// Whatever reaches a text, the screen and the store end with readable text, never a broken row.
TEST_F(TextTest, BadInputEndsAsReadableTextOnScreenAndInTheStore) {
    Open();
    struct Case {
        const char* name;
        std::string typed;  // typed, or pasted when `paste`
        bool paste;
        std::string expected;
    };
    // The field holds at most 40 characters, so a longer paste keeps its first 40.
    const std::string forty(40, 'x');
    const Case cases[] = {
        {"emoji", "Hi \xF0\x9F\x98\xBA\xE2\x9D\xA4\xEF\xB8\x8F", false,
         "Hi \xF0\x9F\x98\xBA\xE2\x9D\xA4\xEF\xB8\x8F"},
        {"right to left", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD8\xB3\xD9\x84\xD8\xA7\xD9\x85",
         false, "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD8\xB3\xD9\x84\xD8\xA7\xD9\x85"},
        {"only spaces", "     ", false, kEnterText},
        {"1000 pasted", std::string(1000, 'x'), true, forty},
        {"1000 pasted kana",
         [] {
             // Each kana takes three bytes in UTF-8, so this is 3000 bytes for 1000 characters.
             std::string s;
             for (int i = 0; i < 1000; ++i) s += "\xE3\x81\x82";
             return s;
         }(),
         true,
         [] {
             // The limit counts characters, not bytes: 40 kana are 120 bytes. Cutting at 40 bytes
             // would split the fourteenth kana.
             std::string s;
             for (int i = 0; i < 40; ++i) s += "\xE3\x81\x82";
             return s;
         }()},
        {"control characters",
         std::string("a\x01"
                     "b\tc\x7f"
                     "d\x1b",
                     9),
         true, "ab cd"},
        {"invalid UTF-8", "ok\xff\xc3", false, "ok\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"quotes", "it's \"purr\"; --", false, "it's \"purr\"; --"},
    };
    for (const Case& c : cases) {
        // The texts of earlier cases stay on the cat, so the row is found by its group further
        // down and not by its place in the list.
        engine::GameObject* part = AddText();
        ASSERT_NE(part, nullptr) << c.name;
        const int group = game::CatPartsOf(part)->catPartsGroup;
        TapPart(part);
        ASSERT_TRUE(FieldOf(part)->isFocused()) << c.name;
        // A paste arrives through the clipboard and the key shortcut, typed text through the text
        // event, so both ways into the field are covered.
        if (c.paste) {
            engine::SetClipboardText(c.typed);
            Key(engine::KeyCode(U'v'), engine::KeyMod::Ctrl);
        } else {
            Type(c.typed);
        }
        Key(engine::KeyCode::Return);
        EXPECT_EQ(FieldOf(part)->text(), c.expected) << c.name;
        EXPECT_EQ(PrefabOf(part)->textInputField->text(), c.expected) << c.name;
        const auto stored = StoredTexts();
        const auto row = std::find_if(stored.begin(), stored.end(),
                                      [&](const StoredText& t) { return t.group == group; });
        ASSERT_NE(row, stored.end()) << c.name;
        EXPECT_EQ(row->text, c.expected) << c.name;
    }
    // A stored row that holds what the field would never let in shows readable text.
    engine::GameObject* part = AddText();
    // The length is given because the zero byte would otherwise end the string after "y". Of the
    // six bytes, 02 and 00 are dropped, and fe, which can't occur in UTF-8, becomes the
    // replacement character U+FFFD.
    StoreRaw(game::CatPartsOf(part)->catPartsGroup, std::string("x\x02y\0z\xfe", 6), 0, 1, 2);
    cat().LoadCat();
    Frames(2);
    // The row just changed belongs to the text added last, which is the last part in the layer.
    const auto* c = game::CatPartsOf(TextParts().back());
    EXPECT_EQ(PrefabOf(TextParts().back())->textInputField->text(), "xyz\xEF\xBF\xBD")
        << c->catPartsGroup;
}

TEST_F(TextTest, TwoTextsKeepTheirOwnStyleAfterTheSettingsChange) {
    Open();
    engine::GameObject* first = AddText();
    // The settings change between the two calls to AddText(). Each row takes the settings of its
    // moment, so the first text must keep its own style.
    TextSettingPrefs::SetColorIndex(1);
    TextSettingPrefs::SetBold(false);
    TextSettingPrefs::SetFontSize(0);
    engine::GameObject* second = AddText();
    // Adding the second text loaded the cat again, so the first part is fetched anew.
    first = TextParts().front();
    EXPECT_EQ(PrefabOf(first)->textInputField->fontSize(), 90);
    EXPECT_TRUE(PrefabOf(first)->textInputField->bold());
    EXPECT_EQ(PrefabOf(second)->textInputField->fontSize(), 36);
    EXPECT_FALSE(PrefabOf(second)->textInputField->bold());
    EXPECT_EQ(PrefabOf(second)->textInputField->color(), CanvasCatPartsPrefab::TextColor(1));
    EXPECT_EQ(PrefabOf(second)->imageInputField->color(),
              (engine::Color{176 / 255.0f, 170 / 255.0f, 173 / 255.0f, 1}));

    // Moved apart and typed into: Latin and Korean in the first, Japanese in the second.
    auto* drag = second->GetComponent<game::Drag>();
    // Both texts are placed at the same spot. Moving the second 2.5 units down keeps a tap meant
    // for one from landing on the other.
    drag->OnSetMouseDrag(0, -2.5f);
    drag->EndMove();
    const engine::Vec3 moved = second->transform().position();
    TapPart(first);
    Type("Hello 냥이");
    Key(engine::KeyCode::Return);
    TapPart(second);
    Type("こんにちは ★");
    Shot("cat-texts-editing");
    Key(engine::KeyCode::Return);
    Shot("cat-texts");
    const auto stored = StoredTexts();
    ASSERT_EQ(stored.size(), 2u);
    // Rows come in group order, so the first text added is row 0.
    EXPECT_EQ(stored[0].text, "Hello 냥이");
    EXPECT_EQ(stored[1].text, "こんにちは ★");
    EXPECT_EQ(stored[1].color, 1);
    EXPECT_EQ(stored[1].size, 0);
    // The rows differ by exactly the move, which shows that it was stored and that the edits
    // didn't write another position.
    EXPECT_NEAR(stored[1].y - stored[0].y, -2.5f, 1e-3);
    // Opening and closing the editor leaves a moved text where it was moved to.
    EXPECT_NEAR(second->transform().position().y, moved.y, 1e-4);
}

// The player's way: add a text, tap it, type Korean through the IME and an emoji, press Enter,
// start the game again: the same text in the same place, colour and size.
TEST_F(TextTest, KoreanAndAnEmojiTypedThroughTheImeSurviveARestart) {
    Open();
    TextSettingPrefs::SetColorIndex(9);
    TextSettingPrefs::SetFontSize(1);
    engine::GameObject* part = AddText();
    ASSERT_NE(part, nullptr);
    const int group = game::CatPartsOf(part)->catPartsGroup;
    const engine::Vec3 placed = part->transform().position();
    TapPart(part);
    ASSERT_TRUE(FieldOf(part)->isFocused());
    // 고양이: each syllable is composed from its letters, then committed.
    Compose("ㄱ");
    Compose("고");
    // The label shows the composition while the field's own text is already empty: composing has
    // replaced the selected "Enter text", but nothing is committed yet.
    EXPECT_EQ(PrefabOf(part)->textInputField->text(), "고");  // shown inline, not yet typed
    EXPECT_EQ(FieldOf(part)->text(), "");
    Compose("공");
    Compose("고양");
    Type("고");
    Compose("양");
    // The ㅇ that starts the next syllable first shows behind 양; then 양 is committed and 이 is
    // composed alone.
    Compose("양ㅇ");
    Type("양");
    Compose("이");
    Type("이");
    Compose("");
    Type(" \xF0\x9F\x90\xBE");  // a paw print
    Key(engine::KeyCode::Return);
    const std::string expected = "고양이 \xF0\x9F\x90\xBE";
    EXPECT_EQ(FieldOf(part)->text(), expected);
    Shot("typed-korean");

    // From here on only values taken before the restart are compared; the group number leads to
    // the new part.
    Restart();
    engine::GameObject* again = TextPart(group);
    ASSERT_NE(again, nullptr);
    auto* p = PrefabOf(again);
    EXPECT_EQ(p->textInputField->text(), expected);
    EXPECT_EQ(p->textInputField->color(), CanvasCatPartsPrefab::TextColor(9));
    EXPECT_EQ(p->textInputField->fontSize(), 60);
    const engine::Vec3 now = again->transform().position();
    EXPECT_NEAR(now.x, placed.x, 1e-3);
    EXPECT_NEAR(now.y, placed.y, 1e-3);
}

}  // namespace
}  // namespace text_test
