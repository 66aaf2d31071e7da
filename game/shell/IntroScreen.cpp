/*
 * Builds the intro scene in one pass: camera, managers, canvas, backdrop, title art, tap hint and
 * two corner buttons. Register hands Build to the world under the scene's name. IntroCanvas is the
 * controller: it is added once the title and the hint exist, gets references to both, and receives
 * the taps of the corner buttons. Positions are fixed in code, and the backdrop is drawn pixel by
 * pixel and kept for later builds of the scene.
 */
#include "game/shell/IntroScreen.h"

#include "engine/render/AssetCache.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/popup/PopupViews.h"
#include "game/popup/PushButton.h"
#include "game/shell/GameManager.h"
#include "game/shell/IntroCanvas.h"
#include "game/shell/SoundManager.h"
#include "game/ui/FPSCheck.h"
#include "game/ui/SafeArea.h"
#include "platform/Services.h"

namespace game {

namespace {

// A soft vertical wash from blush pink to cream, with faint paw prints scattered over it.
std::shared_ptr<const engine::PixelImage> Backdrop() {
    // The finished picture is kept for the life of the process, so a second build of the scene
    // reuses it. It is stored only after the wash and the paws are drawn, and is const because
    // callers share the same pixels.
    static std::shared_ptr<const engine::PixelImage> cached;
    if (cached) return cached;
    auto img = std::make_shared<engine::PixelImage>();
    img->width = 270;
    img->height = 480;
    img->rgba.resize(static_cast<size_t>(img->width) * img->height * 4);
    for (int y = 0; y < img->height; ++y) {
        // t runs from 0 in the first row to 1 in the last; dividing by height - 1 lets the last
        // row reach the end colour exactly. At y = 240, t is about 0.501, which gives green 229
        // and blue 227.
        const float t = static_cast<float>(y) / (img->height - 1);
        const auto r = static_cast<std::uint8_t>(255);
        const auto g = static_cast<std::uint8_t>(214 + (244 - 214) * t);
        const auto b = static_cast<std::uint8_t>(222 + (232 - 222) * t);
        for (int x = 0; x < img->width; ++x) {
            img->Set(x, y,
                     (std::uint32_t(r) << 24) | (std::uint32_t(g) << 16) | (std::uint32_t(b) << 8) |
                         0xff);
        }
    }
    // Each spot is x, y and paw size in backdrop pixels. The loops below do not clip, so a spot
    // must leave room for its whole paw inside 270 by 480.
    const int spots[][3] = {{30, 40, 36},  {210, 90, 30},  {60, 200, 26}, {230, 260, 34},
                            {40, 380, 30}, {190, 420, 28}, {130, 330, 22}};
    for (const auto& s : spots) {
        auto paw = PopupArt::Paw(s[2], {255, 255, 255, 255});
        for (int y = 0; y < paw->height; ++y) {
            for (int x = 0; x < paw->width; ++x) {
                const std::uint32_t p = paw->At(x, y);
                const int a = static_cast<int>(p & 0xff);
                if (a == 0) continue;
                const std::uint32_t under = img->At(s[0] + x, s[1] + y);
                // Moves one channel towards white by the paw's alpha, at most 45 percent of the
                // way: green 214 under an opaque paw pixel becomes 214 + 41 * 0.45, cut to 232.
                // The low byte is alpha, so it is written as 0xff and the backdrop stays opaque.
                auto mix = [&](int shift) {
                    const int u = static_cast<int>((under >> shift) & 0xff);
                    return static_cast<std::uint32_t>(u + (255 - u) * a * 0.45f / 255);
                };
                img->Set(s[0] + x, s[1] + y,
                         (mix(24) << 24) | (mix(16) << 16) | (mix(8) << 8) | 0xff);
            }
        }
    }
    cached = img;
    return cached;
}

PushButton* CornerButton(engine::GameObject* parent, const std::string& name,
                         const std::string& key, engine::Vec2 anchor, engine::Vec2 pos) {
    // The button is made without a caption and gets its own label below, so that the caption comes
    // from a text key.
    auto* b = kit::MakeButton(parent, name, kit::ButtonStyle::Light, "", false);
    kit::Place(&b->gameObject(), anchor, pos, {360, 130});
    auto* label = kit::KeyLabel(&b->gameObject(), "Label", key, 46, kit::colors::Ink, true);
    kit::Fill(&label->gameObject(), 28, 28, 6, 16);
    kit::FitOneLine(label, 46);
    return b;
}

}  // namespace

void IntroScreen::Register() {
    engine::World::RegisterScene(std::string(SCENE), Build);
}

void IntroScreen::Build(engine::World& world) {
    engine::GameObject* cam = world.Create("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(9.6f);
    camera->SetBackgroundColor({1.0f, 0.88f, 0.90f, 1});

    world.Create("GameManager")->AddComponent<GameManager>();
    world.Create("SoundManager")->AddComponent<SoundManager>();

    engine::GameObject* root = world.Create("IntroCanvas");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    root->AddComponent<IntroScene>();

    engine::GameObject* bg = kit::Node(root, "Background");
    kit::Fill(bg);
    auto* bgImage = bg->AddComponent<engine::Image>();
    bgImage->SetPicture(Backdrop());
    bgImage->SetRaycastTarget(false);  // a tap on the backdrop skips the opening

    engine::GameObject* safe = kit::Node(root, "SafeArea");
    kit::Fill(safe);
    safe->AddComponent<SafeArea>();

    engine::GameObject* title = kit::Node(safe, "Title");
    kit::Place(title, {0.5f, 0.5f}, {0, 220}, {900, 900});
    engine::GameObject* badge = kit::Node(title, "Badge");
    kit::Place(badge, {0.5f, 0.5f}, {0, 170}, {520, 520});
    auto* badgeImage = badge->AddComponent<engine::Image>();
    badgeImage->SetPicture(PopupArt::Circle(520, {255, 255, 255, 255}, {255, 170, 186, 255}, 14));
    badgeImage->SetRaycastTarget(false);
    // Our cat greets the player (a paw stands in if the picture is missing).
    engine::GameObject* face = kit::Node(badge, "Cat");
    kit::Place(face, {0.5f, 0.5f}, {0, 0}, {420, 420});
    auto* faceImage = face->AddComponent<engine::Image>();
    // With no current cache an empty sprite is passed on, so the paw stands in just as for a
    // missing picture.
    engine::AssetCache* cache = engine::AssetCache::Current();
    kit::SetPictureOrPlaceholder(faceImage,
                                 cache ? cache->LoadSprite("UI/title_cat") : engine::Sprite{});
    faceImage->SetPreserveAspect(true);
    faceImage->SetRaycastTarget(false);
    auto* name = kit::KeyLabel(title, "Name", "UI.Title", 150, {0.93f, 0.38f, 0.50f, 1}, true);
    kit::Place(&name->gameObject(), {0.5f, 0.5f}, {0, -210}, {880, 190});
    kit::FitOneLine(name, 150);
    auto* sub = kit::KeyLabel(title, "Subtitle", "UI.Subtitle", 60, kit::colors::SoftInk, true);
    kit::Place(&sub->gameObject(), {0.5f, 0.5f}, {0, -330}, {880, 90});
    kit::FitOneLine(sub, 60);

    auto* hint = kit::KeyLabel(safe, "TapHint", "UI.TapToSkip", 48, kit::colors::SoftInk);
    kit::Place(&hint->gameObject(), {0.5f, 0}, {0, 420}, {900, 80});
    kit::FitOneLine(hint, 48);

    auto* more = CornerButton(safe, "MoreGamesButton", "UI.MoreGames", {0, 0}, {240, 150});
    auto* exit = CornerButton(safe, "ExitButton", "UI.Exit", {1, 0}, {-240, 150});

    auto* intro = root->AddComponent<IntroCanvas>();
    intro->goOpening = title;
    intro->goTapHint = &hint->gameObject();
    // The listeners hold a weak handle, so a tap that comes after the controller is gone does
    // nothing.
    engine::Weak<IntroCanvas> self(intro);
    more->AddListener([self] {
        if (auto* i = self.Get()) i->ShowMoreGameView();
    });
    exit->AddListener([self] {
        if (auto* i = self.Get()) i->ShowAlertViewExit();
    });

    if (platform::Services::Get().Options().showFps) FPSCheck::AttachOverlay();
}

}  // namespace game
