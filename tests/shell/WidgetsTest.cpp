// The small layout widgets on the headless game: scaling for wide screens, covering the camera,
// the attention shake.
#include "ShellFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "game/ui/ButtonCf.h"
#include "game/ui/SpriteStretch.h"
#include "game/ui/UIInfo.h"
#include "game/ui/UIResize.h"

using namespace game;

// The expected factor is the screen's aspect over the design's, but at least 1. For 1296x1920 that
// is 0.675 / 0.5625 = 1.2; the taller 1080x2400 gives 0.8 and stays at 1.
TEST_F(ShellTest, UIResizeScalesOnlyScreensWiderThanTheDesign) {
    struct Case {
        float width, height, expected;
    };
    for (const Case& c : {Case{1080, 1920, 1}, Case{1080, 2400, 1}, Case{1296, 1920, 1.2f}}) {
        UIInfo::SetCanvasMetrics(1080, 1920, c.width, c.height, 1);
        engine::GameObject* go = engine::GameObject::Create("Panel");
        // Depth starts at a value other than 1, so the last check can tell an untouched z from one
        // that was overwritten.
        go->transform().SetLocalScale({1, 1, 0.5f});
        go->AddComponent<UIResize>();
        Frames(1);
        EXPECT_FLOAT_EQ(go->transform().localScale().x, c.expected) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(go->transform().localScale().y, c.expected);
        EXPECT_FLOAT_EQ(go->transform().localScale().z, 0.5f);
        engine::GameObject::Destroy(go);
    }
}

TEST_F(ShellTest, SpriteStretchCoversTheCameraView) {
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    auto* camera = cam->AddComponent<engine::Camera>();
    // The orthographic size is half the view's height, so the view is 19.2 units tall and, at
    // 540/960, 10.8 wide. For the 4x4 picture the terms are 19.2 / 4 = 4.8 and 10.8 / 4 = 2.7, and
    // the larger wins.
    camera->SetOrthographicSize(9.6f);
    const float aspect = camera->aspect();  // 540 / 960
    // A picture of the camera's exact shape at half its size: both terms give 2.
    EXPECT_FLOAT_EQ(SpriteStretch::CoverScale(9.6f, aspect, 9.6f * aspect, 9.6f), 2);
    // A square picture must cover the height (the larger term).
    EXPECT_FLOAT_EQ(SpriteStretch::CoverScale(9.6f, aspect, 4, 4), 2 * 9.6f / 4);

    // The expected scale of 19.2 takes this 100 pixel picture as one unit wide. Being square, it
    // is again governed by the view's height.
    engine::PixelImage px;
    px.width = 100;
    px.height = 100;
    px.rgba.assign(100 * 100 * 4, 255);
    engine::GameObject* bg = engine::GameObject::Create("Bg");
    bg->AddComponent<engine::SpriteRenderer>(
        engine::Sprite(engine->backend().CreateTexture(px), {0, 0, 100, 100}));
    auto* stretch = bg->AddComponent<SpriteStretch>();
    Frames(2);
    EXPECT_TRUE(stretch->isApply);
    EXPECT_FLOAT_EQ(bg->transform().localScale().x, 2 * 9.6f / 1.0f);
}

TEST_F(ShellTest, ButtonCfShakesHalfASecondEveryFiveAndAHalf) {
    engine::GameObject* go = engine::GameObject::Create("GiftButton");
    auto* shake = go->AddComponent<ButtonCf>();
    Seconds(4.9);
    EXPECT_EQ(go->transform().localRotation(), 0);
    float biggest = 0;
    for (int i = 0; i < 20; ++i) {  // 5.0 to 5.33 s
        Frames(1);
        biggest = std::max(biggest, std::abs(go->transform().localRotation()));
    }
    // The lower bound proves that the button moved at all, the upper one that no sampled frame
    // went past the limit.
    EXPECT_GT(biggest, 1);
    EXPECT_LE(biggest, ButtonCf::SHAKE_DEGREES);
    Seconds(0.4);
    EXPECT_EQ(go->transform().localRotation(), 0);

    // Hidden mid-wait, shown again: the full five seconds start over.
    Seconds(3);
    go->SetActive(false);
    // No frame runs between hiding and this check, so the flag has to drop during SetActive
    // itself.
    EXPECT_FALSE(shake->isShake);
    go->SetActive(true);
    // Had the three seconds before hiding been kept, the shake would have come 2 seconds into this
    // wait and ended by 2.5, so the isShake check above and this wait together cover the restart.
    Seconds(4.5);
    EXPECT_EQ(go->transform().localRotation(), 0);
}
