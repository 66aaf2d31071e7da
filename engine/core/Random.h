#pragma once
// The process-wide random source; --seed makes a run repeatable.
#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    static void Seed(std::uint32_t seed) { Engine() = std::mt19937(seed); }
    // [min, max) for integers (max == min gives min), [min, max] for floats.
    static int Range(int min, int max) {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(Engine());
    }
    static float Range(float min, float max) {
        if (max <= min) return min;
        return std::uniform_real_distribution<float>(min, max)(Engine());
    }
    static float value() { return Range(0.0f, 1.0f); }

  private:
    static std::mt19937& Engine() {
        static std::mt19937 e{std::random_device{}()};
        return e;
    }
};

}  // namespace engine
