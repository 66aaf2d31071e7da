/*
 * Builds a small playable scene without loading any asset: shapes are painted into pixel images,
 * turned into textures and sprites, and hung on a tree of objects for the camera, background and
 * cat. Registration hands the engine the builder; small components then handle dragging, nodding
 * and quitting frame by frame. The built-in script plays the same scene and finds its objects by
 * the names given while building, so the two must change together.
 */
#include "game/app/DemoScene.h"

#include <cmath>
#include <cstdint>

#include "engine/app/Engine.h"
#include "engine/core/Clock.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace game::demo {

namespace {

using engine::GameObject;
using engine::PixelImage;
using engine::Vec3;

// Packs red into the highest byte and alpha into the lowest, so (250, 178, 92) becomes 0xFAB25CFF.
// The parts are not masked: a value outside 0 to 255 would spill into its neighbours.
std::uint32_t Rgba(int r, int g, int b, int a = 255) {
    return (std::uint32_t(r) << 24) | (std::uint32_t(g) << 16) | (std::uint32_t(b) << 8) |
           std::uint32_t(a);
}

// Filled shapes with a soft one-pixel edge, drawn over what is there.
struct Canvas {
    PixelImage img;
    Canvas(int w, int h) : img(PixelImage::Filled(w, h, 0)) {}

    // Lays colour c over the pixel; its own alpha times the share of the pixel covered gives the
    // weight a. Covers above 1 are cut to 1, which the ellipse relies on for its inside.
    void Blend(int x, int y, std::uint32_t c, float cover) {
        if (cover <= 0) return;
        const std::uint32_t d = img.At(x, y);
        const float a = std::min(1.0f, cover) * float(c & 0xFF) / 255.0f;
        auto ch = [&](int s) {
            const float src = float((c >> s) & 0xFF), dst = float((d >> s) & 0xFF);
            return int(std::lround(src * a + dst * (1 - a)));
        };
        const float da = float(d & 0xFF) / 255.0f;
        const int outA = int(std::lround((a + da * (1 - a)) * 255));
        // An empty pixel takes the new colour unmixed, as mixing with its zero colour would darken
        // soft edges. Half cover of an opaque colour on an empty pixel keeps the colour and gives
        // alpha 128.
        img.Set(
            x, y,
            Rgba(da > 0 ? ch(24) : int((c >> 24) & 0xFF), da > 0 ? ch(16) : int((c >> 16) & 0xFF),
                 da > 0 ? ch(8) : int((c >> 8) & 0xFF), outA));
    }
    void Ellipse(float cx, float cy, float rx, float ry, std::uint32_t c) {
        for (int y = int(cy - ry - 1); y <= int(cy + ry + 1); ++y)
            for (int x = int(cx - rx - 1); x <= int(cx + rx + 1); ++x) {
                const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
                const float d = std::sqrt(dx * dx + dy * dy);
                // d is 1 on the rim, so this is roughly the distance inside it in pixels, plus a
                // half. For the ball's radius of 56, a pixel centre 55.5 from the middle gets 1,
                // one at 56 gets 0.5, and one at 56.5 gets 0.
                Blend(x, y, c, (1 - d) * std::min(rx, ry) + 0.5f);
            }
    }
    void Triangle(float x0, float y0, float x1, float y1, float x2, float y2, std::uint32_t c) {
        const int minX = int(std::min({x0, x1, x2})), maxX = int(std::max({x0, x1, x2})) + 1;
        const int minY = int(std::min({y0, y1, y2})), maxY = int(std::max({y0, y1, y2})) + 1;
        auto edge = [](float ax, float ay, float bx, float by, float px, float py) {
            return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
        };
        const float area = edge(x0, y0, x1, y1, x2, y2);
        for (int y = minY; y <= maxY; ++y)
            for (int x = minX; x <= maxX; ++x) {
                const float px = x + 0.5f, py = y + 0.5f;
                // Each weight is the signed area opposite one corner over the whole signed area;
                // dividing by it makes the test hold for corners given in either turning order.
                // The three corners must not lie on one line, as the area would be 0.
                const float w0 = edge(x1, y1, x2, y2, px, py) / area;
                const float w1 = edge(x2, y2, x0, y0, px, py) / area;
                const float w2 = edge(x0, y0, x1, y1, px, py) / area;
                if (w0 >= 0 && w1 >= 0 && w2 >= 0) Blend(x, y, c, 1);
            }
    }
    void Rect(int x0, int y0, int x1, int y1, std::uint32_t c) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) Blend(x, y, c, 1);
    }
};

// Needs a running engine, whose backend makes the texture; the sprite covers the whole image.
engine::Sprite MakeSprite(const PixelImage& img, std::string name, float pivotY = 0.5f) {
    auto* e = engine::Engine::Current();
    auto tex = e->backend().CreateTexture(img);
    return engine::Sprite(tex, engine::RectI{0, 0, img.width, img.height}, 0.5f, pivotY,
                          engine::Sprite::kDefaultPixelsPerUnit, std::move(name));
}

PixelImage Background(int w, int h) {
    PixelImage img = PixelImage::Filled(w, h, 0);
    for (int y = 0; y < h; ++y) {
        const float t = float(y) / float(h);
        const std::uint32_t c = Rgba(int(255 - 40 * t), int(228 - 30 * t), int(236 - 10 * t));
        for (int x = 0; x < w; ++x) img.Set(x, y, c);
    }
    // A floor.
    for (int y = h * 3 / 4; y < h; ++y)
        for (int x = 0; x < w; ++x) img.Set(x, y, Rgba(214, 236, 222));
    return img;
}

PixelImage Head() {
    Canvas c(300, 260);
    const auto fur = Rgba(250, 178, 92), dark = Rgba(70, 50, 60);
    // The ears come first so that the head's ellipse covers their lower parts.
    c.Triangle(40, 120, 70, 10, 140, 70, fur);
    c.Triangle(260, 120, 230, 10, 160, 70, fur);
    c.Triangle(62, 95, 76, 40, 118, 72, Rgba(255, 205, 210));
    c.Triangle(238, 95, 224, 40, 182, 72, Rgba(255, 205, 210));
    c.Ellipse(150, 150, 125, 100, fur);
    c.Ellipse(105, 140, 16, 22, dark);
    c.Ellipse(195, 140, 16, 22, dark);
    c.Ellipse(110, 132, 5, 6, Rgba(255, 255, 255));
    c.Ellipse(200, 132, 5, 6, Rgba(255, 255, 255));
    c.Triangle(140, 172, 160, 172, 150, 184, Rgba(240, 110, 130));
    c.Ellipse(80, 185, 18, 10, Rgba(255, 140, 150, 150));
    c.Ellipse(220, 185, 18, 10, Rgba(255, 140, 150, 150));
    return c.img;
}

PixelImage Body() {
    Canvas c(240, 260);
    const auto fur = Rgba(250, 178, 92);
    c.Ellipse(120, 140, 100, 115, fur);
    c.Ellipse(120, 165, 60, 75, Rgba(255, 236, 214));
    c.Ellipse(70, 245, 34, 16, fur);
    c.Ellipse(170, 245, 34, 16, fur);
    return c.img;
}

PixelImage Hat() {
    Canvas c(220, 170);
    // The brim is painted last, over the lower end of crown and band.
    c.Rect(55, 20, 165, 130, Rgba(90, 110, 200));
    c.Rect(55, 100, 165, 122, Rgba(250, 220, 90));
    c.Ellipse(110, 135, 105, 22, Rgba(70, 90, 180));
    return c.img;
}

PixelImage Bow() {
    Canvas c(160, 90);
    c.Triangle(80, 45, 10, 5, 10, 85, Rgba(230, 80, 120));
    c.Triangle(80, 45, 150, 5, 150, 85, Rgba(230, 80, 120));
    c.Ellipse(80, 45, 18, 18, Rgba(250, 130, 160));
    return c.img;
}

PixelImage Ball() {
    Canvas c(120, 120);
    c.Ellipse(60, 60, 56, 56, Rgba(120, 200, 170));
    c.Ellipse(45, 42, 14, 10, Rgba(220, 250, 240, 200));
    return c.img;
}

// Follows the pointer while pressed, like a finger dragging a sticker.
class DemoDrag : public engine::Component {
  protected:
    void OnPointerDown(const engine::PointerEvent& e) override {
        const Vec3 w = engine::Camera::main()->ScreenToWorldPoint(e.screen);
        const Vec3 p = transform().position();
        // The offset from pointer to part is kept, so the part does not jump to the finger:
        // pressed at x 2.9, a part at 2.6 keeps -0.3, and moving to 1.0 puts it at 0.7.
        grab_ = {p.x - w.x, p.y - w.y, 0};
    }
    void OnPointerHeld(const engine::PointerEvent& e) override {
        const Vec3 w = engine::Camera::main()->ScreenToWorldPoint(e.screen);
        const Vec3 p = transform().position();
        transform().SetPosition({w.x + grab_.x, w.y + grab_.y, p.z});
    }

  private:
    Vec3 grab_{};
};

// Swings about a point below it, and takes its followers along.
class Nod : public engine::Component {
  public:
    std::vector<GameObject*> followers;

  protected:
    void Start() override { pivot_ = transform().position() - Vec3{0, 0.8f, 0}; }
    void Update() override {
        const float speed = 10;  // degrees per second, one swing per second
        // swung_ starts at 5 of 10 degrees, so the first leg is half a swing and the later full
        // ones pass through the rest pose, about 5 degrees to each side.
        if (swung_ >= speed) swung_ = 0, dir_ = -dir_;
        const float a = speed * engine::Time::deltaTime() * dir_;
        swung_ += speed * engine::Time::deltaTime();
        transform().RotateAround(pivot_, {0, 0, 1}, a);
        // The followers turn about the head's pivot and not their own, which keeps the hat in
        // place on the head.
        for (auto* f : followers) f->transform().RotateAround(pivot_, {0, 0, 1}, a);
    }

  private:
    Vec3 pivot_{};
    float swung_ = 5;
    float dir_ = 1;
};

// Quits on the back key (the game proper asks first).
class BackToQuit : public engine::Component {
  protected:
    void Update() override {
        if (engine::Input::Current().BackPressed()) engine::Engine::Current()->Quit(0);
    }
};

GameObject* Part(GameObject* layer, std::string name, const engine::Sprite& sp, Vec3 pos, int group,
                 bool touchable) {
    auto* o = GameObject::Create(std::move(name), layer);
    o->transform().SetPosition(pos);
    auto* g = o->AddComponent<engine::SortingGroup>();
    g->SetSortingLayerName("Parts");
    g->SetSortingOrder(group);
    o->AddComponent<engine::SpriteRenderer>(sp);
    if (touchable) {
        o->AddComponent<engine::BoxCollider2D>();
        o->AddComponent<DemoDrag>();
    }
    return o;
}

void Build(engine::World& w) {
    engine::SortingLayers::Set({"Bg", "Default", "Parts"});
    auto* camObj = w.Create("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform().SetPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->SetOrthographicSize(9.6f);  // 1920 px of 100-per-unit art fill the height
    cam->SetBackgroundColor({0.12f, 0.1f, 0.14f, 1});
    camObj->AddComponent<BackToQuit>();

    auto* demo = w.Create("Demo");
    auto* bg = w.Create("Bg", demo);
    bg->transform().SetPosition({0, 0, 100});
    auto* bgr = bg->AddComponent<engine::SpriteRenderer>(MakeSprite(Background(108, 192), "bg"));
    bgr->SetSortingLayerName("Bg");
    // The picture is 1.08 by 1.92 units, so 10.2 times that is 19.58 high against the camera's
    // 19.2.
    bg->transform().SetLocalScale(
        {10.2f, 10.2f, 1});  // a hair over the screen: no seam at the edge

    auto* cat = w.Create("Cat", demo);
    cat->transform().SetPosition({0, -1.5f, 0});
    GameObject* layers[4];
    for (int i = 0; i < 4; ++i) {
        layers[i] = w.Create("Layer:" + std::to_string(i), cat);
        // Higher layer numbers lie further back: the body in layer 3 gets -3, the bow and ball in
        // layer 0 get 0.
        layers[i]->AddComponent<engine::SortingGroup>()->SetSortingOrder(-i);
    }
    // Part takes world positions, so the cat's own height of -1.5 is added by hand; the head ends
    // at -0.2.
    const float y = cat->transform().position().y;
    Part(layers[3], "Body", MakeSprite(Body(), "body"), {0, y - 1.2f, 20}, 1, false);
    auto* head = Part(layers[2], "Head", MakeSprite(Head(), "head"), {0, y + 1.3f, 14}, 1, false);
    auto* hat = Part(layers[1], "Hat", MakeSprite(Hat(), "hat"), {0, y + 3.0f, 4}, 2, true);
    auto* bow = Part(layers[0], "Bow", MakeSprite(Bow(), "bow"), {0, y + 0.3f, 2}, 3, true);
    auto* nod = head->AddComponent<Nod>();
    nod->followers = {hat};
    (void)bow;
    auto* ball = Part(layers[0], "Ball", MakeSprite(Ball(), "ball"), {2.6f, -5.5f, 1}, 4, true);
    (void)ball;
}

}  // namespace

void Register() {
    engine::World::RegisterScene(std::string(kSceneName), Build);
}

std::string_view BuiltInScript() {
    return R"(# The demo, played headless: look, drag the hat off, drag the ball onto the cat.
wait 0.5
expect Demo/Cat/*/Hat
screenshot demo-1-start.png
drag Hat 160 -120
drag Ball to Head
wait 1
screenshot demo-2-dragged.png
expect Demo/Cat/*/Ball
back
)";
}

}  // namespace game::demo
