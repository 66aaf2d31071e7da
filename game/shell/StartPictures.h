#pragma once
// The packaged pictures the dress-up screen is built with, decoded on workers while the intro
// screen waits, so building the screen only uploads them. A name missing here costs time, never
// a picture: the screen loads whatever it needs itself.
#include <span>

namespace game {

class StartPictures {
  public:
    static std::span<const char* const> Names();
    static void Prefetch();
};

}  // namespace game
