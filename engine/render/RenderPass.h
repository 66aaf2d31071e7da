#pragma once
// Collects the active renderers of a world, sorts them (layers, nested sorting groups, orders,
// depth, creation) and has them draw. Buffers are kept between frames, so a steady scene
// allocates nothing per frame.
#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class World;

class RenderPass {
  public:
    void DrawWorld(World& world, RenderContext& ctx);
    void DrawOverlays(World& world, RenderContext& ctx);
    // World renderers in the order they are drawn (what DrawWorld would draw now).
    const std::vector<Renderer*>& BuildOrder(World& world);

  private:
    struct Item {
        float z;
        int layer, order;
        std::uint64_t creation;
        Renderer* renderer;   // null for a group
        std::uint32_t group;  // a group's own items: scratch_[group]
    };
    void Collect(GameObject& o, std::uint32_t groupSlot);
    void Emit(std::uint32_t slot);

    // Items are gathered per group into scratch lists, then laid out group by group.
    std::vector<std::vector<Item>> scratch_;
    std::uint32_t scratchUsed_ = 0;
    std::vector<Renderer*> order_;
    std::vector<Renderer*> overlays_;
};

}  // namespace engine
