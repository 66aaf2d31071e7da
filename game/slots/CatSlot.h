#pragma once
// One cell of the save-slot layer: the slot's number badge, the thumbnail of the cat stored
// there or the empty mark, the selected and normal looks, and deleting the slot.
#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"
#include "game/ui/BasicBehaviour.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class CatSlotCat;
class DBManager;

class CatSlot : public BasicBehaviour {
  public:
    // Set by the screen layout unless noted.
    engine::GameObject* goMainCanvas = nullptr;
    engine::GameObject* goCatSlotNumber = nullptr;
    engine::GameObject* goCatSlotCat = nullptr;
    engine::GameObject* goCatSlotBg = nullptr;
    engine::GameObject* goCatSlotEmpty = nullptr;
    int catSlotPage = 1;  // the page the cell shows
    int position = 1;     // 1, 2 or 3 on the page
    int catSlotSeq = 1;   // the slot the cell shows
    bool isSelected = false;
    engine::Sprite slotBgN, slotBgS, numberBgN, numberBgS;
    // The badge has one picture; the tints tell selected from normal.
    engine::Color numberColorN{0.78f, 0.70f, 0.68f, 1};
    engine::Color numberColorS{1, 1, 1, 1};
    DBManager* dbManager = nullptr;
    engine::Text* textCatSlotNumber = nullptr;
    CatSlotCat* catSlotCat = nullptr;
    engine::RectTransform* rtCatSlotCat = nullptr;
    // Found when the cell starts.
    engine::Image* imageSlotBg = nullptr;
    engine::Image* imageNumberBg = nullptr;

    // The first drawing; also run by the screen before the layer first shows, so the layer
    // never shows a frame of undrawn cells.
    void Init() override;
    void InitVariables() override;

    // Shows the slot number and draws the thumbnail.
    void CreateCatSlot();
    void SetSelect(bool isSelected);
    // Draws the thumbnail again and shows it, or the empty mark when the slot holds nothing.
    void RefreshCatSlot();
    // Asks, then empties this slot (the one the cell shows when OK is pressed).
    void DeleteCatSlot();
    bool isEmpty() const;
    // Init has run (the thumbnail has been drawn once).
    bool initialized() const { return initialized_; }

  protected:
    void Start() override { Init(); }

  private:
    bool initialized_ = false;
};

}  // namespace game
