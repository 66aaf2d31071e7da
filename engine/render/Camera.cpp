/*
 * Picks the active camera and converts between world units and pixels for an output of a given
 * size. Everything spatial goes through ViewFor: the screen conversions use it with the current
 * screen size, Render with the size of its target. Render binds the target, clears it, lets the
 * engine's render pass draw the world and unbinds again; RenderToImage wraps that with a temporary
 * target and a read back.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

namespace engine {

Camera* Camera::main() {
    World* w = World::Current();
    if (!w) return nullptr;
    // Looked up again only after the scene's structure changed.
    static std::uint64_t cachedWorld = 0;
    static std::uint64_t cachedVersion = 0;
    static Weak<Camera> cached;
    // The key is world id plus structure version, so a search that found nothing is remembered too
    // and null comes back until either changes.
    if (cachedWorld == w->id() && cachedVersion == w->structureVersion()) return cached.Get();
    cachedWorld = w->id();
    cachedVersion = w->structureVersion();
    cached = nullptr;
    for (GameObject* o : w->FindGameObjectsWithTag("MainCamera"))
        if (auto* c = o->GetComponent<Camera>(); c && c->IsActiveAndEnabled()) {
            cached = c;
            return c;
        }
    Camera* first = nullptr;
    for (GameObject* r : w->roots()) {
        if (auto* c = r->GetComponentInChildren<Camera>(); c && c->IsActiveAndEnabled()) {
            first = c;
            break;
        }
    }
    cached = first;
    return first;
}

float Camera::aspect() const {
    return Screen::height() > 0 ? static_cast<float>(Screen::width()) / Screen::height() : 1.0f;
}

RenderView Camera::ViewFor(int width, int height) const {
    RenderView v;
    v.center = transform().position().xy();
    v.width = width;
    v.height = height;
    // Pixels per world unit follow from the height alone: 1080 pixels at size 5 give 1080 / 10 =
    // 108. A zero or negative size falls back to 1 instead of dividing by it.
    v.pixelsPerUnit = orthographicSize_ > 0 ? height / (2.0f * orthographicSize_) : 1.0f;
    return v;
}

RenderView Camera::ScreenView() const {
    return ViewFor(Screen::width(), Screen::height());
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen, float worldZ) const {
    const Vec2 w = ScreenView().PixelToWorld(screen);
    return {w.x, w.y, worldZ};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    return ScreenView().WorldToPixel(world.xy());
}

void Camera::Render(const RenderTargetHandle& target) {
    Engine* e = Engine::Current();
    if (!e || !target) {
        log::Error("Camera::Render needs a running engine and a target");
        return;
    }
    RenderBackend& b = e->backend();
    b.SetTarget(target);
    b.Clear(background_);
    RenderContext ctx{b, ViewFor(target->Width(), target->Height()), target->Width(),
                      target->Height()};
    e->renderPass().DrawWorld(gameObject().world(), ctx);
    b.SetTarget(nullptr);
}

PixelImage Camera::RenderToImage(int width, int height) {
    Engine* e = Engine::Current();
    if (!e || width <= 0 || height <= 0) return {};
    RenderTargetHandle t = e->backend().CreateTarget(width, height);
    if (!t) return {};
    Render(t);
    // Render leaves no target bound, so the target has to be bound again before its pixels are
    // read.
    e->backend().SetTarget(t);
    PixelImage img = e->backend().ReadPixels();
    e->backend().SetTarget(nullptr);
    return img;
}

}  // namespace engine
