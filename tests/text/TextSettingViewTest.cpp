// The text-setting popup as a player uses it: what it shows for the stored settings, what each
// control stores, and that a colour choice reaches the add-text cell at once.
#include "TextFixture.h"
#include "engine/core/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cat/CanvasCatPartsPrefab.h"
#include "game/catalog/TextSettingPrefs.h"
#include "game/popup/ButtonTextSettingColor.h"
#include "game/popup/PopupViews.h"
#include "game/popup/TextSettingViewController.h"

namespace text_test {
namespace {

using game::TextSettingPrefs;
using game::TextSettingViewController;

// Adds the popup to the text fixture, with a record of its colour callback. The callback writes to
// this object, which outlives the popup because TearDown() destroys the engine first.
class TextSettingViewTest : public TextTest {
  protected:
    // Needs Open() first. The picture name is asked for inside the callback, so it is right only
    // if the popup stores the colour before it calls back. The returned pointer is good until the
    // popup closes.
    TextSettingViewController* ShowPopup() {
        auto* v = TextSettingViewController::Show(engine->world().Find("MainCanvas"), [this] {
            ++colorActions;
            cellPicture = TextSettingPrefs::AddTextPicture(false);
        });
        Frames(30);  // past the opening animation
        return v;
    }
    int colorActions = 0;
    std::string cellPicture;
};

// A missing object or image gives an empty name, so a comparison fails with a readable message
// instead of a crash.
std::string SpriteName(engine::GameObject* o) {
    auto* image = o ? o->GetComponent<engine::Image>() : nullptr;
    return image ? image->sprite().Name() : "";
}

// Goes through the controls in one popup, checking the stored preference and the pictures after
// each tap, then opens a second popup to see that it starts from the stored values.
TEST_F(TextSettingViewTest, OpensOnTheStoredSettingsAndEveryControlStoresAtOnce) {
    Open();
    auto* v = ShowPopup();
    ASSERT_NE(v, nullptr);
    // No preferences: bold, large, colour 0.
    EXPECT_TRUE(v->isOnTextSettingBold);
    EXPECT_EQ(v->textSettingFontSize, 2);
    EXPECT_EQ(v->imageTextSettingBold->sprite().Name(), v->spriteCommonSwitchOn.Name());
    EXPECT_EQ(v->imageTextSettingFontSizeL->sprite().Name(),
              v->spriteTextSettingFontSizeLOn.Name());
    EXPECT_EQ(v->imageTextSettingFontSizeS->sprite().Name(),
              v->spriteTextSettingFontSizeSOff.Name());
    // Button pictures count from one, so index 0 is 001 and index 5 is 006. The chosen colour ends
    // in _p, the others in _n.
    EXPECT_EQ(SpriteName(engine->world().Find("ButtonTextColor:0")), "UI/txt_color_001_p");
    EXPECT_EQ(SpriteName(engine->world().Find("ButtonTextColor:5")), "UI/txt_color_006_n");
    Shot("text-setting-english");

    Tap("ButtonTextBold");
    // The default of -1 tells a setting that was never stored from a stored 0.
    EXPECT_EQ(engine::Preferences::Instance().GetInt("TextSettingBold", -1), 0);
    EXPECT_EQ(v->imageTextSettingBold->sprite().Name(), v->spriteCommonSwitchOff.Name());
    struct Case {
        const char* button;
        int code;
    };
    // S comes again at the end, so a step back from L is tested too. For each size the three
    // comparisons together demand that its own picture is on and the other two are off.
    for (const Case& c : {Case{"ButtonTextSizeS", 0}, Case{"ButtonTextSizeM", 1},
                          Case{"ButtonTextSizeL", 2}, Case{"ButtonTextSizeS", 0}}) {
        Tap(c.button);
        EXPECT_EQ(engine::Preferences::Instance().GetInt("TextSettingFontSize", -1), c.code);
        EXPECT_EQ(
            v->imageTextSettingFontSizeS->sprite().Name() == v->spriteTextSettingFontSizeSOn.Name(),
            c.code == 0);
        EXPECT_EQ(
            v->imageTextSettingFontSizeM->sprite().Name() == v->spriteTextSettingFontSizeMOn.Name(),
            c.code == 1);
        EXPECT_EQ(
            v->imageTextSettingFontSizeL->sprite().Name() == v->spriteTextSettingFontSizeLOn.Name(),
            c.code == 2);
    }
    // Bold and size leave the colour callback alone; only a colour tap may raise this count.
    EXPECT_EQ(colorActions, 0);

    // A colour: stored, all twelve redrawn, and the add-text cell hears of it at once.
    Tap("ButtonTextColor:7");
    // The cell's picture follows the same count from one: index 7 gives 008.
    EXPECT_EQ(engine::Preferences::Instance().GetInt("TextSettingColorIndex", -1), 7);
    EXPECT_EQ(colorActions, 1);
    EXPECT_EQ(cellPicture, "UI/item_txt02_008_n");
    EXPECT_EQ(SpriteName(engine->world().Find("ButtonTextColor:7")), "UI/txt_color_008_p");
    EXPECT_EQ(SpriteName(engine->world().Find("ButtonTextColor:0")), "UI/txt_color_001_n");
    EXPECT_EQ(v->textPreview->color(), game::CanvasCatPartsPrefab::TextColor(7));

    // Closing and opening again shows what was chosen.
    Tap("TextSettingView/Panel/CloseButton");
    Frames(1);
    EXPECT_EQ(engine->world().Find("TextSettingView"), nullptr);
    // The old controller went with the closed popup, so `v` is set to the new one. It must show S,
    // the last size tapped, and bold off.
    v = ShowPopup();
    EXPECT_FALSE(v->isOnTextSettingBold);
    EXPECT_EQ(v->textSettingFontSize, 0);
    EXPECT_EQ(SpriteName(engine->world().Find("ButtonTextColor:7")), "UI/txt_color_008_p");
}

TEST_F(TextSettingViewTest, TheBackKeyClosesItAndTextsOnTheCatKeepTheirLook) {
    Open();
    engine::GameObject* part = AddText();
    ShowPopup();
    Tap("ButtonTextColor:1");
    Tap("ButtonTextSizeM");
    // Bold starts switched on, so one tap turns it off.
    Tap("ButtonTextBold");
    std::string error;
    ASSERT_TRUE(driver->RunLine("back", &error)) << error;
    Frames(1);
    EXPECT_EQ(engine->world().Find("TextSettingView"), nullptr);
    // Choosing settings doesn't load the cat again, so `part` is still good here. It must keep
    // colour 0, size 90 and bold, the values stored when it was added.
    auto* p = PrefabOf(part);
    EXPECT_EQ(p->textInputField->color(), game::CanvasCatPartsPrefab::TextColor(0));
    EXPECT_EQ(p->textInputField->fontSize(), 90);
    EXPECT_TRUE(p->textInputField->bold());
    // The next text takes the new settings, white text on the grey field.
    auto* next = PrefabOf(AddText());
    EXPECT_EQ(next->textInputField->color(), game::CanvasCatPartsPrefab::TextColor(1));
    EXPECT_EQ(next->textInputField->fontSize(), 60);
    EXPECT_FALSE(next->textInputField->bold());
    EXPECT_EQ(next->imageInputField->color(), game::CanvasCatPartsPrefab::FieldColor(1));
}

TEST_F(TextSettingViewTest, ReadsInJapanese) {
    Open(540, 960, "Japanese");
    // Set before the popup opens, so that the picture shows a colour other than the default.
    TextSettingPrefs::SetColorIndex(3);
    ShowPopup();
    auto* title = engine->world().Find("TextSettingView/Panel/Title")->GetComponent<engine::Text>();
    EXPECT_EQ(title->text(), "文字の設定");
    Shot("text-setting-japanese");
}

}  // namespace
}  // namespace text_test
