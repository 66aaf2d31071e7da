#pragma once
// The background behind the main cat: the main cat's worn rows of kind Bg, composed apart from
// the cat under one container. It cannot be touched and takes no part in the animations.
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

#include "game/cat/Cat.h"
#include "game/catalog/CatPartsItem.h"
#include "game/catalog/CatPartsSource.h"
#include "game/ui/BasicBehaviour.h"

namespace game {

class DBManager;

class Bg : public BasicBehaviour, public CatPartsSource {
  public:
    std::string prefab;
    std::string subPrefab;
    engine::GameObject* goSub = nullptr;
    engine::GameObject* goDBManager = nullptr;
    // Parts can be destroyed behind the table's back (a reload, a parent's teardown), so it
    // holds weak references and skips the ones gone.
    using PartList = std::vector<engine::Weak<engine::GameObject>>;
    using BgGroupTable = std::map<int, PartList>;
    std::map<int, BgGroupTable> hashtableCatPartsKindPrefab;
    float resizeRatioX = 1;
    float resizeRatioY = 1;
    DBManager* dbManager = nullptr;

    Bg();

    void Init() override;
    void InitVariables() override;
    void InitUISize() override;
    void LoadCat();
    // Puts a background on in place of the one shown, under group -1, and stores its layers.
    void AddCatParts(const CatPartsItemPtr& catPartsItem);
    void TrashSelectedCatPartsKind(int catPartsKindSeq);

    // The wide-screen scale: the screen's width-to-height ratio over the design's.
    static float WideScreenScale();
    // The screen was laid out again (a resized window): the wide-screen scale of the new shape,
    // from the scale the layout gave.
    void Relayout();

    std::vector<const CatParts*> CollectCatParts() const override;

  protected:
    void Start() override;

  private:
    void ResetGroupTables();
    // Deletes the rows of every placement of a table (one statement), then destroys them.
    void TakeOff(BgGroupTable& table);
    engine::GameObject* CreatePart();

    bool initialized_ = false;
    engine::Vec3 layoutScale_{1, 1, 1};
};

}  // namespace game
