/*
 * Builds a complete interface scene in code: its pictures are computed pixel by pixel, and its
 * sounds are synthesized when no packaged ones load. BuildUiDemo is the entry point; it creates
 * the camera and canvas first, reads the canvas height to fit the popup, then hangs the controls
 * under the popup through the small Builder helper. Listeners and components keep working after it
 * returns, so what they need is captured by value or belongs to the scene. The headless script
 * finds objects by their path of names, so names in the builder and paths in the script must
 * change together. The scene has to be registered before it can be loaded by name.
 */
#include "game/app/UiDemoScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

using Picture = std::shared_ptr<const engine::PixelImage>;

// Splits 0xRRGGBB into channels from 0 to 1; alpha comes separately and is not part of the number.
// 0xFF7FA8 gives red 255/255 = 1, green 127/255 = 0.498 and blue 168/255 = 0.659.
Color Hex(unsigned rgb, float a = 1) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, a};
}

// A rounded rectangle with a vertical gradient, an inner rim and a soft lower lip; drawn nine-
// sliced, so one small picture serves every size.
Picture RoundedPanel(int w, int h, int radius, Color top, Color bottom, Color rim, int lip = 0) {
    auto img = std::make_shared<engine::PixelImage>();
    img->width = w;
    img->height = h;
    img->rgba.assign(static_cast<size_t>(w) * h * 4, 0);
    const float r = static_cast<float>(radius);
    // Returns how much of a pixel the rounded shape covers, from 0 to 1. The point is clamped to
    // the rectangle of corner centres; its distance from there minus the radius is the signed
    // distance to the edge, and 0.5 - d makes a one-pixel soft border. With w = h = 64 and radius
    // 22, the corner pixel lies 30.4 from its centre, so d = 8.4 and coverage is 0. std::clamp
    // needs low <= high, so w must be at least 2 * radius + 8 and h at least 2 * radius + lip + 8.
    auto inside = [&](float x, float y, float inset, float bottomInset) {
        const float x0 = inset + r, x1 = w - inset - r, y0 = inset + r, y1 = h - bottomInset - r;
        const float cx = std::clamp(x, x0, x1), cy = std::clamp(y, y0, y1);
        const float d = std::hypot(x - cx, y - cy) - r;
        return std::clamp(0.5f - d, 0.0f, 1.0f);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float outer = inside(px, py, 0, 0);
            // Skipped pixels stay transparent black from the zero fill above.
            if (outer <= 0) continue;
            // The body ends lip pixels above the bottom of the outer shape. Pixels inside the
            // outer shape but outside the body form the lip strip.
            const float body = inside(px, py, 0, static_cast<float>(lip));
            const float t = static_cast<float>(y) / std::max(1, h - 1);
            Color c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                    top.b + (bottom.b - top.b) * t, 1};
            // Rim: the outer 4 pixels of the body.
            const float core = inside(px, py, 4, static_cast<float>(lip) + 4);
            // Core coverage falls from 1 to 0 across the rim, so the rim colour fades in, up to 80
            // percent, instead of starting at a hard line.
            if (body > 0 && core < 1) {
                const float k = (1 - core) * 0.8f;
                c = {c.r + (rim.r - c.r) * k, c.g + (rim.g - c.g) * k, c.b + (rim.b - c.b) * k, 1};
            }
            if (body <= 0) c = {rim.r * 0.8f, rim.g * 0.8f, rim.b * 0.8f, 1};  // the lip
            // Opacity comes from the top colour's alpha alone; the alpha of bottom and rim has no
            // effect.
            const float a = outer * top.a;
            auto* p = &img->rgba[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<std::uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255);
            p[1] = static_cast<std::uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255);
            p[2] = static_cast<std::uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255);
            p[3] = static_cast<std::uint8_t>(a * 255);
        }
    return img;
}

// A vertical gradient from pink to light blue. The stripes follow x + y in bands of 16: sums 0 to
// 15 stay plain, 16 to 31 are lifted by 0.025, and so on. The clamp matters because red starts at
// 1.0, and a lifted 1.025 * 255 would not fit in a byte.
Picture Backdrop() {
    constexpr int w = 64, h = 256;
    auto img = std::make_shared<engine::PixelImage>();
    img->width = w;
    img->height = h;
    img->rgba.resize(w * h * 4);
    const Color a = Hex(0xFFD9E6), b = Hex(0xC9E7FF);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float t = static_cast<float>(y) / (h - 1);
            // Faint diagonal stripes, as on wrapping paper.
            const float stripe = ((x + y) / 16) % 2 ? 0.025f : 0.0f;
            auto* p = &img->rgba[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<std::uint8_t>(std::clamp(a.r + (b.r - a.r) * t + stripe, 0.f, 1.f) *
                                             255);
            p[1] = static_cast<std::uint8_t>(std::clamp(a.g + (b.g - a.g) * t + stripe, 0.f, 1.f) *
                                             255);
            p[2] = static_cast<std::uint8_t>(std::clamp(a.b + (b.b - a.b) * t + stripe, 0.f, 1.f) *
                                             255);
            p[3] = 255;
        }
    return img;
}

// A paw print: one pad and four toes.
Picture Paw(Color c) {
    constexpr int s = 96;
    auto img = std::make_shared<engine::PixelImage>();
    img->width = img->height = s;
    img->rgba.assign(s * s * 4, 0);
    struct Blob {
        float x, y, rx, ry;
    };
    const Blob blobs[] = {
        {48, 62, 22, 18}, {22, 38, 9, 11}, {38, 24, 9, 11}, {58, 24, 9, 11}, {74, 38, 9, 11}};
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            float a = 0;
            for (const Blob& b : blobs) {
                const float dx = (x + 0.5f - b.x) / b.rx, dy = (y + 0.5f - b.y) / b.ry;
                // The distance is measured in units of the ellipse's radii, where 1 is the edge,
                // then multiplied by the smaller radius to get roughly pixels. At the centre of
                // the 22 by 18 pad that is about -18, fully covered; on the edge it is 0, which
                // gives half coverage.
                const float d = (std::sqrt(dx * dx + dy * dy) - 1) * std::min(b.rx, b.ry);
                // Taking the maximum joins the blobs into one shape; a sum could pass 1 where soft
                // edges meet.
                a = std::max(a, std::clamp(0.5f - d, 0.0f, 1.0f));
            }
            auto* p = &img->rgba[(static_cast<size_t>(y) * s + x) * 4];
            // Colour is written even where alpha is 0, so a filter that mixes neighbouring pixels
            // at the edge meets the same colour and not black.
            p[0] = static_cast<std::uint8_t>(c.r * 255);
            p[1] = static_cast<std::uint8_t>(c.g * 255);
            p[2] = static_cast<std::uint8_t>(c.b * 255);
            p[3] = static_cast<std::uint8_t>(a * 255);
        }
    return img;
}

// A short looping tune: a soft arpeggio over two bars.
std::shared_ptr<engine::AudioClip> Tune() {
    constexpr int rate = 22050;
    const float notes[] = {523.25f, 659.25f, 783.99f, 659.25f, 587.33f, 698.46f, 880.0f, 698.46f};
    // A quarter second per note: 22050 / 4 = 5512 samples, so the eight notes fill 44096 samples,
    // about two seconds.
    const int step = rate / 4;
    std::vector<std::int16_t> pcm(step * std::size(notes));
    for (size_t n = 0; n < std::size(notes); ++n)
        for (int i = 0; i < step; ++i) {
            const float t = static_cast<float>(i) / rate;
            // The first 200 samples (9 ms) ramp up from silence, which avoids a crack at the
            // note's start; the exponential then decays to about 0.22 by its end.
            const float env = std::exp(-t * 6.0f) * std::min(1.0f, i / 200.0f);
            // The fundamental plus a quieter octave. The amplitudes add up to at most 0.75, so the
            // peak of 0.75 * 9000 = 6750 stays well inside 16 bits.
            const float v = std::sin(6.2831853f * notes[n] * t) * 0.6f +
                            std::sin(6.2831853f * notes[n] * 2 * t) * 0.15f;
            pcm[n * step + i] = static_cast<std::int16_t>(v * env * 9000);
        }
    return engine::AudioClip::FromSamples("UiDemo/tune", pcm, rate);
}

// A falling chirp of 1837 samples, about 83 ms. The pitch is the derivative of the phase, 1200 -
// 12000 * t, so it slides from 1200 Hz to about 200 Hz, not to the 700 Hz that the bracket alone
// suggests.
std::shared_ptr<engine::AudioClip> Click() {
    constexpr int rate = 22050;
    std::vector<std::int16_t> pcm(rate / 12);
    for (size_t i = 0; i < pcm.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        pcm[i] = static_cast<std::int16_t>(std::sin(6.2831853f * (1200 - 6000 * t) * t) *
                                           std::exp(-t * 40) * 12000);
    }
    return engine::AudioClip::FromSamples("UiDemo/click", pcm, rate);
}

// The tune belongs to the demo: it stops when the scene goes.
class DemoMusic : public engine::Component {
  protected:
    // The audio player is shared by the whole program and would play on after the scene. This
    // component sits on the canvas, so destroying the canvas ends the music.
    void OnDestroy() override { engine::Audio::Instance().StopMusic(); }
};

struct Builder {
    engine::World& world;

    // The pivot equals the anchor, so pos is the offset between matching points of child and
    // parent. Anchor {0.5, 1} with pos {0, -30} puts the child's top edge 30 units below the
    // parent's top. Both anchors coincide, so size is the real size and not a margin.
    GameObject* Rect(std::string name, GameObject* parent, Vec2 pos, Vec2 size,
                     Vec2 anchor = {0.5f, 0.5f}) {
        auto* o = world.Create(std::move(name), parent);
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->SetAnchors(anchor, anchor);
        rt->SetPivot(anchor);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return o;
    }
    // The border should be at least the picture's corner radius, or the curve reaches into the
    // stretched middle slices. The popup, for instance, pairs radius 56 with border 64.
    engine::Image* Panel(GameObject* o, const Picture& pic, float border,
                         Color tint = {1, 1, 1, 1}) {
        auto* img = o->AddComponent<engine::Image>();
        img->SetPicture(pic);
        img->SetType(engine::Image::Type::Sliced);
        img->SetBorder(border, border, border, border);
        img->SetColor(tint);
        return img;
    }
    engine::Text* Label(GameObject* parent, std::string name, std::string text, float size,
                        Color color, bool bold = false,
                        engine::Alignment align = engine::Alignment::MiddleCenter) {
        auto* o = world.Create(std::move(name), parent);
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->Stretch();
        auto* t = o->AddComponent<engine::Text>();
        t->SetText(std::move(text));
        t->SetFontSize(size);
        t->SetColor(color);
        t->SetBold(bold);
        t->SetAlignment(align);
        // Labels cover their whole parent, so as raycast targets they would catch the taps meant
        // for the button or field below.
        t->SetRaycastTarget(false);
        return t;
    }
};

}  // namespace

void BuildUiDemo(engine::World& world) {
    Builder b{world};
    auto* camObj = world.Create("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform().SetLocalPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->SetBackgroundColor(Hex(0xFFE4EC));

    auto* canvasObj = world.Create("Canvas");
    // Needed before the popup is made, because the popup's scale is worked out from this canvas's
    // height.
    auto* canvas = canvasObj->AddComponent<engine::Canvas>();

    auto* bg = b.Rect("Backdrop", canvasObj, {0, 0}, {0, 0});
    bg->rectTransform()->Stretch();
    bg->AddComponent<engine::Image>()->SetPicture(Backdrop());
    bg->GetComponent<engine::Image>()->SetRaycastTarget(false);

    const Color ink = Hex(0x4B191E);
    const Color white = Hex(0xFFFFFF);
    auto* title = b.Rect("Title", canvasObj, {0, -30}, {1000, 130}, {0.5f, 1});
    b.Label(title, "Text", "Purrlot", 96, Hex(0xD7448C), true);

    // The popup: grows in from nothing with an overshoot.
    auto* popup = b.Rect("Popup", canvasObj, {0, -60}, {980, 1560});
    b.Panel(popup, RoundedPanel(160, 160, 56, Hex(0xFFFFFF), Hex(0xFFF3F7), Hex(0xF5B8CF), 10), 64);
    // On a squatter screen than the design the popup shrinks to stay below the title.
    const float fit = std::min(1.0f, (canvas->size().y - 300) / 1560.0f);
    popup->transform().SetLocalScale({fit, fit, 1});
    // The shift grows as the popup shrinks. A canvas 1920 high gives fit 1 and y = -60; one 1440
    // high gives fit 1140 / 1560 = 0.73 and y = -60 - 0.27 * 650, about -235.
    popup->rectTransform()->SetAnchoredPosition({0, -60 - (1 - fit) * 650});
    // The tween is handed just its start value, so the fitted scale must already be set as the
    // size to grow to.
    engine::tween::ScaleFrom(*popup, {0, 0, 0}, 0.45f, "easeOutBack");

    auto* ribbon = b.Rect("Ribbon", popup, {0, 50}, {620, 120}, {0.5f, 1});
    b.Panel(ribbon, RoundedPanel(120, 120, 44, Hex(0xFF7FA8), Hex(0xE2557F), Hex(0xC23E68), 8), 48);
    b.Label(ribbon, "Text", "Dress-up closet", 54, white, true);

    // Greetings in the seven languages, each in its own glyph shapes.
    auto* langs = b.Rect("Languages", popup, {0, -190}, {880, 440}, {0.5f, 1});
    auto* vlg = langs->AddComponent<engine::VerticalLayoutGroup>();
    vlg->spacing = 0;
    vlg->childForceExpandHeight = false;
    const std::pair<const char*, const char*> greetings[] = {
        {"English", "Hello, kitty!"},
        {"Japanese", "こんにちは、ねこちゃん"},
        {"Korean", "안녕, 고양이야!"},
        {"Portuguese", "Olá, gatinho!"},
        {"Russian", "Привет, котик!"},
        {"Spanish", "¡Hola, gatito!"},
        {"ChineseTraditional", "你好，小貓咪！"},
    };
    for (const auto& [lang, text] : greetings) {
        // The layout group places these rows, so they get a plain RectTransform instead of the
        // stretched one that Label makes. The language name doubles as the object's name.
        auto* row = world.Create(lang, langs);
        row->AddComponent<engine::RectTransform>();
        auto* t = row->AddComponent<engine::Text>();
        t->SetText(text);
        t->SetLanguage(lang);
        t->SetFontSize(42);
        t->SetColor(ink);
        t->SetAlignment(engine::Alignment::MiddleCenter);
        t->SetRaycastTarget(false);
    }

    // The name field: tap and type (Korean through the IME works too).
    auto* nameBox = b.Rect("NameField", popup, {0, -650}, {820, 120}, {0.5f, 1});
    b.Panel(nameBox, RoundedPanel(96, 96, 30, Hex(0xFFFFFF), Hex(0xFFFFFF), Hex(0xE6C9D4)), 36);
    auto* field = nameBox->AddComponent<engine::InputField>();
    auto* fieldText = b.Label(nameBox, "Text", "", 50, ink, false, engine::Alignment::MiddleLeft);
    fieldText->rectTransform()->SetOffsetMin({40, 10});
    fieldText->rectTransform()->SetOffsetMax({-40, -10});
    fieldText->SetWrap(false);
    auto* hint = b.Label(nameBox, "Placeholder", "Name your cat…", 50, Hex(0xB9A3AB), false,
                         engine::Alignment::MiddleLeft);
    // Same insets as the typed text, so the first letter appears where the hint began.
    hint->rectTransform()->SetOffsetMin({40, 10});
    hint->rectTransform()->SetOffsetMax({-40, -10});
    field->SetTextComponent(fieldText);
    field->SetPlaceholder(hint);
    field->SetCharacterLimit(12);

    // The closet: 30 items in a scrolling grid of 7 columns.
    auto* view = b.Rect("ItemScroll", popup, {0, -800}, {900, 440}, {0.5f, 1});
    b.Panel(view, RoundedPanel(96, 96, 30, Hex(0xFCE8EF), Hex(0xF8DCE7), Hex(0xF1C3D3)), 36);
    view->AddComponent<engine::RectMask>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    auto* content = b.Rect("Content", view, {0, 0}, {0, 0}, {0, 1});
    // Replaces the corner anchor with the view's full top edge. A size delta of 0 then means as
    // wide as the view, and the pivot at the top makes added height grow downwards.
    content->rectTransform()->SetAnchors({0, 1}, {1, 1});
    content->rectTransform()->SetPivot({0.5f, 1});
    content->rectTransform()->SetSizeDelta({0, 0});
    content->rectTransform()->SetAnchoredPosition({0, 0});
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->padding = {20, 20, 20, 20};
    grid->spacing = {20, 20};
    grid->columnCount = 7;
    // Six gaps and two side paddings leave 900 - 120 - 40 = 740 units, so a cell is about 105.7
    // wide and seven fit exactly. Changing the view width, spacing, padding or column count means
    // changing this sum too.
    const float cell = (900.0f - 20 * 6 - 2 * 20) / 7;
    grid->cellSize = {cell, cell};
    // Gives the content its height: 30 cells make 5 rows, 5 * 105.7 + 4 * 20 + 40, about 649
    // units. That exceeds the 440 of the view, which is what leaves something to scroll.
    content->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::Fit::PreferredSize;
    scroll->SetContent(content->rectTransform());
    const Picture tile = RoundedPanel(64, 64, 22, Hex(0xFFFFFF), Hex(0xFFF6F9), Hex(0xF0C6D5), 5);
    const unsigned pawColors[] = {0xD7448C, 0xFF7819, 0x46C8FF, 0x50E13C, 0xC865F4, 0xFFCB17};
    std::vector<Picture> paws;
    for (unsigned c : pawColors) paws.push_back(Paw(Hex(c)));
    for (int i = 0; i < 30; ++i) {
        auto* c = b.Rect("Cell" + std::to_string(i + 1), content, {0, 0}, {cell, cell});
        b.Panel(c, tile, 24);
        auto* btn = c->AddComponent<engine::Button>();
        btn->SetTransition(engine::Button::Transition::ColorTint);
        auto* icon = b.Rect("Icon", c, {0, 6}, {cell * 0.62f, cell * 0.62f});
        auto* iconImg = icon->AddComponent<engine::Image>();
        // Six paw pictures are shared in turn, so cells 1, 7, 13 and so on have the same colour.
        iconImg->SetPicture(paws[i % paws.size()]);
        iconImg->SetRaycastTarget(false);
        auto* num = b.Rect("Number", c, {0, 14}, {cell, 34}, {0.5f, 0});
        b.Label(num, "Text", std::to_string(i + 1), 26, Hex(0x9E7A86), true);
    }

    // The OK button: a pressed picture, a tap counter, a click sound and a little shake.
    const Picture okN = RoundedPanel(120, 120, 48, Hex(0xFF8FB3), Hex(0xE8507F), Hex(0xC23E68), 12);
    // The pressed look starts at the normal picture's lower colour and has a lip of 4 instead of
    // 12, so the button seems pushed down.
    const Picture okP = RoundedPanel(120, 120, 48, Hex(0xE8507F), Hex(0xC8406A), Hex(0xA8304F), 4);
    auto* ok = b.Rect("OkButton", popup, {0, 70}, {520, 150}, {0.5f, 0});
    auto* okImg = b.Panel(ok, okN, 52);
    auto* okLabel = b.Label(ok, "Text", "OK", 64, white, true);
    auto* okBtn = ok->AddComponent<engine::Button>();
    okBtn->SetTransition(engine::Button::Transition::ColorTint);
    engine::Button::ColorBlock tint;
    tint.pressed = {0.82f, 0.78f, 0.8f, 1};
    okBtn->SetColors(tint);
    auto* counter = b.Rect("Counter", popup, {0, 240}, {800, 60}, {0.5f, 0});
    auto* counterText = b.Label(counter, "Text", "Tap OK to try the button", 38, Hex(0x9E7A86));
    // The packaged sounds when they are there, else the demo's own.
    auto clickSound = engine::AudioClip::Load("Sounds/click");
    if (!clickSound) clickSound = Click();
    // The count must outlive this function, and a shared pointer also keeps it common to any
    // copies of the listener.
    auto taps = std::make_shared<int>(0);
    // Pictures and sound are captured as shared pointers and stay alive with the listener. The raw
    // pointers refer to objects under the same popup as the button.
    okBtn->AddListener([okImg, okP, okN, okLabel, counterText, clickSound, taps, ok] {
        ++*taps;
        counterText->SetText("Tapped " + std::to_string(*taps) + (*taps == 1 ? " time" : " times"));
        // Odd taps show the pressed picture and "Meow!", even taps restore the first look. Tap 1
        // reads "Tapped 1 time", tap 2 "Tapped 2 times".
        okLabel->SetText(*taps % 2 ? "Meow!" : "OK");
        okImg->SetPicture(*taps % 2 ? okP : okN);
        engine::Audio::Instance().PlayOneShot(clickSound);
        engine::tween::ShakeRotation(*ok, 6, 0.35f);
    });

    engine::Audio& audio = engine::Audio::Instance();
    audio.Init();
    auto music = engine::AudioClip::Load("Sounds/bgm");
    audio.PlayMusic(music ? music : Tune());
    canvasObj->AddComponent<DemoMusic>();
}

// The 0.6 second wait outlasts the popup's 0.45 second growth, so the tap meets a popup at full
// size. The name field is tapped before typing to give it the focus. The view refers to a string
// literal and stays valid for the whole run.
std::string_view UiDemoScript() {
    return R"(# The UI demo, played headless: the popup grows in, a tap, typed Korean, a scroll.
frames 6
screenshot ui-1-growing.png
wait 0.6
screenshot ui-2-popup.png
tap Canvas/Popup/OkButton
tap Canvas/Popup/NameField
type 나비야
drag Canvas/Popup/ItemScroll 0 -240
wait 1
expect Canvas/Popup/Counter
screenshot ui-3-used.png
)";
}

// Must run before the scene is looked up or loaded by name; main does so before it checks the
// --scene argument.
void RegisterUiDemoScene() {
    engine::World::RegisterScene(kUiDemoScene, BuildUiDemo);
}

}  // namespace game
