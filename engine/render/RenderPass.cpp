/*
 * Works out the order in which a world's renderers draw, and draws them. BuildOrder walks the
 * object tree with Collect, which files each item under its nearest enabled sorting group, and
 * Emit then sorts and flattens those lists into order_. Screen overlays are set aside during the
 * same walk, so DrawOverlays uses what the last BuildOrder or DrawWorld found.
 */
#include "engine/render/RenderPass.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
// Creation order settles full ties, since std::sort alone may swap equal items between frames.
bool Before(const auto& a, const auto& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;  // farther first
    return a.creation < b.creation;
}

// An exception is logged and stops here, so one failing renderer does not keep the rest from
// drawing.
void DrawGuarded(Renderer* r, RenderContext& ctx) {
    try {
        r->Draw(ctx);
    } catch (const std::exception& e) {
        log::Errorf("Drawing {} failed: {}", r->gameObject().Path(), e.what());
    } catch (...) {
        log::Errorf("Drawing {} failed", r->gameObject().Path());
    }
}
}  // namespace

void RenderPass::Collect(GameObject& o, std::uint32_t slot) {
    if (!o.activeInHierarchy() || o.IsDestroying()) return;
    const auto& renderers = o.renderers();
    SortingGroup* g = o.sortingGroup();
    if (g && !g->IsActiveAndEnabled()) g = nullptr;
    // Leaves with nothing to sort return before the world position is worked out.
    if (!g && renderers.empty() && o.childCount() == 0) return;
    float z = 0;
    if (g || !renderers.empty()) z = o.transform().position().z;
    if (g) {
        // Lists are addressed by index because emplace_back may move them all.
        const std::uint32_t inner = scratchUsed_++;
        if (scratch_.size() < scratchUsed_) scratch_.emplace_back();
        scratch_[inner].clear();
        // The group becomes one item in its parent's list; then slot changes, so its own renderers
        // and children land inside it.
        scratch_[slot].push_back(
            Item{z, g->sortingLayerIndex(), g->sortingOrder(), g->creationIndex(), nullptr, inner});
        slot = inner;
    }
    for (Renderer* r : renderers) {
        if (!r->IsActiveAndEnabled() || r->IsDestroying()) continue;
        if (r->IsScreenOverlay()) {
            overlays_.push_back(r);
            continue;
        }
        scratch_[slot].push_back(
            Item{z, r->sortingLayerIndex(), r->sortingOrder(), r->creationIndex(), r, 0});
    }
    for (std::size_t i = 0; i < o.childCount(); ++i) Collect(*o.child(i), slot);
}

// Expands a group where it sorts, so outsiders cannot come between its members: a group of order 5
// holding orders -1 and 9 is finished before an outside item of order 6 in the same layer.
void RenderPass::Emit(std::uint32_t slot) {
    auto& list = scratch_[slot];
    std::sort(list.begin(), list.end(), [](const Item& a, const Item& b) { return Before(a, b); });
    for (std::size_t i = 0; i < scratch_[slot].size(); ++i) {
        const Item it = scratch_[slot][i];
        if (it.renderer)
            order_.push_back(it.renderer);
        else
            Emit(it.group);
    }
}

const std::vector<Renderer*>& RenderPass::BuildOrder(World& world) {
    order_.clear();
    overlays_.clear();
    if (scratch_.empty()) scratch_.emplace_back();
    scratch_[0].clear();
    scratchUsed_ = 1;
    for (std::size_t i = 0; i < world.rootCount(); ++i) Collect(*world.root(i), 0);
    Emit(0);
    // Overlays with equal orders keep the order of the tree walk.
    std::stable_sort(overlays_.begin(), overlays_.end(), [](const Renderer* a, const Renderer* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    return order_;
}

void RenderPass::DrawWorld(World& world, RenderContext& ctx) {
    BuildOrder(world);
    for (Renderer* r : order_) DrawGuarded(r, ctx);
}

void RenderPass::DrawOverlays(World& /*world*/, RenderContext& ctx) {
    for (Renderer* r : overlays_) DrawGuarded(r, ctx);
}

}  // namespace engine
