// Every label of the shell's views fits its box in every language of the game.
#include "ShellFixture.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/popup/AlertViewController.h"
#include "game/popup/ConsentViewController.h"
#include "game/popup/MoreGameViewController.h"
#include "game/popup/OverlayViewController.h"
#include "game/popup/SecretViews.h"
#include "game/shell/IntroScreen.h"
#include "game/shell/SettingViewController.h"

using namespace game;

// Opens the views once per language under the intro canvas, then compares the preferred size of
// each label with the size of its own RectTransform. Labels already on the canvas are measured in
// the same pass.
TEST_F(ShellTest, EveryLabelFitsInEveryLanguage) {
    IntroScreen::Register();
    engine->world().LoadScene("IntroScene");
    engine->world().ApplyPendingScene();
    Frames(2);
    engine::GameObject* root = Find("IntroCanvas");
    ASSERT_TRUE(root);
    auto& loc = engine::Localization::Instance();
    for (const std::string& language : loc.Languages()) {
        SCOPED_TRACE(language);
        // The language is switched before a view is shown, because the titles and questions passed
        // in below are fetched by loc.Get at that moment.
        loc.SetLanguage(language);
        AlertViewOptions question;
        question.cancelButtonTitle = loc.Get("Texts.Cancel");
        question.okButtonTitle = loc.Get("Texts.Ok");
        AlertViewController::Show(root, loc.Get("Texts.ReallyAppClose"), question);
        AlertViewController::Show(root, loc.Get("Texts.GetItemWatchAds"), question);
        auto* settings = SettingViewController::Show(root);
        settings->OpenLanguageList();
        ConsentViewController::Show(root, [](bool) {});
        MoreGameViewController::Show(root);
        OverlayViewController::Show(root);
        NoticeViewController::Show(root, {});
        GetSecretViewController::Show(root, loc.Get("Texts.EmptyMyBox"));
        Frames(40);
        if (language == "Russian") Shot("views_ru");
        int checked = 0;
        for (engine::Text* t : root->GetComponentsInChildren<engine::Text>()) {
            auto* rt = t->gameObject().rectTransform();
            // Empty labels are skipped before the count, so checked holds only labels that were
            // really measured.
            if (!rt || t->text().empty()) continue;
            ++checked;
            const engine::Vec2 box = rt->size();
            // A wrapping label breaks its lines at the box width and can only spill downwards, so
            // its height is tested; a label on one line is tested by width. One unit of slack is
            // allowed: a box 200 wide accepts 201 but not 201.5.
            if (t->wrap()) {
                EXPECT_LE(t->PreferredHeight(), box.y + 1)
                    << t->gameObject().Path() << ": " << t->text();
            } else {
                EXPECT_LE(t->PreferredWidth(), box.x + 1)
                    << t->gameObject().Path() << ": " << t->text();
            }
        }
        // Without this floor the test would pass with nothing measured, for example if the views
        // had not opened.
        EXPECT_GT(checked, 20);
        for (engine::GameObject* child : root->children()) {
            if (child->name() != "Background" && child->name() != "SafeArea") {
                engine::GameObject::Destroy(child);
            }
        }
        Frames(1);
    }
}
