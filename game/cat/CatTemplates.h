#pragma once
// The view templates the cat and the background build their containers and parts from,
// registered with the world under these asset paths.
#include <string_view>

namespace game {

struct CatTemplates {
    // A picture part: record, part component, drag, sprite renderer, sorting group.
    static constexpr std::string_view PARTS = "Prefabs/CatParts";
    // An ordinary layer container: an empty object with a sorting group.
    static constexpr std::string_view SUB = "Prefabs/CatPartsSub";
    // An overlay-text part: record, drag and a text label on a rectangle.
    static constexpr std::string_view CANVAS_PARTS = "Prefabs/CanvasCatParts";
    // The overlay-text layer: a world-space canvas with a sorting group.
    static constexpr std::string_view CANVAS_SUB = "Prefabs/CatPartsCanvasSub";
    // A background part, and the background's container (drawn behind every layer).
    static constexpr std::string_view BG_PARTS = "Prefabs/BgParts";
    static constexpr std::string_view BG_SUB = "Prefabs/BgSub";

    // The sorting order of the background container, behind the cat's 47 layers.
    static constexpr int BG_SORTING_ORDER = -100;

    // Registers the templates once; later calls do nothing.
    static void Register();
};

}  // namespace game
