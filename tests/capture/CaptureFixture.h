#pragma once
// The real dress-up screen, headless on the software renderer with the virtual clock, with
// the gallery in a folder of the test's own and a link opener that only records.
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/ScriptDriver.h"
#include "platform/GallerySaver.h"
#include "platform/LinkOpener.h"
#include "support/LogCapture.h"

namespace game {
class MainCanvas;
}

namespace capture_test {

struct RecordingLinks final : platform::LinkOpener {
    std::vector<std::string> opened;
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    bool OpenLocalPath(const std::filesystem::path& p) override {
        opened.push_back(p.string());
        return platform::IsOpenableLocalPath(p);
    }
};

// A gallery with a fixed permission answer that saves nothing.
struct FixedPermissionGallery final : platform::GallerySaver {
    platform::GalleryPermission answer;
    int saves = 0, settingsOpened = 0;
    explicit FixedPermissionGallery(platform::GalleryPermission a) : answer(a) {}
    platform::GalleryPermission RequestPermission(std::string_view) override { return answer; }
    platform::GallerySaveResult Save(std::span<const std::uint8_t>, std::string_view,
                                     std::string_view) override {
        ++saves;
        return {};
    }
    bool OpenAppSettings() override {
        ++settingsOpened;
        return true;
    }
};

class CaptureTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the dress-up screen at that size; then the player lowers the panel, so the closed
    // panel's buttons show (unless `closePanel` is false).
    void Open(int width = 540, int height = 960, bool closePanel = true);
    void Frames(int n) { driver_->StepFrames(n); }
    void Seconds(double s) { driver_->StepSeconds(s); }
    void Tap(const std::string& path);
    // Steps frames until `done` or `maxFrames` passed; true when done.
    template <typename F>
    bool StepUntil(F done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames && !done(); ++i) Frames(1);
        return done();
    }

    game::MainCanvas& main();
    engine::World& world() { return engine_->world(); }
    // The message of the alert on screen ("" when there is none).
    std::string AlertMessage();
    int Alerts();
    void CloseAlert();
    // Files in the album folder, sorted (no hidden ones).
    std::vector<std::string> AlbumFiles() const;
    std::filesystem::path Album() const { return pictures_ / "PawlyDressUp"; }
    static void FixClock(int year, int month, int day, int hour, int minute, int second);

    std::filesystem::path root_, pictures_, data_;
    RecordingLinks* links_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::ScriptDriver> driver_;
    testsupport::LogCapture log_;
};

// Every frame of a GIF, composed as a viewer shows it, with the file's facts.
struct DecodedGif {
    int width = 0, height = 0, frames = 0;
    bool loops = false;
    std::vector<int> delays;  // milliseconds
    std::vector<engine::PixelImage> images;
};
bool DecodeGif(const std::vector<std::uint8_t>& bytes, DecodedGif& out);
std::vector<std::uint8_t> ReadAll(const std::filesystem::path& p);

}  // namespace capture_test
