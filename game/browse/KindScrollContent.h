#pragma once
// The kind strip: one cell per kind of the catalog, in display order, built once. Selecting a
// kind redraws every cell's icon and rebuilds the item grid for it.
#include <string>

#include "game/browse/BrowseTemplates.h"
#include "game/cat/Multicast.h"
#include "game/catalog/CatPartsKind.h"
#include "game/ui/BasicBehaviour.h"

namespace game {

class DBManager;
class ItemScrollContent;
class MainCanvas;

class KindScrollContent : public BasicBehaviour {
  public:
    using RefreshContent = Multicast<>;
    using SelectContent = Multicast<CatPartsKindType>;

    std::string goKindContent = BrowseTemplates::KIND_CONTENT;
    DBManager* dbManager = nullptr;
    MainCanvas* mainCanvas = nullptr;
    ItemScrollContent* itemScrollContent = nullptr;
    RefreshContent refreshContent;
    SelectContent selectContent;

    void Init() override;
    void CreateContent();
    // A kind the cat's items hide is refused with the "not available" alert; nothing changes.
    void SelectKind(const CatPartsKindPtr& catPartsKind, int scrollMove);
    void SetKind(CatPartsKindType catPartsKindType);

  protected:
    void Start() override { Init(); }

  private:
    bool initialized_ = false;
};

}  // namespace game
