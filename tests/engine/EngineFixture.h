#pragma once
// A running engine on the recording backend with the virtual clock (60 frames a second), plus
// helpers to build small scenes and read what happened.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RecordingRenderBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "support/LogCapture.h"

namespace testkit {

using testsupport::LogCapture;

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::EngineConfig c;
        c.width = 540;
        c.height = 960;
        c.virtualClock = true;
        auto b = std::make_unique<engine::RecordingRenderBackend>(c.width, c.height);
        rec = b.get();
        c.backend = std::move(b);
        eng = std::make_unique<engine::Engine>(std::move(c));
        ASSERT_TRUE(eng->ok());
    }
    void TearDown() override { eng.reset(); }

    engine::World& world() { return eng->world(); }
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) eng->Step();
    }
    // A camera at the origin seeing 10 world units of height (96 px per unit on 960 px).
    engine::Camera* AddCamera(float orthographicSize = 5) {
        auto* o = world().Create("Main Camera");
        o->SetTag("MainCamera");
        o->transform().SetLocalPosition({0, 0, -10});
        auto* cam = o->AddComponent<engine::Camera>();
        cam->SetOrthographicSize(orthographicSize);
        return cam;
    }
    engine::Sprite BlankSprite(int w, int h, std::string name = "blank") {
        return engine::Sprite(rec->CreateBlankTexture(w, h, name), engine::RectI{0, 0, w, h});
    }
    engine::GameObject* AddSprite(std::string name, engine::GameObject* parent,
                                  engine::Vec3 pos = {}, int w = 100, int h = 100) {
        auto* o = world().Create(std::move(name), parent);
        o->transform().SetLocalPosition(pos);
        o->AddComponent<engine::SpriteRenderer>(BlankSprite(w, h));
        return o;
    }

    engine::RecordingRenderBackend* rec = nullptr;
    std::unique_ptr<engine::Engine> eng;
};

}  // namespace testkit
