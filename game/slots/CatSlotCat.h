#pragma once
// The small picture of the cat stored in a save slot: one flat image per stored layer, scaled
// to the slot, drawn back to front as the main cat draws them. Overlay texts are left out.
#include <string>
#include <string_view>

#include "game/catalog/CatPartsItem.h"
#include "game/catalog/CatPartsSubItem.h"
#include "game/ui/BasicBehaviour.h"

namespace game {

class CatSlot;
class DBManager;

class CatSlotCat : public BasicBehaviour {
  public:
    // The thumbnail part's template: a rectangle hanging from the thumbnail's top centre,
    // pivot at its centre, with a record, an image and the placing component.
    static constexpr std::string_view PREFAB = "Prefabs/CatSlotParts";
    static void RegisterPrefab();

    std::string prefab{PREFAB};
    float resizeRatioX = 1;
    float resizeRatioY = 1;
    bool isEmpty = true;
    DBManager* dbManager = nullptr;
    CatSlot* catSlot = nullptr;

    // Draws the slot's stored layers again and sets isEmpty (a slot of only overlay texts is
    // not empty, though it draws nothing).
    void LoadCat();
    // Draws the initial cat instead of a stored one.
    void InitCatParts();
    // Adds the layers of one item without storing anything.
    void AddCatParts(const CatPartsItemPtr& catPartsItem);

  protected:
    void Start() override { Init(); }

  private:
    void Clear();
    void AddPart(const CatPartsSubItem& layer);
};

}  // namespace game
