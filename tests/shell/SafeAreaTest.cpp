// Panels fitted to a simulated notch (--safe-area), as laid out on the screen.
#include "ShellFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Layout.h"
#include "game/popup/ViewKit.h"
#include "game/ui/SafeArea.h"
#include "game/ui/UnSafeArea.h"
#include "platform/Services.h"

using namespace game;

namespace {

float TopEdge(engine::GameObject* go) {
    engine::Vec3 c[4];
    go->rectTransform()->GetWorldCorners(c);
    return c[1].y;  // world space of a screen canvas is pixels, y up
}

}  // namespace

TEST_F(ShellTest, SafeAreaPanelsFollowATopCutOut) {
    platform::DesktopOptions o;
    o.safeInsets = {0, 100, 0, 0};
    platform::Services::Get().Configure(o);

    engine::GameObject* canvas = MakeCanvas();
    engine::GameObject* safe = kit::Node(canvas, "Safe");
    kit::Fill(safe);
    auto* fit = safe->AddComponent<SafeArea>();
    engine::GameObject* back = kit::Node(safe, "Backdrop");
    kit::Fill(back);
    auto* group = back->AddComponent<engine::VerticalLayoutGroup>();
    auto* grow = back->AddComponent<UnSafeArea>();
    grow->ChangeLayoutPadding({10, 10, 10, 10});
    Frames(3);

    const float H = static_cast<float>(height);
    EXPECT_TRUE(fit->isApply);
    EXPECT_FLOAT_EQ(safe->rectTransform()->anchorMax().y, (H - 100) / H);
    EXPECT_FLOAT_EQ(safe->rectTransform()->anchorMin().y, 0);
    EXPECT_NEAR(TopEdge(safe), H - 100, 0.5f);
    // The backdrop reaches the real top edge; its contents stay below the notch.
    EXPECT_NEAR(TopEdge(back), H, 0.5f);
    const float scale = canvas->transform().localScale().x;  // pixels per canvas unit
    EXPECT_EQ(group->padding.top, static_cast<int>(10 + 100 / scale));
    EXPECT_EQ(group->padding.bottom, 10);

    // The cut-out goes away (a rotation, say): both follow at the end of that frame.
    platform::Services::Get().SetSafeArea(std::make_unique<platform::DesktopSafeArea>());
    Frames(2);
    EXPECT_FLOAT_EQ(safe->rectTransform()->anchorMax().y, 1);
    EXPECT_NEAR(TopEdge(back), H, 0.5f);
    EXPECT_EQ(group->padding.top, 10);
}
