#pragma once
// One item cell of the grid, named "Item:<kind seq>:<item number>": the icon with its advert,
// new and Halloween badges; a tap puts the item on the cat or the background, or offers the
// advert that earns it.
#include "engine/scene/Component.h"
#include "game/catalog/CatPartsItem.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class AdsManager;
class DBManager;

class ItemContent : public engine::Component {
  public:
    CatPartsItemPtr catPartsItem;
    engine::GameObject* goMainCanvas = nullptr;
    engine::GameObject* goCat = nullptr;
    engine::GameObject* goBg = nullptr;
    DBManager* dbManager = nullptr;
    AdsManager* adsManager = nullptr;
    // Layout references.
    engine::GameObject* goAd = nullptr;
    engine::GameObject* goNew = nullptr;
    engine::Image* imageItem = nullptr;
    engine::Image* imageItemTheme = nullptr;

    void OnClickItem();
    // What the advert reward does: records the item as earned, marks the record, then says
    // "Texts.GotIt" on `parent`. The item is not put on; the next tap does that.
    static void RewardItem(const CatPartsItemPtr& catPartsItem, engine::GameObject* parent);

  protected:
    void Start() override;

  private:
    void OfferAdvert();
};

}  // namespace game
