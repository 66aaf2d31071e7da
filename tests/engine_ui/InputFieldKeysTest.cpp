// The desktop keyboard in a text field: Shift with the arrows selects, Ctrl (Cmd) with A, C, X
// and V works on the selection and the clipboard, a paste keeps the character limit, and the
// IME's composition owns the editing keys while it lasts.
#include <string>

#include "UiFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace {

using engine::KeyCode;
using engine::KeyMod;

class FieldKeysTest : public uitest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Image* box = Panel("Name", nullptr, {0, 300}, {800, 140});
        field = box->gameObject().AddComponent<engine::InputField>();
        auto* label = Rect("Text", &box->gameObject(), {0, 0}, {760, 120});
        auto* text = label->AddComponent<engine::Text>();
        text->SetFontSize(56);
        field->SetTextComponent(text);
        Step();
        field->ActivateInputField();
        Step();
    }
    void Key(KeyCode k, KeyMod m = KeyMod::None) {
        eng->input().InjectKey(k, true, m);
        eng->input().InjectKey(k, false, m);
        Step();
    }
    void Type(const std::string& s) {
        eng->input().InjectText(s);
        Step();
    }
    engine::InputField* field = nullptr;
};

TEST_F(FieldKeysTest, ShiftWithTheArrowsSelectsAndTypingReplacesTheSelection) {
    Type("kitten");
    Key(KeyCode::Left, KeyMod::Shift);
    Key(KeyCode::Left, KeyMod::Shift);
    EXPECT_EQ(field->selectionStart(), 4u);
    EXPECT_EQ(field->selectionEnd(), 6u);
    Key(KeyCode::Right, KeyMod::Shift);  // the moving end comes back one
    EXPECT_EQ(field->selectionStart(), 5u);
    Type("y");
    EXPECT_EQ(field->text(), "kittey");
    Key(KeyCode::Home, KeyMod::Shift);
    EXPECT_EQ(field->selectionStart(), 0u);
    EXPECT_EQ(field->selectionEnd(), 6u);
    Key(KeyCode::Left);  // without Shift the caret goes to the selection's start
    EXPECT_EQ(field->caretPosition(), 0u);
    EXPECT_EQ(field->selectionStart(), field->selectionEnd());
    Key(KeyCode::End, KeyMod::Shift);
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "");
}

TEST_F(FieldKeysTest, CopyCutAndPasteGoThroughTheClipboardWithinTheLimit) {
    field->SetCharacterLimit(8);
    Type("meow");
    Key(KeyCode(U'a'), KeyMod::Ctrl);
    Key(KeyCode(U'c'), KeyMod::Ctrl);
    EXPECT_EQ(engine::ClipboardText(), "meow");
    Key(KeyCode(U'x'), KeyMod::Ctrl);
    EXPECT_EQ(field->text(), "");
    Key(KeyCode(U'v'), KeyMod::Ctrl);
    Key(KeyCode(U'v'), KeyMod::Ctrl);
    EXPECT_EQ(field->text(), "meowmeow");
    Key(KeyCode(U'v'), KeyMod::Ctrl);  // full: nothing more goes in
    EXPECT_EQ(field->text(), "meowmeow");
    // A paste is cut between characters, never inside one.
    Key(KeyCode(U'a'), KeyMod::Ctrl);
    Key(KeyCode::Backspace);
    Type("ab");
    engine::SetClipboardText("고양이가좋아요정말");
    Key(KeyCode(U'v'), KeyMod::Ctrl);
    EXPECT_EQ(field->text(), "ab고양이가좋아");
    // Without Ctrl the letter is only a key; the text comes as text.
    Key(KeyCode(U'v'));
    EXPECT_EQ(field->text(), "ab고양이가좋아");
}

TEST_F(FieldKeysTest, TheCompositionOwnsTheEditingKeysUntilItEnds) {
    Type("ab");
    eng->input().InjectComposition("ㄱ");
    Step();
    Key(KeyCode::Backspace);
    Key(KeyCode::Left);
    Key(KeyCode::Return);
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(field->caretPosition(), 2u);
    eng->input().InjectComposition("");
    Step();
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "a");
}

TEST_F(FieldKeysTest, TheScreenRectangleIsTheWholeField) {
    // 1080 x 1920 output, one canvas unit a pixel: the field's centre is 300 above the middle.
    const engine::RectF r = field->ScreenRect();
    EXPECT_NEAR(r.x, 140, 0.5);
    EXPECT_NEAR(r.y, 960 - 300 - 70, 0.5);
    EXPECT_NEAR(r.w, 800, 0.5);
    EXPECT_NEAR(r.h, 140, 0.5);
}

}  // namespace
