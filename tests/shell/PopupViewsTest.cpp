// The smaller popups: the secret gallery's pager, the progress cover, the notice and the flash.
#include "ShellFixture.h"
#include "engine/core/Preferences.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/popup/FlashOverlay.h"
#include "game/popup/MoreGameViewController.h"
#include "game/popup/OverlayViewController.h"
#include "game/popup/SecretGalleryViewController.h"
#include "game/popup/SecretViews.h"
#include "game/popup/ViewKit.h"
#include "game/ui/UIInfo.h"
#include "platform/Services.h"

using namespace game;

namespace {

// Opens each popup on a prepared canvas and works it with drags and taps, then reads back
// positions, arrows, stored preferences and opened links. UIInfo keeps the canvas size and scale
// in static state, so SetUp measures the new canvas after a frame and passes the figures on. After
// a resize the same has to be done again before the pager lays out its pages. Gallery fills the
// pager with made-up gifts, so the paging tests do not depend on the store.
class PopupViewsTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        canvas = MakeCanvas();
        Frames(1);
        auto* c = canvas->GetComponent<engine::Canvas>();
        UIInfo::SetCanvasMetrics(1080, 1920, c->size().x, c->size().y,
                                 canvas->transform().localScale().x);
    }
    // Makes the given number of secrets, numbered down from 10, and returns once the opening
    // frames are over. The pager belongs to the scene, so callers must not delete it.
    SwipePager* Gallery(int secrets) {
        SecretGalleryViewController::Show(canvas);
        auto* pager = Find("Canvas/SecretGalleryView/Pager")->GetComponent<SwipePager>();
        std::vector<Secret> list;
        for (int i = 0; i < secrets; ++i) list.push_back({10 - i, 1, 10 - i, 0});
        pager->BuildPages(list);  // before its start reads the store
        Frames(40);
        return pager;
    }
    engine::GameObject* canvas = nullptr;
};

// Reads only the object's own active flag, not its parents'; null counts as hidden.
bool Shown(engine::GameObject* go) {
    return go && go->activeSelf();
}

}  // namespace

TEST_F(PopupViewsTest, PagerWithOneGiftShowsNoArrowsAndSpringsBack) {
    SwipePager* pager = Gallery(1);
    EXPECT_FALSE(Shown(pager->goLeftArrow));
    EXPECT_FALSE(Shown(pager->goRightArrow));
    const float rest = pager->WorldX();
    // 250 of 540 pixels, about 46 % of a page, yet with a single gift there is no page to move to.
    driver->DragFromTo({400, 480}, {150, 480});  // most of a page to the left
    Seconds(1);
    EXPECT_EQ(pager->position, 0);
    EXPECT_NEAR(pager->WorldX(), rest, 0.5f);
    EXPECT_FALSE(Shown(pager->goRightArrow));
}

TEST_F(PopupViewsTest, PagerSwipesBetweenPagesAndStopsAtTheLast) {
    SwipePager* pager = Gallery(3);
    EXPECT_FALSE(Shown(pager->goLeftArrow));
    EXPECT_TRUE(Shown(pager->goRightArrow));
    // The resting place of page 0; later positions are measured from it, not from fixed
    // coordinates.
    const float rest = pager->WorldX();
    const float page = pager->resizeWidthPage;
    EXPECT_NEAR(page, 540, 0.5f);  // one screen on this 540-pixel screen
    Shot("secret_gallery_first");

    struct Step {
        float dx;  // finger movement in screen pixels
        int position;
        bool left, right;
    };
    // The steps build on each other, each starting on the page the one before left. Half a page is
    // 270 pixels, so the finger goes from 300 to 30 and stays on the screen.
    const Step steps[] = {
        {-0.1f * page, 0, false, true},   // too short: settles back
        {-0.5f * page, 1, true, true},    // next
        {-0.5f * page, 2, true, false},   // the last
        {-0.25f * page, 2, true, false},  // a quarter page on the last springs back
        {+0.5f * page, 1, true, true},    // previous
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.dx);
        driver->DragFromTo({300, 480}, {300 + s.dx, 480});
        Seconds(1);
        EXPECT_EQ(pager->position, s.position);
        // Moving to a later page shifts the pager left by one width each time: at position 2 it
        // rests 2 * 540 = 1080 to the left of its start.
        EXPECT_NEAR(pager->WorldX(), rest - s.position * page, 0.5f);
        EXPECT_EQ(Shown(pager->goLeftArrow), s.left);
        EXPECT_EQ(Shown(pager->goRightArrow), s.right);
    }
}

TEST_F(PopupViewsTest, AResizedGalleryKeepsItsPageAndPagesAScreenApart) {
    SwipePager* pager = Gallery(3);
    driver->DragFromTo({300, 480}, {30, 480});
    Seconds(1);
    ASSERT_EQ(pager->position, 1);

    // A tablet's shape: the canvas grows wider; the screen lays the gallery out again.
    driver->Resize(768, 1024);
    auto* c = canvas->GetComponent<engine::Canvas>();
    // The order matters: the canvas takes its new size, UIInfo is given the new figures, and only
    // then does the pager lay itself out again.
    c->FitScreen(768, 1024);
    UIInfo::SetCanvasMetrics(1080, 1920, c->size().x, c->size().y,
                             canvas->transform().localScale().x);
    pager->Relayout();
    Frames(2);
    // The middle of page i in screen pixels; a page without a screen rectangle gives -1, which
    // cannot pass for the expected 384, half of 768.
    auto pageCentre = [&](int i) {
        const auto r = engine->ScreenRect(*pager->gameObject().children()[i]);
        return r ? r->x + r->w / 2 : -1.0f;
    };
    EXPECT_EQ(pager->position, 1);
    EXPECT_NEAR(pageCentre(1), 384, 1);  // the same gift, in the middle of the wider screen
    EXPECT_NEAR(pager->resizeWidthPage, 768, 0.5f);
    driver->DragFromTo({400, 500}, {40, 500});
    Seconds(1);
    EXPECT_EQ(pager->position, 2);
    EXPECT_NEAR(pageCentre(2), 384, 1);
    // A drag moves one page at most, even at 490 of 768 pixels, so going from page 2 to page 0
    // takes two.
    driver->DragFromTo({250, 500}, {740, 500});
    Seconds(1);
    driver->DragFromTo({250, 500}, {740, 500});
    Seconds(1);
    EXPECT_EQ(pager->position, 0);
    EXPECT_NEAR(pageCentre(0), 384, 1);
}

TEST_F(PopupViewsTest, ProgressNoticeAndFlash) {
    auto* overlay = OverlayViewController::Show(canvas);
    overlay->SetProgress(0.4f);
    EXPECT_FLOAT_EQ(overlay->imageProgress->fillAmount(), 0.4f);
    // Progress above 1 is held at a full bar.
    overlay->SetProgress(1.7f);
    EXPECT_FLOAT_EQ(overlay->imageProgress->fillAmount(), 1.0f);
    Frames(30);
    Shot("overlay_progress");
    overlay->Dismiss();

    int taps = 0;
    NoticeViewController::Show(canvas, [&] { ++taps; });
    Frames(30);
    Tap("Canvas/NoticeView/Panel/DoNotShowAgainButton");
    Frames(1);
    // Tapping "do not show again" stores the mark and closes the notice.
    EXPECT_EQ(engine::Preferences::Instance().GetInt("notice_version_1"), 1);
    EXPECT_EQ(VisiblePopups(), 0);
    // Show does not look at the stored mark: the notice opens again, so whoever calls it has to
    // check the preference first.
    NoticeViewController::Show(canvas, [&] { ++taps; });
    Frames(30);
    Tap("Canvas/NoticeView/Panel/Image");
    // One tap in total: the image ran the callback, and the earlier button did not.
    EXPECT_EQ(taps, 1);

    engine::GameObject* flashGo = kit::Node(canvas, "FlashOverlay");
    kit::Fill(flashGo);
    auto* flash = flashGo->AddComponent<FlashOverlay>();
    // Hidden beforehand, to show that StartFlash activates the object by itself.
    flashGo->SetActive(false);
    flash->StartFlash(1);
    Frames(2);
    EXPECT_TRUE(flashGo->activeSelf());
    EXPECT_FLOAT_EQ(flash->image->color().a, 0.3f);
    Seconds(0.15);
    EXPECT_TRUE(flashGo->activeSelf());
    // The flash has faded out completely, but the object stays active for a while; only after the
    // further second is it inactive.
    EXPECT_FLOAT_EQ(flash->image->color().a, 0);
    Seconds(1);
    EXPECT_FALSE(flashGo->activeSelf());
}

TEST_F(PopupViewsTest, MoreGamesListsTheLastEntryFirstAndAsksBeforeOpening) {
    // Records every address it is asked to open, even when it then reports failure, so a failed
    // attempt still adds to the list.
    struct Links : platform::LinkOpener {
        bool Open(const std::string& url) override {
            opened.push_back(url);
            return works;
        }
        std::vector<std::string> opened;
        bool works = true;
    };
    auto links = std::make_unique<Links>();
    // The plain pointer is taken before ownership moves to the services, since the unique_ptr is
    // empty afterwards.
    auto* recorded = links.get();
    platform::Services::Get().SetLinks(std::move(links));
    auto* view = MoreGameViewController::Show(canvas);
    Frames(30);
    Shot("more_games");
    // With a single card the first and last entries would be the same, and the reversed order
    // could not be seen.
    ASSERT_GE(view->content->childCount(), 2u);
    auto* first = view->content->child(0)->GetComponent<MoreGameContent>();
    EXPECT_EQ(first->link, view->androidLinks.back());
    Tap("Canvas/MoreGameView/Panel/List/Content/" + view->content->child(0)->name());
    Frames(30);
    EXPECT_TRUE(recorded->opened.empty());  // asked first
    // The question is a child of the more-games view, not of the canvas, hence the longer path.
    Tap("Canvas/MoreGameView/AlertView/Panel/OkButton");
    ASSERT_EQ(recorded->opened.size(), 1u);
    EXPECT_EQ(recorded->opened[0], view->androidLinks.back());
    Frames(30);
    // The first question has to be gone, because the next one appears under the same path.
    EXPECT_FALSE(Find("Canvas/MoreGameView/AlertView"));

    // Every card names its game and says a line about it.
    const std::string card =
        "Canvas/MoreGameView/Panel/List/Content/" + view->content->child(0)->name();
    // Names and links are parallel lists: the last name belongs to the same card as the last link.
    EXPECT_EQ(Find(card + "/Name")->GetComponent<engine::Text>()->text(), view->gameNames.back());
    EXPECT_FALSE(Find(card + "/Text")->GetComponent<engine::Text>()->text().empty());
    EXPECT_TRUE(Find(card + "/Icon"));

    // No browser: the player is told instead of nothing happening.
    recorded->works = false;
    Tap(card);
    Frames(30);
    Tap("Canvas/MoreGameView/AlertView/Panel/OkButton");
    Frames(30);
    // The browser was asked a second time and refused; the alert now at this path is the failure
    // message, no longer the question.
    ASSERT_EQ(recorded->opened.size(), 2u);
    auto* told = Find("Canvas/MoreGameView/AlertView/Panel/Message");
    ASSERT_TRUE(told);
    EXPECT_EQ(told->GetComponent<engine::Text>()->text(),
              engine::Localization::Instance().Get("UI.LinkFailed"));
}
