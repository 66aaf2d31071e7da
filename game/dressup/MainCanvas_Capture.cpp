// The dress-up screen's pictures: sharing a still, saving one into the gallery, recording a
// GIF after the rewarded advert.
#include <algorithm>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/gif/GifRecorder.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "game/ads/AdsManager.h"
#include "game/capture/CaptureFiles.h"
#include "game/capture/ScreenCapture.h"
#include "game/cat/Cat.h"
#include "game/dressup/MainCanvas.h"
#include "game/popup/AlertViewController.h"
#include "game/popup/FlashOverlay.h"
#include "game/popup/OverlayViewController.h"
#include "platform/Services.h"

namespace game {

namespace {

std::string Text(std::string_view key) {
    return engine::Localization::Instance().Get(key);
}

// A picture handed to the gallery: the sentence the player reads afterwards.
std::string SaveToGallery(const std::vector<std::uint8_t>& bytes, const std::string& fileName) {
    // The message shows the file name the gallery hands back in its result, which need not be the
    // one asked for.
    const std::string album = CaptureFiles::AlbumName();
    auto r = platform::Services::Get().Gallery().Save(bytes, album, fileName);
    if (!r.ok) return Text("Texts.SaveImageFailed");
    return CaptureFiles::SavedMessage(album, r.fileName);
}

}  // namespace

void MainCanvas::CaptureSetPartsAnim(bool isStart) {
    SetCatPartsAmin(isStart);
}

// Null both without an overlay object and without the component on it; callers then take the
// picture with no flash.
FlashOverlay* MainCanvas::CaptureFlash() {
    return goFlashOverlay ? goFlashOverlay->GetComponent<FlashOverlay>() : nullptr;
}

void MainCanvas::TakeScreenshot() {
    if (progressTakeScreenshot) return;
    // Set before the panel moves: it turns away a second tap, and StartScreenshotAfterPanel does
    // nothing unless it finds the flag set.
    progressTakeScreenshot = true;
    // The panel goes down and the cat to its full-screen place; when the last mover has
    // arrived, the panel's handshake calls StartScreenshotAfterPanel.
    FullScreenBottom();
}

void MainCanvas::StartScreenshotAfterPanel() {
    if (!progressTakeScreenshot) return;
    if (auto* flash = CaptureFlash()) flash->StartFlash(1);
    StartRoutine(IProcessTakeScreenshot(1));
}

// Waits, writes the picture to the share path and offers it to the share sheet. It relies on
// progressTakeScreenshot having been set by TakeScreenshot and is the step that clears it.
engine::Routine MainCanvas::IProcessTakeScreenshot(float waitSeconds) {
    co_await engine::WaitForSeconds(waitSeconds);
    const auto path = CaptureFiles::SharePath();
    std::string error;
    // Folder, capture and write each run only if the step before succeeded, and they share one
    // error string, so the log tells about the step that failed.
    bool written = engine::Paths::CreateDirectory(path.parent_path(), &error);
    if (written) {
        auto png = ScreenCapture::CapturePng(mainCamera, &error);
        written = png && engine::Paths::WriteBytes(path, *png, &error);
    }
    if (written) {
        if (!platform::Services::Get().Share().Share(path, "image/*", "Share", "")) {
            // Nothing opened: at least the player learns where the picture is.
            engine::log::Errorf("share: the share sheet did not open for {}", path.string());
            AlertViewController::Show(
                &gameObject(),
                engine::Localization::Instance().Get("Texts.SaveImageInFolder", {path.string()}));
        }
    } else {
        engine::log::Errorf("share: the picture could not be written to {}: {}", path.string(),
                            error);
        AlertViewController::Show(&gameObject(), Text("Texts.SaveImageFailed"));
    }
    // Reached on success and failure alike, as neither branch returns early; otherwise
    // TakeScreenshot would ignore every later tap.
    progressTakeScreenshot = false;
}

void MainCanvas::TakeScreenshotWithGallery() {
    StartRoutine(IRequestGalleryPermission(0));
}

void MainCanvas::TakeGIF() {
    StartRoutine(IRequestGalleryPermission(1));
}

// Shared gate for both gallery actions: type 0 saves a still, any other value goes on to the GIF
// advert. Permission is settled first, so the player does not watch an advert for a GIF that could
// not be saved.
engine::Routine MainCanvas::IRequestGalleryPermission(int type) {
    co_await engine::WaitForEndOfFrame();
    const auto answer =
        platform::Services::Get().Gallery().RequestPermission(CaptureFiles::AlbumName());
    if (answer == platform::GalleryPermission::ShouldAsk) {
        AlertViewController::Show(&gameObject(), Text("Texts.PermissionDenied"));
        co_return;
    }
    if (answer == platform::GalleryPermission::Denied) {
        AlertViewOptions options;
        options.cancelButtonTitle = Text("Texts.GoToAppSetting");
        // The cancel button serves as the way to the settings page. The alert holds the screen
        // weakly, so a press after the screen has gone does nothing.
        options.cancelButtonDelegate = [self = engine::Weak<MainCanvas>(this)] {
            if (auto* m = self.Get()) m->OpenAppSetting();
        };
        options.okButtonTitle = Text("Texts.Ok");
        options.okButtonDelegate = [] {};
        AlertViewController::Show(&gameObject(), Text("Texts.PermissionDenied"), options);
        co_return;
    }
    if (type == 0) {
        // The parts stay still from here until IProcessTakeScreenshotWithGallery starts them again
        // after the capture.
        CaptureSetPartsAnim(false);
        if (auto* flash = CaptureFlash()) flash->StartFlash(1);
        StartRoutine(IProcessTakeScreenshotWithGallery(1));
        co_return;
    }
    AdsManager* ads = AdsManager::Find(&gameObject());
    if (!ads) {
        // No advert service on this screen: the same answer as an advert that is not ready.
        AlertViewController::Show(&gameObject(), Text("Texts.LoadAd"));
        co_return;
    }
    // One subscription serves every GIF of this screen, however often the button is tapped. It is
    // made before the advert is requested, because its handler is what starts the recording.
    if (!gifRewardSubscribed_) {
        gifRewardSubscribed_ = true;
        ads->onGIFComplete.Subscribe(this, [self = engine::Weak<MainCanvas>(this)] {
            if (auto* m = self.Get()) m->ProgressTakeGIF();
        });
    }
    ads->WatchVideoWithGIF();
}

engine::Routine MainCanvas::IProcessTakeScreenshotWithGallery(float waitSeconds) {
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForSeconds(waitSeconds);
    std::string error;
    auto png = ScreenCapture::CapturePng(mainCamera, &error);
    std::string message;
    if (!png) {
        engine::log::Errorf("gallery: no picture to save: {}", error);
        message = Text("Texts.SaveImageFailed");
    } else {
        message = SaveToGallery(*png, CaptureFiles::GalleryFileName(CaptureFiles::Now(), ".png"));
    }
    // Runs whether or not the capture worked, so a failed picture does not leave the cat frozen.
    CaptureSetPartsAnim(true);
    AlertViewController::Show(&gameObject(), message);
}

void MainCanvas::OpenAppSetting() {
    if (!platform::Services::Get().Gallery().OpenAppSettings())
        engine::log::Error("gallery: the settings page could not be opened");
}

// A repeated reward during a recording is ignored. The overlay is also kept in gifOverlay_,
// because EndGIF has to dismiss it from whichever path finishes the job.
void MainCanvas::ProgressTakeGIF() {
    if (progressTakeGIF) return;
    progressTakeGIF = true;
    OverlayViewController* overlay = OverlayViewController::Show(&gameObject());
    gifOverlay_ = overlay;
    StartRoutine(EProgressTakeGIF(overlay));
}

// Records two seconds of motion, asks the recorder to encode them, then waits for the result or
// the deadline. The job ends through EndGIF, called either by HandleGIFResult or by the timeout
// below.
engine::Routine MainCanvas::EProgressTakeGIF(engine::Weak<OverlayViewController> overlayView) {
    // Looked up after every wait: the recorder may have gone meanwhile.
    auto recorderNow = [this] {
        return capture ? capture->GetComponent<engine::GifRecorder>() : nullptr;
    };
    co_await engine::WaitForEndOfFrame();
    CaptureSetPartsAnim(false);
    if (auto* recorder = recorderNow()) recorder->Record();
    co_await engine::WaitForEndOfFrame();
    // Restarted inside the recording, so every part's motion starts from its beginning.
    CaptureSetPartsAnim(true);
    // Runs beside this routine and lasts the same two seconds, so the bar fills while the frames
    // are recorded.
    StartRoutine(EProgressOVGIF(overlayView));
    co_await engine::WaitForSeconds(2);
    CaptureSetPartsAnim(false);
    co_await engine::WaitForEndOfFrame();
    auto* recorder = recorderNow();
    if (recorder) recorder->Pause();
    CaptureSetPartsAnim(true);
    // The number ties a result to its recording. The first recording gets 1; its result or its
    // timeout raises the counter to 2, so a late callback still carrying 1 is dropped, and the
    // next recording gets 3.
    const int generation = ++gifGeneration_;
    if (!recorder) {
        engine::log::Error("GIF: the screen has no recorder");
        // An empty result takes the ordinary ending, which removes the overlay and frees the
        // button.
        HandleGIFResult({}, generation);
        co_return;
    }
    recorder->Save(
        [](int, int) {},
        [self = engine::Weak<MainCanvas>(this), generation](std::vector<std::uint8_t> b) {
            if (auto* m = self.Get()) m->HandleGIFResult(std::move(b), generation);
        });
    // A recorder that never answers must not keep the button locked.
    const double deadline = engine::Time::unscaledTime() + gifResultTimeoutSeconds;
    // Ends when the job is finished, when the counter has moved on, or at the deadline. Unscaled
    // time keeps the limit in real seconds whatever the game's time scale.
    co_await engine::WaitUntil([this, generation, deadline] {
        return !progressTakeGIF || gifGeneration_ != generation ||
               engine::Time::unscaledTime() >= deadline;
    });
    // Still in progress under the same number means that only the deadline ended the wait.
    if (progressTakeGIF && gifGeneration_ == generation) {
        engine::log::Errorf("GIF: no result after {} s; given up", gifResultTimeoutSeconds);
        ++gifGeneration_;  // a late result is dropped
        EndGIF(Text("Texts.GIFTimeout"));
    }
}

engine::Routine MainCanvas::EProgressOVGIF(engine::Weak<OverlayViewController> overlayView) {
    float time = 0;
    do {
        time += engine::Time::deltaTime();
        // Half of the elapsed seconds: 0.5 s shows 0.25 and 2 s shows 1. The last frame usually
        // overshoots, say 2.02 s giving 1.01, hence the cap. The overlay is looked up each frame
        // as it may close early.
        if (auto* o = overlayView.Get()) o->SetProgress(std::min(time * 0.5f, 1.0f));
        co_await engine::WaitForNextFrame();
    } while (time < 2);
}

void MainCanvas::HandleGIFResult(std::vector<std::uint8_t> bytes, int generation) {
    // Drops a result that comes after the timeout or belongs to an earlier recording.
    if (generation != gifGeneration_ || !progressTakeGIF) return;
    // Raised before anything else, so a second callback for the same recording fails the test
    // above.
    ++gifGeneration_;
    if (bytes.empty()) {
        engine::log::Error("GIF: the recording kept no frames; nothing saved");
        EndGIF(Text("Texts.GIFEmpty"));
        return;
    }
    // The file is saved while the argument is evaluated, so the overlay stays up and the button
    // stays locked until the gallery has answered.
    EndGIF(SaveToGallery(bytes, CaptureFiles::GalleryFileName(CaptureFiles::Now(), ".gif")));
}

// The single ending of a GIF job, good or bad. Clearing the flag lets ProgressTakeGIF start again
// and releases the wait in EProgressTakeGIF; the overlay is dismissed before the alert appears.
void MainCanvas::EndGIF(const std::string& message) {
    progressTakeGIF = false;
    if (auto* o = gifOverlay_.Get()) o->Dismiss();
    gifOverlay_ = nullptr;
    AlertViewController::Show(&gameObject(), message);
}

}  // namespace game
