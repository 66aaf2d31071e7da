/*
 * Builds the gallery popup and moves its pages sideways. The popup's root holds a pager which,
 * when it starts, reads the held gifts and lays out one page per gift, a canvas width apart. A
 * drag shifts the whole pager; the release picks a page and a routine glides there. Anchored
 * positions and widthPage are in canvas units, while panelLocation, originX_, lastX and
 * resizeWidthPage are in world units. panelLocation is where the current page rests, so it stays
 * fixed during a drag.
 */
#include "game/popup/SecretGalleryViewController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/render/AssetCache.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/catalog/DBManager.h"
#include "game/popup/PopupViews.h"
#include "game/popup/PushButton.h"
#include "game/popup/SecretViews.h"
#include "game/ui/UIInfo.h"

namespace game {

namespace {

constexpr float kPageWidth = 760, kPageHeight = 1000;

engine::GameObject* BuildPage(engine::GameObject* pager) {
    engine::GameObject* page = kit::Node(pager, "Page");
    auto& rt = kit::Rect(page);
    // Anchor and pivot both sit on the left edge, so a page's anchored x is the distance between
    // the pager's left edge and its own. BuildPages and Relayout count on this.
    rt.SetAnchors({0, 0.5f}, {0, 0.5f});
    rt.SetPivot({0, 0.5f});
    rt.SetSizeDelta({kPageWidth, kPageHeight});
    kit::PanelImage(page, kit::CardLook());
    engine::GameObject* picture = kit::Node(page, "Image");
    kit::Fill(picture, 50, 50, 50, 50);
    auto* content = page->AddComponent<SecretGalleryContent>();
    content->image = picture->AddComponent<engine::Image>();
    content->image->SetPreserveAspect(true);
    content->image->SetRaycastTarget(false);
    return page;
}

engine::GameObject* Arrow(engine::GameObject* parent, const char* name, const char* glyph,
                          float x) {
    engine::GameObject* go = kit::Node(parent, name);
    kit::Place(go, {x < 0 ? 0.0f : 1.0f, 0.5f}, {x, 0}, {110, 110});
    auto* img = go->AddComponent<engine::Image>();
    img->SetPicture(PopupArt::Circle(110, {255, 255, 255, 230}, {246, 196, 160, 255}, 4));
    // The circle takes no pointer hits and has no listener: the arrows show that there are more
    // pages, and paging is done by swiping.
    img->SetRaycastTarget(false);
    auto* t = kit::Label(go, "Glyph", glyph, 60, kit::colors::Ink, true);
    kit::Fill(&t->gameObject(), 0, 0, 0, 8);
    return go;
}

engine::GameObject* Build(engine::World&, engine::GameObject* parent) {
    engine::GameObject* root = kit::PopupRoot(parent, "SecretGalleryView", true);
    root->AddComponent<SecretGalleryViewController>();
    root->AddComponent<SecretGalleryViewContent>();

    auto* title = kit::KeyLabel(root, "Title", "UI.MyBox", 64, kit::colors::White, true);
    kit::Place(&title->gameObject(), {0.5f, 1}, {0, -200}, {800, 100});
    kit::FitOneLine(title, 64);

    // The arrows hang on the root and not on the pager, so they stay in place while the pages
    // slide.
    engine::GameObject* pager = kit::Node(root, "Pager");
    kit::Fill(pager);
    auto* sp = pager->AddComponent<SwipePager>();
    sp->prefab = BuildPage;
    sp->goLeftArrow = Arrow(root, "LeftArrow", "<", 80);
    sp->goRightArrow = Arrow(root, "RightArrow", ">", -80);

    auto* close =
        kit::MakeButton(root, "CloseButton", kit::ButtonStyle::Primary, "UI.Close", true, 48);
    kit::Place(&close->gameObject(), {0.5f, 0}, {0, 220}, {440, 140});
    // The listener holds a weak handle, so a click that comes after the popup is gone does
    // nothing.
    engine::Weak<engine::GameObject> self(root);
    close->AddListener([self] {
        if (auto* go = self.Get()) go->GetComponent<SecretGalleryViewController>()->Dismiss();
    });
    return root;
}

}  // namespace

void SecretGalleryViewController::RegisterPrefab() {
    if (!engine::World::HasPrefab(PREFAB)) engine::World::RegisterPrefab(PREFAB, Build);
}

SecretGalleryViewController* SecretGalleryViewController::Show(engine::GameObject* parent) {
    return ShowPopup<SecretGalleryViewController>(PREFAB, parent, RegisterPrefab);
}

void SecretGalleryViewController::Dismiss() {
    engine::GameObject::Destroy(&gameObject());
}

// Needs `secret` and `image` to be set already. Without a current asset cache an empty sprite is
// passed on.
void SecretGalleryContent::InitUI() {
    engine::AssetCache* cache = engine::AssetCache::Current();
    kit::SetPictureOrPlaceholder(
        image, cache ? cache->LoadSprite(SecretGiftPicturePath(secret.season, secret.level))
                     : engine::Sprite{});
}

void SwipePager::Start() {
    // Pages already built by a direct BuildPages call are kept; the held gifts are not added to
    // them.
    if (built_) return;
    std::vector<Secret> secrets;
    if (dbManager) {
        secrets = dbManager->GetListUserSecret();
    } else {
        DBManager db;
        secrets = db.GetListUserSecret();
    }
    BuildPages(secrets);
}

// Adds pages without removing earlier ones, so it is meant to run once per pager, and before the
// pager has moved: its present position is recorded as the rest position of the first page.
void SwipePager::BuildPages(const std::vector<Secret>& secrets) {
    built_ = true;
    panelLocation = transform().position();
    originX_ = panelLocation.x;
    if (const auto* rt = gameObject().rectTransform()) originAnchoredX_ = rt->anchoredPosition().x;
    // A page is the canvas width: in canvas units here, in world units (screen pixels) below, so
    // pages line up with the screen on every screen size.
    widthPage = static_cast<int>(UIInfo::canvasWidth);
    // With a canvas width of 1080 and a scale of 0.5, a page is 540 world units wide.
    resizeWidthPage = UIInfo::canvasResizeScaleX * static_cast<float>(widthPage);
    count = static_cast<int>(secrets.size());
    position = 0;
    if (goLeftArrow) goLeftArrow->SetActive(false);
    if (goRightArrow) goRightArrow->SetActive(count > 1);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* page = prefab ? prefab(&gameObject()) : nullptr;
        if (!page) continue;
        auto* content = page->GetComponent<SecretGalleryContent>();
        // The page loads its picture from this gift in InitUI, so the gift must be in place before
        // that runs.
        if (content) content->secret = secrets[static_cast<size_t>(i)];
        if (!rtPrefab) rtPrefab = page->rectTransform();
        const float templateWidth = page->rectTransform()->sizeDelta().x;
        // Centres the page in its slot. On a canvas 1080 wide a 760 page gets o = 160, so the
        // third page (i = 2) lies at 160 + 2160 = 2320.
        const int o = static_cast<int>((UIInfo::canvasWidth - templateWidth) * 0.5f);
        page->rectTransform()->SetAnchoredPosition({static_cast<float>(o + i * widthPage), 0});
        if (i == count - 1) {
            // The world distance from the first page to the last: three pages of 1080 at scale 0.5
            // give 1080. With no gifts it stays 0.
            lastX = UIInfo::canvasResizeScaleX * static_cast<float>(i * widthPage);
        }
    }
}

void SwipePager::Relayout() {
    if (!built_) return;
    // A running glide aims at a position worked out from the old width, so it has to stop first.
    StopRoutine(settling_);
    widthPage = static_cast<int>(UIInfo::canvasWidth);
    resizeWidthPage = UIInfo::canvasResizeScaleX * static_cast<float>(widthPage);
    int i = 0;
    for (engine::GameObject* page : gameObject().children()) {
        auto* rt = page->rectTransform();
        // Children that are not pages take up no slot.
        if (!rt || !page->GetComponent<SecretGalleryContent>()) continue;
        const int o = static_cast<int>((UIInfo::canvasWidth - rt->sizeDelta().x) * 0.5f);
        rt->SetAnchoredPosition({static_cast<float>(o + i * widthPage), rt->anchoredPosition().y});
        ++i;
    }
    // The max keeps an empty gallery at 0 instead of minus one page.
    lastX = UIInfo::canvasResizeScaleX * static_cast<float>(std::max(0, count - 1) * widthPage);
    if (auto* rt = gameObject().rectTransform()) {
        const engine::Vec2 a = rt->anchoredPosition();
        rt->SetAnchoredPosition({originAnchoredX_ - static_cast<float>(position * widthPage), a.y});
    }
    // Read after the pager has moved. Adding back the pages already passed gives the first page's
    // rest position: at x = -540 on position 2 with 540 per page, originX_ is 540.
    panelLocation = transform().position();
    originX_ = panelLocation.x + static_cast<float>(position) * resizeWidthPage;
}

void SwipePager::OnUiBeginDrag(const engine::UiPointerEvent&) {
    // Otherwise the glide and the drag would both set the pager's x.
    StopRoutine(settling_);
}

float SwipePager::WorldX() const {
    return transform().position().x;
}

// Turns a world distance into an anchored one by dividing by the parent's scale: 54 world units at
// scale 0.5 are 108 canvas units. At scale 0 the pager stays where it is, since the division has
// no result.
void SwipePager::SetWorldX(float x) {
    engine::RectTransform* rt = gameObject().rectTransform();
    const float dx = x - WorldX();
    if (!rt) {
        engine::Vec3 p = transform().position();
        transform().SetPosition({x, p.y, p.z});
        return;
    }
    const engine::Transform* parent = transform().parent();
    const float scale = parent ? parent->lossyScale().x : 1.0f;
    if (scale == 0) return;
    engine::Vec2 a = rt->anchoredPosition();
    rt->SetAnchoredPosition({a.x + dx / scale, a.y});
}

void SwipePager::OnUiDrag(const engine::UiPointerEvent& e) {
    // Measured from the rest position and the press point, not from the last event, so small steps
    // add up no error. A press at 300 now at 250 puts the pager 50 left of panelLocation.
    SetWorldX(panelLocation.x - (e.pressScreen.x - e.screen.x));
}

void SwipePager::OnUiEndDrag(const engine::UiPointerEvent& e) {
    EndSwipe(e.pressScreen.x, e.screen.x);
}

// d is the swipe as a share of a page, positive when the pointer moved left, towards the next
// page. With 540 per page and a threshold of 0.2, moving from 500 to 380 (0.22) turns the page,
// and from 500 to 420 (0.15) glides back. A width of 0, as before the pages are built, ends it
// before the division.
void SwipePager::EndSwipe(float pressX, float currentX) {
    if (resizeWidthPage <= 0) return;
    const float d = (pressX - currentX) / resizeWidthPage;
    engine::Vec3 target = panelLocation;
    if (std::fabs(d) >= percentThreshhold) {
        // Limits are measured from where the first page rests.
        const float first = originX_, last = originX_ - lastX;
        if (d > 0) {
            target.x = panelLocation.x - resizeWidthPage;
            // Reaching or passing the last page pins both target and position to it, so a swipe
            // beyond the end glides back.
            if (target.x <= last) {
                target.x = last;
                position = count - 1;
            } else {
                position += 1;
            }
        } else {
            target.x = panelLocation.x + resizeWidthPage;
            if (target.x >= first) {
                target.x = first;
                position = 0;
            } else {
                position -= 1;
            }
        }
        position = std::clamp(position, 0, std::max(0, count - 1));
    }
    StopRoutine(settling_);
    settling_ = StartRoutine(Settle(transform().position(), target, easing));
    // Set at once, not when the glide ends, so that a swipe made during the glide counts from the
    // new page.
    panelLocation = target;
    UpdateArrows();
}

void SwipePager::UpdateArrows() {
    // Handled apart because with no pages count - 1 is -1, and the test below would show the right
    // arrow.
    if (count < 2) {
        if (goLeftArrow) goLeftArrow->SetActive(false);
        if (goRightArrow) goRightArrow->SetActive(false);
        return;
    }
    if (goLeftArrow) goLeftArrow->SetActive(position != 0);
    if (goRightArrow) goRightArrow->SetActive(position != count - 1);
}

// Eases in and out: a quarter of the time covers about 0.16 of the way. t grows before it is used
// and is clamped, so the last pass lands exactly on `to`. A duration of 0 jumps there in one pass.
engine::Routine SwipePager::Settle(engine::Vec3 from, engine::Vec3 to, float seconds) {
    float t = 0;
    while (t <= 1) {
        t += seconds > 0 ? engine::Time::deltaTime() / seconds : 2;
        const float u = std::clamp(t, 0.0f, 1.0f);
        const float s = u * u * (3 - 2 * u);
        SetWorldX(from.x + (to.x - from.x) * s);
        co_await engine::WaitForNextFrame();
    }
}

}  // namespace game
