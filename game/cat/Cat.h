#pragma once
// The main cat on the dress-up screen: 47 layer containers under the cat object, the part
// objects of every worn row of the main cat, the tables that find them by kind and group, and
// the notifications that drive the parts' animations.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "game/cat/CatParts.h"
#include "game/cat/Multicast.h"
#include "game/catalog/CatPartsItem.h"
#include "game/catalog/CatPartsSource.h"
#include "game/catalog/CatPartsSubItem.h"
#include "game/catalog/Sqlite.h"
#include "game/ui/BasicBehaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class DBManager;
class MainCanvas;
class Trash;

// Kind seq -> group number -> the part objects of that placement, in creation order.
using GroupTable = std::map<int, std::vector<engine::GameObject*>>;
using KindGroupTables = std::map<int, GroupTable>;

class Cat : public BasicBehaviour, public CatPartsSource {
  public:
    static constexpr int LAYER_COUNT = 47;

    using EndCatAnim = std::function<void()>;
    using StartCatPartsAnim = Multicast<>;
    using EndCatPartsAnim = Multicast<>;
    using SetCatPartsPrefebAnim = Multicast<CatParts&, engine::Vec3, engine::Vec3, float>;
    using MoveCatPartsAnim = Multicast<float>;

    // Templates by asset path (see CatTemplates.h); the layout may point them elsewhere.
    std::string prefab;
    std::string subPrefab;
    engine::GameObject* goDBManager = nullptr;
    engine::GameObject* goTrash = nullptr;
    engine::GameObject* goKindScrollViewBg = nullptr;
    engine::GameObject* goKindScrollView = nullptr;
    engine::GameObject* goButtonUpDown = nullptr;
    std::string canvasPrefab;
    std::string goTestSubPrefab;
    std::map<int, engine::GameObject*> hashtableCatPartsSubPrefab;
    KindGroupTables hashtableCatPartsKindPrefab;
    float resizeRatioX = 1;
    float resizeRatioY = 1;
    engine::Vec3 startPosition{};
    engine::Vec3 endPosition{};
    MainCanvas* mainCanvas = nullptr;
    DBManager* dbManager = nullptr;
    EndCatAnim endCatAnim;
    StartCatPartsAnim startCatPartsAnim;
    EndCatPartsAnim endCatPartsAnim;
    SetCatPartsPrefebAnim setCatPartsPrefebAnim;
    MoveCatPartsAnim moveCatPartsAnim;

    Cat();

    void Init() override;
    void InitVariables() override;
    // Discards every part and builds the main cat again from the store.
    void LoadCat();

    // Starts (true) or ends the head nod of every picture part.
    void SetCatPartsAnim(bool isStart);
    // Passes the head's turn on to every picture part.
    void ProgressCatPartsPrefebAnim(CatParts& catParts, engine::Vec3 point, engine::Vec3 axis,
                                    float angle);

    // The drag callbacks every part of the main cat reports to.
    void StartMoveCatParts(CatParts& catParts, float touchX, float touchY);
    void MoveCatParts(CatParts& catParts, float touchX, float touchY, float moveX, float moveY);
    void EndMoveCatParts(CatParts& catParts, float touchX, float touchY);

    // --- Moving, trashing and the slide (Cat_Move.cpp, Cat_Anim.cpp)
    // Takes the placement of `catParts` off the cat and out of the store.
    void TrashCat(CatParts& catParts);
    // Recomputes the kinds the worn items hide, after parts were taken off, and redraws the
    // kind icons.
    void RefreshRemovedKinds();
    // Starts a slide towards the place UIInfo::isBottomOpen asks for; the callback runs in the
    // frame after the cat arrived.
    void ToggleCat(EndCatAnim endCatAnim);
    Trash* trash = nullptr;

    // Every part object of the cat (container by container), for the store's slot copy.
    std::vector<const CatParts*> CollectCatParts() const override;
    // The part objects of one placement; empty when there is none.
    std::vector<engine::GameObject*> GroupOf(int catPartsKindSeq, int catPartsGroup) const;

    // --- Dressing (Cat_AddParts.cpp)
    // Puts an item on the main cat: takes off what it replaces, places its layers under a new
    // group, restores the basic parts, stores it all in one commit and takes off what the
    // item hides. A hidden kind gets the "not available" alert and nothing changes.
    void AddCatParts(const CatPartsItemPtr& catPartsItem);
    // Places the basic parts (Cat, Eye, Mouth) of the initial cat for every one of those kinds
    // that has no entry, from `nextCatPartsGroup` on, and appends their records.
    void CreateEmptyNotRemoveCatParts(std::vector<const CatParts*>& listAddCatParts,
                                      int nextCatPartsGroup);
    // Takes off every placement of a kind, then recomputes the hidden kinds; false (nothing
    // changed) when the store refused.
    bool TrashSelectedCatPartsKind(int catPartsKindSeq);
    // A pick is shown at once and committed on the committer thread; this hears how that
    // went. A commit the store refused puts the cat back as stored (it never held the pick) and
    // tells the player through the store-write guard. `wait`: block until the commit is done
    // (before anything that builds on the cat on screen); else only a finished one is heard.
    void SettlePick(bool wait = true);
    // One layer as a part object in its container, wired like every part of the main cat;
    // null (logged) when its layer order has no container.
    engine::GameObject* PlaceCatParts(const CatPartsSubItem& catPartsSubItem);

    // --- A new layout of the screen (Cat_Layout.cpp)
    // The screen was laid out again (a resized window) after UIInfo took the new canvas: the
    // raised place follows the new catMoveY and the cat stands where the panel's state asks (a
    // slide in progress ends there); the text layer takes the new canvas scale with every
    // overlay text kept at its place on the cat (previousTextScale: the layer's scale before).
    void Relayout(float previousTextScale);

  protected:
    void Start() override;
    void Update() override;

  private:
    void ResetGroupTables();
    void RemoveHandlers(engine::GameObject* part);
    void SetWidgetsActive(bool active);
    Trash* TrashCan();
    void EndMoveWidgets();
    void CheckMovingPartGone();
    // The part a finger is dragging; should it go before the finger lifts (the cat reloaded),
    // the panel's widgets come back and the can goes.
    engine::Weak<engine::GameObject> movingPart_;
    bool moving_ = false;
    sql::PendingCommit pendingPick_;

    bool initialized_ = false;
};

}  // namespace game
