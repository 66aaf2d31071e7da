// The picture buttons of the dress-up screen, played as a player taps them: what lands in the
// album and the share file, and what the player reads afterwards.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "CaptureFixture.h"
#include "engine/app/Engine.h"
#include "engine/gif/GifRecorder.h"
#include "engine/localization/Localization.h"
#include "engine/render/PngCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/capture/CaptureFiles.h"
#include "game/dressup/MainCanvas.h"
#include "game/popup/OverlayViewController.h"
#include "platform/Services.h"

namespace capture_test {
namespace {

namespace fs = std::filesystem;

// Counts exact matches, so a share must hand over precisely the expected absolute path.
int CountOpened(const RecordingLinks& links, const std::string& what) {
    return static_cast<int>(std::count(links.opened.begin(), links.opened.end(), what));
}

// Starts with the panel open, because the share itself has to lower it before the picture is
// taken. The panel's colour at its centre is remembered first and must be absent from that spot in
// the shared file.
TEST_F(CaptureTest, ShareTwiceQuicklyGivesOneShareOfTheWorldWithoutThePanel) {
    Open(540, 960, /*closePanel=*/false);
    // Where the open panel is on screen, before the share lowers it.
    auto* bottom = world().Find("Bottom");
    ASSERT_NE(bottom, nullptr);
    const auto rect = engine_->ScreenRect(*bottom);
    ASSERT_TRUE(rect);
    const int px = static_cast<int>(rect->x + rect->w / 2),
              py = static_cast<int>(rect->y + rect->h / 2);
    // The lowest byte is alpha. Setting it to 0xff on both sides leaves only colour to compare:
    // 0x11223300 and 0x112233ff count as equal.
    const auto at = [](const engine::PixelImage& p, int x, int y) { return p.At(x, y) | 0xff; };
    const std::uint32_t panelColour = at(engine_->Screenshot(), px, py);

    main().TakeScreenshot();
    Frames(5);
    main().TakeScreenshot();  // ignored: the first share is still on its way
    EXPECT_TRUE(main().progressTakeScreenshot);
    Seconds(2);
    EXPECT_FALSE(main().progressTakeScreenshot);
    EXPECT_TRUE(main().goRightCloseMenu->activeInHierarchy());  // the panel stays down

    const fs::path share = data_ / "Share" / "purrlot_share_img.png";
    ASSERT_TRUE(fs::exists(share));
    // One opening after two calls shows that the second was dropped, not queued.
    EXPECT_EQ(CountOpened(*links_, fs::absolute(share).string()), 1);
    auto picture = engine::png::Load(share);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 540);
    EXPECT_EQ(picture->height, 960);
    // The cat's head is in the picture as on screen; the panel is not.
    EXPECT_EQ(at(*picture, 270, 200), at(engine_->Screenshot(), 270, 200));
    EXPECT_NE(at(*picture, px, py), panelColour);
    EXPECT_EQ(Alerts(), 0);

    // From the closed panel's button a second share replaces the file.
    const auto firstWrite = fs::last_write_time(share);
    Tap("ButtonShare");
    Seconds(2);
    EXPECT_EQ(CountOpened(*links_, fs::absolute(share).string()), 2);
    // Not strictly greater, since a file system with coarse times may give both writes the same
    // stamp. The count of two above shows that the second share ran.
    EXPECT_GE(fs::last_write_time(share), firstWrite);
}

TEST_F(CaptureTest, ShareThatCannotOpenSaysWhereThePictureIs) {
    Open();
    // An opener program that doesn't exist makes the opening fail while the file is still written.
    // This replaces the recording opener, so links_ must not be used from here on.
    platform::Services::Get().SetLinks(
        std::make_unique<platform::DesktopLinkOpener>("/nonexistent/opener"));
    Tap("ButtonShare");
    Seconds(1.5);
    const fs::path share = data_ / "Share" / "purrlot_share_img.png";
    EXPECT_TRUE(fs::exists(share));
    EXPECT_NE(AlertMessage().find(share.string()), std::string::npos) << AlertMessage();
    EXPECT_FALSE(main().progressTakeScreenshot);
}

TEST_F(CaptureTest, GallerySavesAreNamedAfterTheSecondAndNeverReplaceEachOther) {
    Open();
    // Both saves now happen in the same second, which forces the name clash: the first gets
    // 20250302090507, the second the same with -2.
    FixClock(2025, 3, 2, 9, 5, 7);
    Tap("ButtonGallery");
    Seconds(1.5);
    EXPECT_EQ(AlertMessage(), "Saved to /PawlyDressUp/20250302090507.png");
    CloseAlert();
    Tap("ButtonGallery");
    Seconds(1.5);
    EXPECT_EQ(AlertMessage(), "Saved to /PawlyDressUp/20250302090507-2.png");

    EXPECT_EQ(AlbumFiles(),
              (std::vector<std::string>{"20250302090507-2.png", "20250302090507.png"}));
    auto picture = engine::png::Load(Album() / "20250302090507.png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 540);
}

TEST_F(CaptureTest, FailedGallerySaveIsReportedAsAFailure) {
    Open();
    Tap("ButtonGallery");
    Frames(10);  // permission granted, album made; now the folder goes away under the game
    // The folder is replaced by a plain file of the same name, so a picture can neither be written
    // inside it nor the folder be made again.
    fs::remove_all(Album());
    { std::ofstream(Album()) << "not a folder"; }
    Seconds(1.5);
    EXPECT_EQ(AlertMessage(), engine::Localization::Instance().Get("Texts.SaveImageFailed"));
    // The reason goes to the log as well, while the player reads only the general message.
    EXPECT_GE(log_.Count("gallery: saving"), 1);
}

// Crosses the two refusals with the two buttons. Only Denied offers the way to the settings, and
// in no case may a picture be saved, an advert be asked for or a recording start.
TEST_F(CaptureTest, PermissionThatIsNotGivenSavesNothingAndShowsNoAdvert) {
    struct Case {
        platform::GalleryPermission answer;
        const char* button;
        bool settingsButton;
    } cases[] = {
        {platform::GalleryPermission::ShouldAsk, "ButtonGallery", false},
        {platform::GalleryPermission::Denied, "ButtonGallery", true},
        {platform::GalleryPermission::ShouldAsk, "ButtonGif", false},
        {platform::GalleryPermission::Denied, "ButtonGif", true},
    };
    Open();
    const std::string denied = engine::Localization::Instance().Get("Texts.PermissionDenied");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A new gallery for each case starts its counters at zero. Services owns it, so g is good
        // until the next round replaces it.
        auto gallery = std::make_unique<FixedPermissionGallery>(c.answer);
        auto* g = gallery.get();
        platform::Services::Get().SetGallery(std::move(gallery));
        // Lines from an earlier round would otherwise count against this one.
        log_.lines.clear();
        Tap(c.button);
        Seconds(1.5);
        EXPECT_EQ(AlertMessage(), denied);
        EXPECT_EQ(g->saves, 0);
        EXPECT_FALSE(log_.Contains("ads:"));
        EXPECT_FALSE(main().progressTakeGIF);
        // The alert's cancel button doubles as the way to the settings, so its being active tells
        // the two kinds of refusal apart.
        auto* settings = world().Find("AlertView/*/CancelButton");
        if (c.settingsButton) {
            ASSERT_NE(settings, nullptr);
            ASSERT_TRUE(settings->activeInHierarchy());
            Tap("CancelButton");
            Frames(2);
            EXPECT_EQ(g->settingsOpened, 1);
        } else {
            EXPECT_TRUE(settings == nullptr || !settings->activeInHierarchy());
            CloseAlert();
        }
        // Both branches close the alert, so the next round starts with none on screen.
        EXPECT_EQ(Alerts(), 0);
    }
}

TEST_F(CaptureTest, GifButtonWithPermissionAsksForTheAdvert) {
    Open();
    Tap("ButtonGif");
    Frames(3);
    // No advert is ready on this build: the player is told, nothing records.
    EXPECT_EQ(AlertMessage(), engine::Localization::Instance().Get("Texts.LoadAd"));
    EXPECT_FALSE(main().progressTakeGIF);
}

engine::GifRecorder* Recorder(game::MainCanvas& m) {
    return m.capture ? m.capture->GetComponent<engine::GifRecorder>() : nullptr;
}

// The ring may sit one level down or directly under the view, so both places are tried. The result
// is -1 when there is no overlay or image, which no real fill can be.
float OverlayFill(engine::World& w) {
    auto* view = w.Find("OverlayView");
    auto* o = view ? view->FindChild("*/Progress") : nullptr;
    if (view && !o) o = view->FindChild("Progress");
    auto* image = o ? o->GetComponent<engine::Image>() : nullptr;
    return image ? image->fillAmount() : -1;
}

TEST_F(CaptureTest, RewardedRecordingSavesALoopingGifOfTheScreen) {
    Open();
    FixClock(2025, 3, 2, 9, 5, 7);
    // Called directly, as after a watched advert: the button would first ask for one, and none is
    // ready here.
    main().ProgressTakeGIF();
    Frames(30);
    main().ProgressTakeGIF();  // a second reward while recording starts nothing
    EXPECT_EQ(main().gameObject().GetComponentsInChildren<game::OverlayViewController>().size(),
              1u);
    // Thirty frames at 60 a second are 0.5 s of the two-second recording, so 0.5 / 2 = 0.25. Had
    // the second call restarted the recording, the fill would be near zero.
    EXPECT_NEAR(OverlayFill(world()), 0.25f, 0.02f);
    {
        // The ring fills: inside it the card shows through on both sides, filled or not.
        Frames(30);
        // Sixty frames in, the ring is about half full, so a filled and an unfilled part can both
        // be checked in one picture.
        auto* ring = world().Find("OverlayView")->FindChild("*/Progress");
        ASSERT_NE(ring, nullptr);
        const auto rect = engine_->ScreenRect(*ring);
        ASSERT_TRUE(rect);
        const engine::PixelImage shot = engine_->Screenshot();
        const int cx = static_cast<int>(rect->x + rect->w / 2),
                  cy = static_cast<int>(rect->y + rect->h / 2);
        // 32% of the width to either side of the centre lies inside the ring's band: 32 pixels for
        // a ring 100 wide, whose edge is at 50.
        const int off = static_cast<int>(rect->w * 0.32f);
        // Four pixels above the ring's top edge the bare card is visible and serves as the
        // reference colour.
        const std::uint32_t card = shot.At(cx, static_cast<int>(rect->y) - 4);
        // Compares the three colour bytes and skips alpha by starting at shift 8. Each may differ
        // by up to 6, which allows for blending: 0x80 and 0x86 are near, 0x80 and 0x87 are not.
        auto near = [](std::uint32_t a, std::uint32_t b) {
            for (int shift = 8; shift < 32; shift += 8)
                if (std::abs(static_cast<int>((a >> shift) & 0xff) -
                             static_cast<int>((b >> shift) & 0xff)) > 6)
                    return false;
            return true;
        };
        EXPECT_TRUE(near(shot.At(cx - off, cy), card)) << std::hex << shot.At(cx - off, cy);
        EXPECT_TRUE(near(shot.At(cx + off, cy), card)) << std::hex << shot.At(cx + off, cy);
    }
    // The bar fills over the two seconds and is full for as long as the overlay stays.
    float lastFill = -1;
    ASSERT_TRUE(StepUntil([&] {
        // Read only while recording is in progress. Once it ends the overlay is gone and the -1
        // would overwrite the last real value.
        if (main().progressTakeGIF) lastFill = OverlayFill(world());
        return !main().progressTakeGIF;
    }));
    EXPECT_FLOAT_EQ(lastFill, 1.0f);
    EXPECT_EQ(AlertMessage(), "Saved to /PawlyDressUp/20250302090507.gif");
    EXPECT_EQ(world().Find("OverlayView"), nullptr);

    DecodedGif gif;
    ASSERT_TRUE(DecodeGif(ReadAll(Album() / "20250302090507.gif"), gif));
    // Half the 540 by 960 screen in both directions.
    EXPECT_EQ(gif.width, 270);
    EXPECT_EQ(gif.height, 480);
    EXPECT_TRUE(gif.loops);
    EXPECT_GE(gif.frames, 19);
    EXPECT_LE(gif.frames, 22);
    // A GIF stores delays in whole hundredths of a second, so 1/30 s (33.3 ms) becomes 3, which
    // reads back as 30 ms.
    EXPECT_EQ(gif.delays.front(), 30);  // 30 frames a second, in hundredths

    // The head nods in it: the top of the cat changes between frames, the floor does not.
    auto changed = [&](int y0, int y1) {
        int n = 0;
        for (std::size_t f = 1; f < gif.images.size(); ++f)
            for (int y = y0; y < y1; ++y)
                for (int x = 0; x < gif.width; ++x)
                    n += gif.images[f].At(x, y) != gif.images[0].At(x, y);
        return n;
    };
    EXPECT_GT(changed(40, 170), 500);
    // Exactly zero: still parts must keep the very same colours in every frame, or the picture
    // would flicker.
    EXPECT_EQ(changed(400, 480), 0);
}

TEST_F(CaptureTest, RecordingThatKeptNoFramesSavesNothingAndSaysSo) {
    Open();
    // Switched off before the recording starts, so it ends with nothing to encode. The test after
    // this one switches it off later, when frames have been kept.
    Recorder(main())->SetEnabled(false);  // keeps no frames
    main().ProgressTakeGIF();
    Seconds(2.5);
    EXPECT_FALSE(main().progressTakeGIF);
    EXPECT_EQ(AlertMessage(), engine::Localization::Instance().Get("Texts.GIFEmpty"));
    EXPECT_TRUE(AlbumFiles().empty());
}

TEST_F(CaptureTest, RecorderThatNeverAnswersDoesNotLockTheButton) {
    Open();
    // Shortened so that the wait after the recording ends well within the 3.5 seconds stepped
    // below.
    main().gifResultTimeoutSeconds = 3;
    main().ProgressTakeGIF();
    // Just past the two seconds of recording: the frames are in and the game is now waiting for
    // the recorder's result.
    Seconds(2.05);
    Recorder(main())->SetEnabled(false);  // its answer never comes through
    Seconds(3.5);
    EXPECT_FALSE(main().progressTakeGIF);
    EXPECT_EQ(world().Find("OverlayView"), nullptr);
    EXPECT_EQ(AlertMessage(), engine::Localization::Instance().Get("Texts.GIFTimeout"));
    CloseAlert();
    // The late answer is dropped: no file, no second message.
    Recorder(main())->SetEnabled(true);
    Seconds(1);
    EXPECT_TRUE(AlbumFiles().empty());
    EXPECT_EQ(Alerts(), 0);
}

TEST_F(CaptureTest, GifButtonPulsesWhileShown) {
    Open();
    auto* gif = world().Find("ButtonGif");
    ASSERT_NE(gif, nullptr);
    const float rest = 1.0f;
    // Sampled at a moment when the pulse is clearly above its resting size.
    Seconds(0.6);
    EXPECT_GT(gif->transform().localScale().x, rest * 1.05f);
    main().goRightCloseMenu->SetActive(false);
    // No frame runs between hiding the menu and this read, so the size has to be put back by the
    // hiding itself and not by a later update.
    EXPECT_FLOAT_EQ(gif->transform().localScale().x, rest);  // hidden at rest
}

}  // namespace
}  // namespace capture_test
