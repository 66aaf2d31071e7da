/*
 * Fits UI canvases to the screen, draws their object trees and finds the graphics under a point.
 * Draw fixes the scale or remembers the view, runs the layout, then walks the tree; Raycast walks
 * it in the same order and reverses the result, so what is drawn last is hit first. Enabled
 * canvases sit in a shared registry, which the event system reads. The screen size is shared too,
 * and it is what flips y between screen pixels (y down) and canvas world space (y up).
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiParts.h"

namespace engine {

namespace {
// Holds plain pointers without owning them: OnEnable adds a canvas and OnDisable takes it out.
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> all;
    return all;
}
// Returns a reference that FitScreen may write to, but with a running engine of non-zero size
// every call overwrites it. A written value therefore lasts only without an engine.
Vec2& LastScreen() {
    static Vec2 size{1080, 1920};
    // Pointer positions are in the running engine's screen pixels.
    if (Engine* e = Engine::Current(); e && e->screenWidth() > 0 && e->screenHeight() > 0)
        size = Vec2{static_cast<float>(e->screenWidth()), static_cast<float>(e->screenHeight())};
    return size;
}

RectI Intersect(const RectI& a, const RectI& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that don't meet give a zero size instead of a negative one: x 0..10 against
    // 20..25 gives x0 = 20, x1 = 10 and width 0.
    return RectI{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

RectF Bounds(const Vec2 p[4]) {
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, p[i].x), x1 = std::max(x1, p[i].x);
        y0 = std::min(y0, p[i].y), y1 = std::max(y1, p[i].y);
    }
    return RectF{x0, y0, x1 - x0, y1 - y0};
}

bool Inside(const RectF& r, Vec2 p) {
    return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
}
}  // namespace

const std::vector<Canvas*>& Canvas::All() {
    return Registry();
}
Vec2 Canvas::ScreenSize() {
    return LastScreen();
}

void Canvas::Awake() {
    // Fitting and size() both need a RectTransform, so it must exist before FitScreen runs below.
    if (!gameObject().rectTransform()) gameObject().AddComponent<RectTransform>();
    UiEventSystem::EnsureFor(gameObject().world());
    if (mode_ == Mode::ScreenSpace)
        FitScreen(static_cast<int>(LastScreen().x), static_cast<int>(LastScreen().y));
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    Registry().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
    Renderer::OnDisable();
}

void Canvas::LateUpdate() {
    // The layout itself runs once per frame, when the canvas draws.
    if (mode_ == Mode::ScreenSpace)
        FitScreen(static_cast<int>(LastScreen().x), static_cast<int>(LastScreen().y));
}

Vec2 Canvas::size() const {
    const RectTransform* rt = gameObject().rectTransform();
    return rt ? rt->size() : Vec2{};
}

void Canvas::FitScreen(int width, int height) {
    if (mode_ != Mode::ScreenSpace || width <= 0 || height <= 0) return;
    // With an engine running, LastScreen takes its size from there, so the given size is stored
    // only without one.
    if (!Engine::Current())
        LastScreen() = Vec2{static_cast<float>(width), static_cast<float>(height)};
    const float sx = width / std::max(1.0f, reference_.x);
    const float sy = height / std::max(1.0f, reference_.y);
    const float m = std::clamp(match_, 0.0f, 1.0f);
    // Averaging the logarithms makes doubling and halving cancel out. A 2160x960 screen against
    // 1080x1920 gives sx = 2 and sy = 0.5; at match 0.5 the logs 1 and -1 average to 0, so s = 1,
    // where a plain average would give 1.25.
    const float s = std::exp2(std::log2(sx) * (1 - m) + std::log2(sy) * m);
    RectTransform* rt = gameObject().rectTransform();
    if (!rt) return;
    // Size times scale gives the screen again, so the canvas covers it whatever its aspect ratio.
    const Vec2 canvasSize{width / s, height / s};
    const bool changed = s != scale_ || rt->size() != canvasSize;
    scale_ = s;
    // This runs several times a frame, so an unchanged fit leaves the transform alone. The local
    // scale is checked too, so a scale changed from outside is put back.
    if (!changed && transform().localScale().x == s) return;
    // The canvas's world space is screen pixels with y up from the bottom-left corner.
    transform().SetLocalScale(Vec3{s, s, 1});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta(canvasSize);
    // With pivot and anchors centred, half the screen size puts the bottom-left corner at the
    // world origin, which the y flip in WorldToScreen relies on.
    rt->SetAnchoredPosition({width * 0.5f, height * 0.5f});
}

void Canvas::UpdateLayout() {
    layout::Rebuild(gameObject());
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
    if (mode_ == Mode::ScreenSpace) return {world.x, LastScreen().y - world.y};
    // The view of the last draw comes first, so points match the picture the player sees. Before
    // the first draw the main camera stands in, and without one the coordinates pass through
    // unchanged.
    if (hasView_) return lastView_.WorldToPixel(world.xy());
    if (Camera* cam = Camera::main()) return cam->WorldToScreenPoint(world);
    return world.xy();
}

Vec2 Canvas::ScreenToWorld(Vec2 screen) const {
    if (mode_ == Mode::ScreenSpace) return {screen.x, LastScreen().y - screen.y};
    if (hasView_) return lastView_.PixelToWorld(screen);
    if (Camera* cam = Camera::main()) return cam->ScreenToWorldPoint(screen).xy();
    return screen;
}

// For a rotated object this is the box around its four corners, larger than the shape itself.
// Masks clip and hit-test against this box.
RectF Canvas::ScreenRect(const RectTransform& rt) const {
    Vec3 c[4];
    rt.GetWorldCorners(c);
    Vec2 p[4];
    for (int i = 0; i < 4; ++i) p[i] = WorldToScreen(c[i]);
    return Bounds(p);
}

namespace {

struct DrawWalker {
    UiPainter& painter;
    const Canvas& canvas;

    void Walk(GameObject& o, bool isRoot) {
        // An object destroyed this frame is gone for the player already, as for the sprites:
        // a page of thumbnails replaced in an update is not drawn under the new one.
        if (!o.activeInHierarchy() || o.IsDestroying()) return;
        // An object's own graphics are drawn before its children, so children cover their parent
        // and later siblings cover earlier ones.
        const UiParts& parts = PartsOf(o);
        if (!isRoot && parts.canvas) return;  // a nested canvas draws itself
        const bool savedClip = painter.clipped;
        const RectI savedRect = painter.clip;
        if (parts.mask && o.rectTransform()) {
            RectF r = canvas.ScreenRect(*o.rectTransform());
            RectI ri{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                     static_cast<int>(std::ceil(r.w)), static_cast<int>(std::ceil(r.h))};
            // A nested mask can only narrow the area it inherits. The clip is set before the
            // object's own graphics, so the mask cuts those as well.
            painter.clip = painter.clipped ? Intersect(painter.clip, ri) : ri;
            painter.clipped = true;
            painter.backend.SetClip(&painter.clip);
        }
        // With nothing left visible, the whole subtree is skipped.
        if (!(painter.clipped && (painter.clip.w <= 0 || painter.clip.h <= 0))) {
            for (Graphic* g : parts.graphics)
                if (g->IsActiveAndEnabled()) g->Draw(painter);
            for (std::size_t i = 0; i < o.childCount(); ++i) Walk(*o.child(i), false);
        }
        // The inherited clip must be back before the next sibling is drawn, or this mask would cut
        // that one too.
        if (painter.clipped != savedClip || !(painter.clip == savedRect)) {
            painter.clipped = savedClip;
            painter.clip = savedRect;
            painter.backend.SetClip(savedClip ? &painter.clip : nullptr);
        }
    }
};

struct HitWalker {
    const Canvas& canvas;
    Vec2 screen;
    std::vector<Graphic*> hits;  // bottom-most first

    void Walk(GameObject& o, bool isRoot) {
        if (!o.activeInHierarchy() || o.IsDestroying()) return;
        const UiParts& parts = PartsOf(o);
        if (!isRoot && parts.canvas) return;
        // A point outside a mask drops the object and everything below it, so content scrolled out
        // of view cannot be hit.
        if (parts.mask && o.rectTransform() &&
            !Inside(canvas.ScreenRect(*o.rectTransform()), screen))
            return;
        for (Graphic* g : parts.graphics)
            if (g->IsActiveAndEnabled() && g->raycastTarget() && g->ContainsScreenPoint(screen))
                hits.push_back(g);
        for (std::size_t i = 0; i < o.childCount(); ++i) Walk(*o.child(i), false);
    }
};

}  // namespace

std::vector<Graphic*> Canvas::Raycast(Vec2 screen) const {
    TrimUiParts();
    HitWalker w{*this, screen, {}};
    w.Walk(gameObject(), true);
    std::reverse(w.hits.begin(), w.hits.end());
    return w.hits;
}

void Canvas::Draw(RenderContext& ctx) {
    if (mode_ == Mode::ScreenSpace) {
        FitScreen(ctx.outputWidth, ctx.outputHeight);
    } else {
        // Kept for the pointer conversions that happen between draws.
        lastView_ = ctx.view;
        hasView_ = true;
    }
    TrimUiParts();
    // Layout comes after the fit, since it works from the canvas size, and before the walk, which
    // reads the resulting corners.
    UpdateLayout();
    const float outH = static_cast<float>(ctx.outputHeight);
    UiPainter painter{ctx.backend, nullptr};
    if (mode_ == Mode::ScreenSpace) {
        painter.toPixel = [outH](Vec3 w) { return Vec2{w.x, outH - w.y}; };
        painter.pixelsPerUnit = scale_;
    } else {
        const RenderView view = ctx.view;
        painter.toPixel = [view](Vec3 w) { return view.WorldToPixel(w.xy()); };
        // The absolute value keeps the density positive when the canvas is mirrored: a scale of
        // -0.01 at 100 pixels per unit gives 1.
        painter.pixelsPerUnit = std::abs(transform().lossyScale().x) * view.pixelsPerUnit;
    }
    DrawWalker w{painter, *this};
    w.Walk(gameObject(), true);
    if (painter.clipped) ctx.backend.SetClip(nullptr);
}

// Without a RectTransform there are no bounds to report. Otherwise they are the flat box around
// the corners, with z ignored.
std::optional<RectF> Canvas::WorldBounds() const {
    const RectTransform* rt = gameObject().rectTransform();
    if (!rt) return std::nullopt;
    Vec3 c[4];
    rt->GetWorldCorners(c);
    Vec2 p[4] = {c[0].xy(), c[1].xy(), c[2].xy(), c[3].xy()};
    return Bounds(p);
}

}  // namespace engine
