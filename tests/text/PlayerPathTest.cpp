// The player's way to a text, with the screen's own controls: the Text kind, its add-text and
// text-setting cells, a tap on the new text, typing through the IME, Enter, a new start.
#include <string>

#include "TextFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/cat/CanvasCatPartsPrefab.h"
#include "game/cat/CatPartsComponent.h"

namespace text_test {
namespace {

// Tap and drag commands name their target by its path in the scene. Text parts sit in the cat's
// layer 00, so the part's own name completes the path.
std::string PathOf(engine::GameObject* part) {
    return "Cat/Layer:00/" + part->name();
}

TEST_F(TextTest, APlayerAddsATextTypesKoreanAndAnEmojiAndFindsItAfterARestart) {
    Open();
    Tap("Kind:22");
    Frames(5);
    // The text-setting cell first: a blue, medium text; the add-text cell shows the blue at once.
    Tap("EtcItem:TextSetting");
    // Waits until the popup has finished opening, so the next taps find its buttons in their final
    // place.
    Frames(30);
    Tap("ButtonTextColor:9");
    Tap("ButtonTextSizeM");
    auto* cell = engine->world().Find("EtcItem:AddText")->GetComponent<engine::Image>();
    // Picture numbers start at one while colour indexes start at zero, so index 9 shows as 010.
    EXPECT_EQ(cell->sprite().Name(), "UI/item_txt02_010_n");
    Tap("TextSettingView/Panel/CloseButton");
    Frames(2);

    Tap("EtcItem:AddText");
    Frames(3);
    ASSERT_EQ(TextParts().size(), 1u);
    engine::GameObject* part = TextParts().front();
    // Restart() destroys the engine, so what is compared afterwards is kept as plain values; the
    // group number finds the same text again.
    const int group = game::CatPartsOf(part)->catPartsGroup;
    const engine::Vec3 placed = part->transform().position();
    Tap(PathOf(part));
    Frames(2);
    ASSERT_TRUE(FieldOf(part)->isFocused());

    Compose("ㄱ");
    Compose("고");
    // The IME first takes the ㅇ as the end of 고 (공). The next vowel turns it into the start of a
    // new syllable (고양), and only then is 고 committed.
    Compose("공");
    Compose("고양");
    Type("고");
    Compose("양");
    Type("양");
    Compose("이");
    Type("이");
    // An empty composition ends the IME's preview before the emoji arrives as plain text.
    Compose("");
    Type(" \xF0\x9F\x90\xBE");
    Key(engine::KeyCode::Return);
    const std::string expected = "고양이 \xF0\x9F\x90\xBE";
    EXPECT_EQ(FieldOf(part)->text(), expected);
    Shot("player-path-typed");

    Restart();
    engine::GameObject* again = TextPart(group);
    ASSERT_NE(again, nullptr);
    auto* p = PrefabOf(again);
    EXPECT_EQ(p->textInputField->text(), expected);
    EXPECT_EQ(p->textInputField->color(), game::CanvasCatPartsPrefab::TextColor(9));
    // Size M is stored as code 1, which draws at 60.
    EXPECT_EQ(p->textInputField->fontSize(), 60);
    EXPECT_NEAR(again->transform().position().x, placed.x, 1e-3);
    EXPECT_NEAR(again->transform().position().y, placed.y, 1e-3);
}

TEST_F(TextTest, ADraggedTextMovesAndATapAfterwardsStillOpensIt) {
    Open();
    Tap("Kind:22");
    Frames(5);
    Tap("EtcItem:AddText");
    Frames(3);
    engine::GameObject* part = TextParts().front();
    const engine::Vec3 before = part->transform().position();
    std::string error;
    // The drag counts pixels downwards while world y grows upwards, so a drag of +200 must leave
    // the part with a smaller y.
    ASSERT_TRUE(driver->RunLine("drag " + PathOf(part) + " 0 200", &error)) << error;
    Frames(2);
    EXPECT_FALSE(FieldOf(part)->isFocused());
    EXPECT_LT(part->transform().position().y, before.y - 1);
    const engine::Vec3 moved = part->transform().position();
    Tap(PathOf(part));
    Frames(2);
    ASSERT_TRUE(FieldOf(part)->isFocused());
    // Neither the tap nor the opened editor may shift the part from where the drag left it.
    EXPECT_NEAR(part->transform().position().y, moved.y, 1e-3);
    Type("Moved");
    Key(engine::KeyCode::Return);
    const auto stored = StoredTexts();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].text, "Moved");
    Restart();
    EXPECT_NEAR(TextParts().front()->transform().position().y, moved.y, 1e-3);
}

}  // namespace
}  // namespace text_test
