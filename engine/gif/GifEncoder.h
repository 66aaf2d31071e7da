#pragma once
// Animated GIF89a from RGBA frames of one size: one palette of 255 colours for the whole
// animation, built from the first frame and from what changes after it, and frames that carry
// only their changed rectangle with unchanged pixels left transparent.
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine::gif {

struct EncodeOptions {
    int delayCentiseconds = 3;  // per frame (GIF delays are hundredths of a second)
    bool loop = true;           // loops for ever; false plays once
    int threads = 2;            // for choosing colours; the file is written by the caller's thread
    // (max, progress) after each frame written; may run on the encoding thread.
    std::function<void(int, int)> progress;
    const std::atomic<bool>* cancel = nullptr;  // set: stops with an error at the next frame
};

// The delay of one frame at a playback rate, at least 1/100 s.
int DelayFor(int playbackFramesPerSecond);

// Empty optional with *error set on failure (frames of different sizes, too large, cancelled).
// No frames gives an empty byte vector.
std::optional<std::vector<std::uint8_t>> Encode(const std::vector<PixelImage>& frames,
                                                const EncodeOptions& options,
                                                std::string* error = nullptr);

}  // namespace engine::gif
