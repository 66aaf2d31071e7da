/*
 * Builds a fresh engine for each test and gives derived fixtures short ways to place widgets, run
 * frames and tap. SetUp makes the engine first, then the tagged camera and the canvas, and last
 * the driver, which works on that engine. A derived SetUp has to call this one before it places
 * widgets, since Rect falls back to the canvas when no parent is given. The clock is virtual, so
 * the test decides when a frame passes, through Step or a driver gesture.
 */
#pragma once
// A running engine (recording backend, virtual clock, a 1080x1920 output so one canvas unit is
// one pixel) with a screen-space canvas and a script driver that taps and drags like a player.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Engine.h"
#include "engine/app/ScriptDriver.h"
#include "engine/core/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/RecordingRenderBackend.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace uitest {

class UiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Paths::SetAssetsDir(PURRLOT_TEST_ASSETS_DIR);
        engine::EngineConfig c;
        c.width = 1080;
        c.height = 1920;
        c.virtualClock = true;
        auto b = std::make_unique<engine::RecordingRenderBackend>(c.width, c.height);
        // Taken before the move: the engine owns the backend from here on, and tests read the
        // recorded draws through this pointer.
        rec = b.get();
        c.backend = std::move(b);
        eng = std::make_unique<engine::Engine>(std::move(c));
        ASSERT_TRUE(eng->ok());
        auto* cam = eng->world().Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetLocalPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>();
        canvasObject = eng->world().Create("Canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
        driver = std::make_unique<engine::ScriptDriver>(*eng);
    }
    void TearDown() override {
        // The driver refers to the engine, so it goes first.
        driver.reset();
        eng.reset();
    }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) eng->Step();
    }
    // A rectangle anchored at the parent's centre: centre (x, y) from there, size (w, h).
    engine::GameObject* Rect(std::string name, engine::GameObject* parent, engine::Vec2 pos,
                             engine::Vec2 size) {
        auto* o = eng->world().Create(std::move(name), parent ? parent : canvasObject);
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return o;
    }
    engine::Image* Panel(std::string name, engine::GameObject* parent, engine::Vec2 pos,
                         engine::Vec2 size) {
        return Rect(std::move(name), parent, pos, size)->AddComponent<engine::Image>();
    }
    // A sprite over a whole blank 64x64 texture, for tests that need just a known size and name.
    engine::Sprite Picture(const char* name) {
        return engine::Sprite(rec->CreateBlankTexture(64, 64, name), engine::RectI{0, 0, 64, 64});
    }
    void Tap(const std::string& path) {
        std::string error;
        ASSERT_TRUE(driver->Tap(path, &error)) << error;
    }

    engine::RecordingRenderBackend* rec = nullptr;
    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<engine::ScriptDriver> driver;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

}  // namespace uitest
