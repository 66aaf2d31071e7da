/*
 * Compares what the engine shows with what a window of the given size calls for, and returns the
 * first difference as text. The view size is checked in whatever scene is active, the panel and
 * the cats only on the dress-up screen. An empty result can also mean that a resize is still
 * waiting.
 */
#include "game/app/MonkeyLayout.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/app/Engine.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/cat/Cat.h"
#include "game/dressup/DressUpScreen.h"
#include "game/ui/UIInfo.h"

namespace game {

std::optional<std::string> CheckWindowLayout(engine::Engine& engine, int windowW, int windowH) {
    if (engine.resizePending()) return std::nullopt;  // a press held: taken on its release
    const auto [viewW, viewH] = engine::Engine::ViewSize(windowW, windowH, engine.maxAspect());
    const int w = engine::Screen::width(), h = engine::Screen::height();
    if (w != viewW || h != viewH)
        return fmt::format("a {}x{} window shows a {}x{} view, not {}x{}", windowW, windowH, w, h,
                           viewW, viewH);
    auto& world = engine.world();
    if (world.activeScene() != DressUpScreen::SCENE) return std::nullopt;

    // The bottom panel, or the save-slot layer shown in its place.
    engine::GameObject* bottom = world.Find("Bottom");
    // With neither object found, or no rectangle for the one chosen, the check fails.
    engine::GameObject* shown = bottom ? bottom : world.Find("CatSlotPanel");
    const auto panel = shown ? engine.ScreenRect(*shown) : std::nullopt;
    if (!panel) return std::string("the dress-up screen shows neither its panel nor the slots");
    // One pixel of slack for rounding: in a 1080-pixel view the right edge may be at 1079 to 1081.
    if (std::abs(panel->x) > 1 || std::abs(panel->x + panel->w - w) > 1)
        return fmt::format("{} spans {:.1f} to {:.1f} of a {}-pixel-wide view", shown->name(),
                           panel->x, panel->x + panel->w, w);
    // While the panel is moving it stands between its two places, so it is measured only at rest.
    if (bottom && UIInfo::isEndBottomAnim) {
        // With a scale of 2 and a view 1000 high, the closed panel's top is expected at 972.
        const float closedTop = h - 14 * UIInfo::canvasResizeScaleY;
        const bool open = UIInfo::isBottomOpen;
        // An open panel is judged by its bottom edge, a closed one by its top.
        if (open ? std::abs(panel->y + panel->h - h) > 1 : std::abs(panel->y - closedTop) > 1)
            return fmt::format("the {} panel stands at {:.1f} to {:.1f} of a {}-pixel-high view",
                               open ? "open" : "closed", panel->y, panel->y + panel->h, h);
        if (panel->h > 0.4f * h)
            return fmt::format("the panel takes {:.0f} of {} pixels", panel->h, h);
    }
    for (auto* cat : world.FindObjectsOfType<Cat>())
        if (std::abs(cat->startPosition.y - cat->endPosition.y - UIInfo::catMoveY) > 1e-3f)
            return fmt::format("the cat rises {:.3f}, not catMoveY {:.3f}",
                               cat->startPosition.y - cat->endPosition.y, UIInfo::catMoveY);
    return std::nullopt;
}

}  // namespace game
