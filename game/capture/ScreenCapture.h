#pragma once
// The still picture of the dress-up screen: what the main camera sees (the world, without the
// screen's controls), at the screen's pixel size, as PNG bytes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {
class Camera;
}

namespace game {

class ScreenCapture {
  public:
    // The camera drawn into a picture of the screen's size and read back as opaque RGB; empty
    // when there is no camera or no engine.
    static engine::PixelImage Capture(engine::Camera* camera);
    // The capture as PNG; nothing (and *error) when it could not be taken or encoded.
    static std::optional<std::vector<std::uint8_t>> CapturePng(engine::Camera* camera,
                                                               std::string* error = nullptr);
};

}  // namespace game
