#pragma once
// Makes an object and everything under it sort as one unit among its siblings (by this group's
// layer, order and depth); inside, its renderers and nested groups sort among themselves.
#include "engine/render/SortedComponent.h"

namespace engine {

class SortingGroup : public SortedComponent {};

}  // namespace engine
