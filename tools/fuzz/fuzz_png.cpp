// The PNG decoder that every packaged picture goes through.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/core/Log.h"
#include "engine/render/PngCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::log::SetSink([](bool, std::string_view, void*) {}, nullptr);
        return true;
    }();
    (void)quiet;
    std::string error;
    const auto img = engine::png::Decode(std::span<const std::uint8_t>(data, size), &error);
    if (img && img->rgba.size() != static_cast<std::size_t>(img->width) * img->height * 4)
        std::abort();
    if (!img && error.empty()) std::abort();  // a refusal must say why
    return 0;
}
