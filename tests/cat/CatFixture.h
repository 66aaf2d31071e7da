#pragma once
// The dress-up screen on a small catalog: the real table layout, a handful of items, solid
// pictures of known sizes, and the engine on the recording backend (or headless SDL).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/RecordingRenderBackend.h"
#include "game/bg/Bg.h"
#include "game/cat/Cat.h"
#include "support/LogCapture.h"

namespace cat_test {

// Item seqs of the fixture catalog; every layer's folder is "F".
enum Item : int {
    kCat1 = 1,        // Cat 0001: head (14) and upper body (22)
    kHat1 = 30,       // Hat 0001: hat1 (4)
    kHat2 = 31,       // Hat 0002
    kNecklace1 = 35,  // Necklace 0001: two layers (7, 20)
    kFace1 = 36,      // Face 0001: a kind the catalog kind list leaves out
    kPet1 = 37,       // Pet 0001: its layer order is broken (60) in the fixture
    kBg1 = 40,
    kBg2 = 41,
    kOverlay1 = 50,
};

// Picture size (pixels) of every fixture layer picture "Dress/NN_F/NN_F_0001".
inline constexpr int kPictureW = 40, kPictureH = 30;

struct Row {
    int group, kind, item, sub;
    float x = 0, y = 0;
    std::string text = {};
};

using testsupport::LogCapture;

class ScreenTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Main cat rows (slot -2) straight into the working copy.
    void Wear(const std::vector<Row>& rows);
    // Opens the engine at that size and builds the dress-up screen; then steps `frames`.
    void Open(int width = 1080, int height = 1920, int frames = 2);
    void Step(int frames = 1);

    engine::World& world() { return engine_->world(); }
    game::Cat& cat();
    game::Bg& bg();
    engine::RecordingRenderBackend& recorder() { return *recorder_; }
    // Live part objects under the cat, container by container.
    std::vector<engine::GameObject*> CatParts();
    std::vector<engine::GameObject*> BgParts();
    // "group|kind|item|sub" of every main-cat row, sorted.
    std::vector<std::string> MainRows();
    std::filesystem::path WorkingCopy() const { return data_ / "dressup.s3db"; }

    std::filesystem::path root_, assets_, data_;
    std::unique_ptr<engine::Engine> engine_;
    engine::RecordingRenderBackend* recorder_ = nullptr;
};

// Runs SQL on a database file directly.
void ExecOn(const std::filesystem::path& file, const std::string& sql);

}  // namespace cat_test
