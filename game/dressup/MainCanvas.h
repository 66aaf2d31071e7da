#pragma once
// The dress-up screen's controller: when the screen is created it computes the screen's
// movement distances and finds the components it works with.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/catalog/CatPartsKind.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {

class Bottom;
class Trash;

class Bg;
class Cat;
class CatSlot;
class DBManager;
class FlashOverlay;
class OverlayViewController;

class MainCanvas : public engine::Component {
  public:
    // Set by the screen layout.
    engine::GameObject* goCat = nullptr;
    engine::GameObject* goBg = nullptr;
    engine::GameObject* goTrash = nullptr;
    engine::GameObject* goBottom = nullptr;
    engine::GameObject* goKindScrollContent = nullptr;
    engine::GameObject* goItemScrollView = nullptr;
    engine::GameObject* goItemScrollContent = nullptr;
    engine::GameObject* goCatSlotContent1 = nullptr;
    engine::GameObject* goCatSlotContent2 = nullptr;
    engine::GameObject* goCatSlotContent3 = nullptr;
    engine::GameObject* goCatSlotPageInputField = nullptr;
    engine::GameObject* goFlashOverlay = nullptr;
    engine::GameObject* goRightOpenMenu = nullptr;
    engine::GameObject* goRightCloseMenu = nullptr;
    // Found when the screen is created.
    DBManager* dbManager = nullptr;
    Cat* cat = nullptr;
    Bg* bg = nullptr;
    int selectedCatSlotSeq = 0;
    engine::Camera* mainCamera = nullptr;
    engine::GameObject* capture = nullptr;
    bool progressTakeScreenshot = false;
    bool progressTakeGIF = false;
    CatPartsKindPtr selectedCatPartsKind;

    // --- The bottom panel's slide (MainCanvas_Panel.cpp)
    Trash* trash = nullptr;
    Bottom* bottom = nullptr;
    // The capture's step once the panel has settled while progressTakeScreenshot is set (the
    // flash and the screenshot sequence); set by the capture code.
    std::function<void()> onSettledForScreenshot;
    // Demos: the screen starts the parts' motion as soon as it opens (`--nod`).
    static inline bool startPartsMotionOnOpen = false;

    // Puts the panel's movers on the screen's objects and wires the up/down button; after
    // WireScreen, before any object starts.
    void WirePanel();
    // Opens or closes the bottom panel: the cat, the panel and the can slide together.
    void ToggleBottom();
    // Hides the panel and the can at once for a screenshot; the cat slides.
    void FullScreenBottom();
    void HandleEndCatAnim();
    void HandleEndBottomAnim();
    void HandleEndTrashAnim();
    // Runs once when the last of the three movers has arrived.
    void AfterEndUpDownAnim();
    // Starts or ends the parts' motion (the capture routines use it).
    void SetCatPartsAmin(bool isStart);

  private:
    void HandleEndAnim();
    void ShowUpDownPicture();
    // A movement whose end has not been handled yet: three movers that arrive in the same frame
    // call back in the same frame, and the end must run once.
    bool upDownPending_ = false;

  public:
    // The start-up wiring; the layout calls it once every object of the screen exists and
    // before any of them starts, because the cat reads the distances when it starts.
    void WireScreen();

    // --- Save slots (MainCanvas_Slots.cpp)
    CatSlot* catSlot1 = nullptr;
    CatSlot* catSlot2 = nullptr;
    CatSlot* catSlot3 = nullptr;
    engine::GameObject* goMainLayer = nullptr;
    engine::GameObject* goCatSlotLayer = nullptr;
    // Every cell on page 1, slot 1 selected, the field showing "1".
    void InitCatSlots();
    // The screen's slot button: the layer comes up over the main layer, drawn before it shows.
    void OpenCatSlotLayer();
    void CloseCatSlotLayer();
    void InputCatSlotPage(const std::string& inputCatSlotPage);
    void PrevCatSlotPage();
    void NextCatSlotPage();
    void SelectCatSlot(engine::GameObject* go);
    void ShowAlertViewSaveCatSlot();
    void SaveCatSlot();
    void LoadCatSlot();
    void ShowAlertViewDeleteAllCatSlot();
    void DeleteAllCatSlot();
    // The page a typed text asks for: a whole number, below 1 taken as 1 and above 999 as 999;
    // nothing for a text that is not a whole number.
    static std::optional<int> CatSlotPageOf(std::string_view text);
    // What the page field keeps of a typed text: its digits, at most three.
    static std::string CatSlotPageFieldText(std::string_view text);

    // Capture and sharing (MainCanvas_Capture.cpp).
    // Seconds a GIF encoding may take before the screen gives up on it.
    double gifResultTimeoutSeconds = 30;
    void TakeScreenshot();
    void TakeScreenshotWithGallery();
    void TakeGIF();
    void OpenAppSetting();
    void ProgressTakeGIF();
    // The panel is out of the way while a share waits: the flash, then the share picture.
    void StartScreenshotAfterPanel();
    engine::Routine IRequestGalleryPermission(int type);
    engine::Routine IProcessTakeScreenshot(float waitSeconds);
    engine::Routine IProcessTakeScreenshotWithGallery(float waitSeconds);
    engine::Routine EProgressTakeGIF(engine::Weak<OverlayViewController> overlayView);
    engine::Routine EProgressOVGIF(engine::Weak<OverlayViewController> overlayView);

  private:
    void CaptureSetPartsAnim(bool isStart);
    FlashOverlay* CaptureFlash();
    void HandleGIFResult(std::vector<std::uint8_t> bytes, int generation);
    void EndGIF(const std::string& message);
    engine::Weak<OverlayViewController> gifOverlay_;
    int gifGeneration_ = 0;
    bool gifRewardSubscribed_ = false;
};

}  // namespace game
