/*
 * Renders a camera into an opaque picture of the screen's size and encodes it as PNG; CapturePng
 * builds on Capture.
 */
#include "game/capture/ScreenCapture.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/PngWriter.h"

namespace game {

engine::PixelImage ScreenCapture::Capture(engine::Camera* camera) {
    // A null camera means the main one; the picture is empty only when that is missing too or the
    // rendering gives nothing.
    if (!camera) camera = engine::Camera::main();
    if (!camera) return {};
    // The temporary target lives only inside RenderToImage, released before it returns.
    engine::PixelImage image =
        camera->RenderToImage(engine::Screen::width(), engine::Screen::height());
    image.MakeOpaque();
    return image;
}

std::optional<std::vector<std::uint8_t>> ScreenCapture::CapturePng(engine::Camera* camera,
                                                                   std::string* error) {
    engine::PixelImage image = Capture(camera);
    if (image.Empty()) {
        if (error) *error = "no camera to capture";
        return std::nullopt;
    }
    engine::png::WriteOptions options;
    // Capture has already made the picture opaque, so the encoder loses no transparency.
    options.opaque = true;
    return engine::png::EncodeFast(image, options, error);
}

}  // namespace game
