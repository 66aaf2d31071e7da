#pragma once
// An overlay-text part on the cat: a text box in the text layer that shows its stored text in
// its stored colour, weight and size, sized to the text between its bounds, and grows to its
// largest size while the player types into it (TestInput opens and ends the editing).
#include <string>

#include "engine/core/Math.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene/Component.h"

namespace engine {
class BoxCollider2D;
class GameObject;
class Image;
class InputField;
class LayoutElement;
class RectTransform;
class Text;
class VerticalLayoutGroup;
}  // namespace engine

namespace game {

class CatParts;
class DBManager;

class CanvasCatPartsPrefab : public engine::Component {
  public:
    // Bounds of the box, in canvas units (the text layer's units: about one screen pixel of a
    // 1080 x 1920 screen).
    static constexpr int MIN_WIDTH = 200, MIN_HEIGHT = 100;
    static constexpr int MAX_WIDTH = 900, MAX_HEIGHT = 600;
    // Characters a text may hold: four lines of ideographs at the large size fit the largest
    // box, so a text never runs out of its box, and it still reads as a caption on the cat.
    static constexpr int CHARACTER_LIMIT = 40;

    // Depth of a text part: "0." and 99999 - group in at least five digits, read as a number;
    // above group 99999 a later group still lies nearer.
    static float Depth(int catPartsGroup);
    // Font size of a size code: 1 -> 60, 2 -> 90, else 36.
    static float FontSize(int overTextSize);
    // The text colour of an index (outside 0 to 11: colour 0) and the field behind it: grey
    // behind white text, else white.
    static engine::Color TextColor(int overTextColor);
    static engine::Color FieldColor(int overTextColor);

    int minWidth = MIN_WIDTH, minHeight = MIN_HEIGHT;
    int maxWidth = MAX_WIDTH, maxHeight = MAX_HEIGHT;
    engine::GameObject* goTextShow = nullptr;
    engine::GameObject* goInputField = nullptr;
    engine::Text* textTextShow = nullptr;
    engine::InputField* inputField = nullptr;
    engine::Text* textInputField = nullptr;
    engine::Image* imageInputField = nullptr;
    DBManager* dbManager = nullptr;
    engine::RectTransform* rt = nullptr;
    engine::BoxCollider2D* bc2D = nullptr;
    engine::VerticalLayoutGroup* vlg = nullptr;
    CatParts* catParts = nullptr;
    bool initialized = false;
    bool isInitSetting = false;
    // The field's size as its layout group sees it (set with the box).
    engine::LayoutElement* fieldSize = nullptr;

    // Sizes the box to the text, within the bounds; the collider follows.
    void ResizeParent(float width, float height);
    // The largest box, room for typing; the collider keeps its size.
    void ResizeMaxParent();
    // Stores the field's text with the part's position; a text the storage refuses is put back
    // to the stored one.
    void UpdateData();
    // Stores a text without touching the field (an edit in progress, kept on pause); false when
    // the storage refused it (the player is told, the part keeps its stored text).
    bool StoreText(const std::string& text);

  protected:
    void Awake() override;
    void Start() override;

  private:
    void SetBoxSize(engine::Vec2 size);
    float createdY_ = 0;
};

}  // namespace game
