#pragma once
// The item grid of the selected kind, rebuilt on every kind selection: the Text kind's two
// extra cells first, then one cell per item in the catalog's order, or the empty notice.
#include <string>

#include "engine/scene/Routine.h"
#include "game/browse/BrowseTemplates.h"
#include "game/browse/EtcItemContent.h"
#include "game/catalog/CatPartsKind.h"
#include "game/ui/BasicBehaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class AdsManager;
class DBManager;

class ItemScrollContent : public BasicBehaviour {
  public:
    std::string prefab = BrowseTemplates::ITEM_CONTENT;
    std::string prefabEtc = BrowseTemplates::ETC_ITEM_CONTENT;
    engine::GameObject* goMainCanvas = nullptr;
    engine::GameObject* goCat = nullptr;
    engine::GameObject* goBg = nullptr;
    engine::GameObject* goDBManager = nullptr;
    engine::GameObject* goEmptyItem = nullptr;
    AdsManager* adsManager = nullptr;
    engine::GameObject* goItemScroll = nullptr;
    engine::GameObject* goEtcItemContentTextSetting = nullptr;
    engine::GameObject* goEtcItemContentAddText = nullptr;
    CatPartsKindPtr catPartsKind;
    DBManager* dbManager = nullptr;

    void Init() override;
    void InitVariables() override;
    void CreateContent() { CreateContent(0); }
    // scrollMove 1 scrolls the grid to the top after this frame, any other non-zero value to
    // the bottom, 0 leaves it where it is.
    void CreateContent(int scrollMove);
    void CompleteEtcItemContent(EtcItemContentType etcItemContentType);

  protected:
    void Start() override { Init(); }

  private:
    engine::Routine AutoScroll(int scrollMove);
    engine::RoutineHandle autoScroll_;
    bool initialized_ = false;
};

}  // namespace game
