// Layout metrics and safe-area arithmetic the screens are built on.
#include <gtest/gtest.h>

#include "game/shell/DressUpSettings.h"
#include "game/ui/SafeAreaLayout.h"
#include "game/ui/UIInfo.h"

using namespace game;

// Checks pure calculations, with no engine running: canvas figures, safe-area anchors and insets,
// and settings read from JSON. UIInfo holds its figures in static state, so every block calls
// SetCanvasMetrics before it reads any. The last call here leaves them all at zero, and a later
// test in the same program has to set its own.
TEST(UIInfoTest, ReferenceCanvasFigures) {
    UIInfo::SetCanvasMetrics(1080, 1920, 1080, 1920, 0.01f);
    EXPECT_NEAR(UIInfo::GetItemScrollChildWidth(), 131.428f, 0.001f);
    EXPECT_NEAR(UIInfo::GetKindScrollHeight(), 171.428f, 0.001f);
    EXPECT_NEAR(UIInfo::GetItemScrollHeight(), 428.571f, 0.001f);
    EXPECT_FLOAT_EQ(UIInfo::GetSelectScrollWidth(), 1080);
    EXPECT_FLOAT_EQ(UIInfo::worldSpaceCanvasScale, 0.01f);
    EXPECT_FLOAT_EQ(UIInfo::sceneResizeScaleX, 1);
    EXPECT_FLOAT_EQ(UIInfo::canvasResizeScaleY, 0.01f);  // both scales come from x
    // speed 3 at 60 fps on this canvas: 3 * 1000 * 0.01 / 60
    EXPECT_FLOAT_EQ(UIInfo::GetCanvasSpeed(3, 1.0f / 60), 0.5f);

    // A wider (tablet) canvas keeps the reference height.
    UIInfo::SetCanvasMetrics(1080, 1920, 1440, 1920, 0.01f);
    // The first pair of arguments is the reference size and the second the actual canvas: 1440 /
    // 1080 is about 1.333 across, while 1920 / 1920 stays 1.
    EXPECT_FLOAT_EQ(UIInfo::sceneResizeScaleX, 1440.0f / 1080);
    EXPECT_FLOAT_EQ(UIInfo::sceneResizeScaleY, 1);
    UIInfo::SetCanvasMetrics(0, 0, 0, 0, 0);  // no canvas yet: no division by zero
    EXPECT_EQ(UIInfo::worldSpaceCanvasScale, 0);
    EXPECT_EQ(UIInfo::sceneResizeScaleX, 0);
}

TEST(SafeAreaLayoutTest, TopCutOutAndFullScreen) {
    const float W = 1080, H = 1920;
    const platform::SafeRect full{0, 0, W, H};
    EXPECT_EQ(SafeAreaAnchors(full, W, H, {}), (AnchorBox{0, 0, 1, 1}));
    EXPECT_EQ(SafeAreaInsets(full, W, H, {}), (SideInsets{0, 0, 0, 0}));

    // The rectangle starts at y = 0 and is 100 short, and y counts up from the bottom, so the gap
    // is at the top: maxY is 1820 / 1920, about 0.948.
    const platform::SafeRect notch{0, 0, W, H - 100};
    AnchorBox a = SafeAreaAnchors(notch, W, H, {});
    EXPECT_FLOAT_EQ(a.maxY, (H - 100) / H);
    EXPECT_FLOAT_EQ(a.minY, 0);
    EXPECT_EQ(SafeAreaInsets(notch, W, H, {}), (SideInsets{0, 0, 100, 0}));

    // A side that is switched off is treated as if it had no cut-out: its anchor returns to the
    // screen edge and its inset to 0.
    SideSwitches noTop;
    noTop.useTop = false;
    EXPECT_FLOAT_EQ(SafeAreaAnchors(notch, W, H, noTop).maxY, 1);
    EXPECT_EQ(SafeAreaInsets(notch, W, H, noTop).top, 0);

    // Side cut-outs (landscape notch) with the switches that ignore them.
    const platform::SafeRect sides{44, 21, W - 88, H - 21};
    SideInsets in = SafeAreaInsets(sides, W, H, {});
    // Insets are listed left, right, top, bottom: right is 1080 - (44 + 992) = 44 and top is 1920
    // - (21 + 1899) = 0.
    EXPECT_EQ(in, (SideInsets{44, 44, 0, 21}));
    // The order differs from the insets: the bottom switch is second here, whereas the bottom
    // inset comes last. With only that one on, just minY moves, to 21 / 1920.
    SideSwitches onlyBottom{false, true, false, false};
    EXPECT_EQ(SafeAreaAnchors(sides, W, H, onlyBottom), (AnchorBox{0, 21 / H, 1, 1}));
    // A screen without a size yields the default box, not a division by zero.
    EXPECT_EQ(SafeAreaAnchors(sides, 0, 0, {}), (AnchorBox{}));
}

TEST(DressUpSettingsTest, PackagedValuesAndBrokenInput) {
    DressUpSettings defaults;
    EXPECT_FALSE(defaults.IsAdLive());
    EXPECT_EQ(defaults.FolderName(), "PawlyDressUp");

    std::string error;
    EXPECT_FALSE(defaults.TagForUnderAgeOfConsent());
    auto s = DressUpSettings::FromJson(
        R"({"isAdLive": true, "folderName": "Album", "terms": "https://t.example/x",
            "tagForUnderAgeOfConsent": true})",
        &error);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_TRUE(s.IsAdLive());
    EXPECT_TRUE(s.TagForUnderAgeOfConsent());
    EXPECT_EQ(s.FolderName(), "Album");
    EXPECT_EQ(s.Terms(), "https://t.example/x");
    EXPECT_EQ(s.Policy(), defaults.Policy());  // missing fields keep the built-in value

    struct Case {
        const char* json;
        bool expectError;
    };
    // Text that is not a JSON object, and a folder name that is empty or climbs out of its
    // directory, report an error. A field of the wrong type is passed over silently and raises
    // none. Either way the built-in values remain.
    for (const Case& c :
         {Case{"{not json", true}, Case{"[1,2]", true},
          Case{R"({"folderName": "../../etc"})", true}, Case{R"({"folderName": ""})", true},
          Case{R"({"folderName": 7, "isAdLive": "yes"})", false}}) {
        std::string err;
        auto bad = DressUpSettings::FromJson(c.json, &err);
        EXPECT_EQ(!err.empty(), c.expectError) << c.json;
        EXPECT_EQ(bad.FolderName(), "PawlyDressUp") << c.json;
        EXPECT_FALSE(bad.IsAdLive()) << c.json;
    }
}
