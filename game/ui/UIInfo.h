#pragma once
// Process-wide layout metrics of the screens, the movement distances of the dress-up screen and
// the end flags of its three movers. Filled by the two screen controllers; never reset.
namespace game {

class UIInfo {
  public:
    UIInfo() = delete;

    static constexpr int ITEM_COLUMN_COUNT = 7;
    static constexpr int SPACING = 20;
    static constexpr int PADDING = 20;

    static inline float resolutionX = 0;
    static inline float resolutionY = 0;
    static inline float canvasResizeScaleX = 0;
    static inline float canvasResizeScaleY = 0;
    static inline float sceneResizeScaleX = 0;
    static inline float sceneResizeScaleY = 0;
    static inline float canvasWidth = 0;
    static inline float canvasHeight = 0;
    static inline float catMoveY = 0;
    static inline float bottomMoveY = 0;
    static inline float trashMoveY = 0;
    static inline float worldSpaceCanvasScale = 0;
    static inline float bottomOpenSpeed = 3;
    static inline bool isBottomOpen = true;
    static inline bool isEndCatAnim = true;
    static inline bool isEndBottomAnim = true;
    static inline bool isEndTrashAnim = true;

    // The intro screen's metrics from its canvas: reference resolution, canvas size and the
    // canvas's local x scale. A zero reference or height leaves the derived scales at 0 instead
    // of dividing by zero.
    static void SetCanvasMetrics(float referenceX, float referenceY, float width, float height,
                                 float localScaleX);

    // World units a panel movement covers in a frame of `deltaSeconds`.
    static float GetCanvasSpeed(float speed, float deltaSeconds);
    // The same for the frame being played now.
    static float GetCanvasSpeed(float speed);
    // The width of one item cell: the canvas width less the gaps, over the grid's columns.
    static float GetItemScrollChildWidth();
    static float GetKindScrollHeight();
    static float GetItemScrollHeight();
    static float GetSelectScrollWidth() { return canvasWidth; }

    // --- Screens wider than the design (up to a tablet's 3:4). The design's rows are sized by
    // the canvas width, which would give a wide screen a panel over 40 % of its height and a
    // cat that rises under the banner; there the grid takes more columns, so the panel keeps
    // about the design's share of the height, and the cat rises less, in the same proportion.
    // The canvas width of the design's shape at this canvas height (the canvas width itself on
    // screens as narrow as the design or narrower, and before the canvas is measured).
    static float GetLayoutWidth();
    // The item grid's columns: ITEM_COLUMN_COUNT up to the design's shape, more beyond it, in
    // proportion to the width.
    static int GetItemColumnCount();
    // How far the cat moves with the panel, in world units: worldSpaceCanvasScale x 300 up to
    // the design's shape, in proportion to the layout width beyond it.
    static float GetCatMoveY();
};

}  // namespace game
