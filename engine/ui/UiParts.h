#pragma once
// What each UI object carries (graphics, a mask, a nested canvas, a layout group, a size
// fitter), found once and reused while its components stay the same: the draw, hit and layout
// walks run every frame and would otherwise look every component up by type again.
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class Canvas;
class ContentSizeFitter;
class GameObject;
class Graphic;
class LayoutGroup;
class RectMask;

struct UiParts {
    Canvas* canvas = nullptr;
    RectMask* mask = nullptr;
    ContentSizeFitter* fitter = nullptr;
    std::vector<LayoutGroup*> groups;
    std::vector<Graphic*> graphics;
};

// The reference stays valid until TrimUiParts (references to other objects' parts too).
const UiParts& PartsOf(const GameObject& o);
// Only where no PartsOf reference is held: at the start of a draw or hit walk.
void TrimUiParts();

}  // namespace engine
