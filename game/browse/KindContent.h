#pragma once
// One cell of the kind strip, named "Kind:<kind seq>": its icon is OFF while the kind is hidden,
// pressed while it is the selected kind, normal otherwise.
#include <functional>

#include "engine/render/Sprite.h"

#include "engine/scene/Component.h"
#include "game/catalog/CatPartsKind.h"

namespace engine {
class Image;
}

namespace game {

class DBManager;
class MainCanvas;

class KindContent : public engine::Component {
  public:
    using SelectKind = std::function<void(const CatPartsKindPtr&, int scrollMove)>;

    MainCanvas* mainCanvas = nullptr;
    CatPartsKindPtr catPartsKind;
    DBManager* dbManager = nullptr;
    engine::Image* image = nullptr;
    SelectKind selectKind;

    void RefreshContent();
    void SelectContent(CatPartsKindType catPartsKindType);
    void OnClickKind();

  protected:
    void Start() override;

  private:
    const engine::Sprite* shown_ = nullptr;  // the icon on the image now
};

}  // namespace game
