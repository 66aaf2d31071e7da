#pragma once
// The whole game headless on the packaged assets: the intro screen, the packaged database
// copied into a temporary data folder, consent answered, then the dress-up screen. Tests act
// through the script driver's taps and look at the screen and the working copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/ScriptDriver.h"

namespace engine {
class GameObject;
}
namespace game {
class Cat;
class MainCanvas;
}  // namespace game

namespace browse_test {

class DressUpTest : public ::testing::Test {
  public:
    void SetUp() override;
    void TearDown() override;

    // Starts the game (again, on the same data folder) and plays until the dress-up screen.
    void StartGame(const std::string& language = "English");
    void StopGame();
    void Tap(const std::string& path);
    void Run(const std::string& script);
    void Frames(int n) { driver->StepFrames(n); }
    engine::GameObject* Find(const std::string& path) const;
    game::Cat& cat() const;
    game::MainCanvas& mainCanvas() const;
    // Names of the item grid's cells, in order.
    std::vector<std::string> GridCells() const;
    // The message of the alert on top, "" when none is shown.
    std::string AlertMessage() const;
    void DismissAlert();
    // "group|kind|item|sub" of the main cat's stored rows and of the parts on screen, sorted.
    std::vector<std::string> StoredRows(int slot = -2) const;
    std::vector<std::string> ScreenRows() const;
    void Exec(const std::string& sql) const;
    int QueryInt(const std::string& sql) const;
    std::filesystem::path WorkingCopy() const { return dir / "dressup.s3db"; }
    void Shot(const std::string& name);

    std::filesystem::path dir;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::ScriptDriver> driver;
};

}  // namespace browse_test
