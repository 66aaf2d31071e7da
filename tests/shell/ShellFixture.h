#pragma once
// A headless game for the shell's tests: the real engine on SDL's dummy driver with the virtual
// clock, a screen canvas, a small text table, its own preferences file and fake-free platform
// services reset between tests. Acts through injected taps and keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/app/ScriptDriver.h"

namespace engine {
class GameObject;
}

class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The screen canvas views are shown under.
    engine::GameObject* MakeCanvas(const std::string& name = "Canvas");
    void Frames(int n) { driver->StepFrames(n); }
    void Seconds(double s) { driver->StepSeconds(s); }
    // Taps an object by path; fails the test when it cannot.
    void Tap(const std::string& path);
    void Back();
    // The object by path, active ones only.
    engine::GameObject* Find(const std::string& path) const;
    int VisiblePopups() const;
    // Saves a screenshot under the build's screenshot folder (for looking, not for asserting).
    void Shot(const std::string& name);

    std::filesystem::path dir;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::ScriptDriver> driver;
    int width = 540, height = 960;
    float maxAspect = 0;  // the game's widest view shape; 0: any
};
