#pragma once
// Puts the database access on a scene object, so screen components find it the way they find
// each other. The store keeps no state between calls, so one per screen is plenty.
#include "engine/scene/Component.h"
#include "game/catalog/DBManager.h"

namespace game {

class DBManagerComponent : public engine::Component {
  public:
    DBManager dbManager;

    // The DBManager carried by `go`, or null.
    static DBManager* Find(const engine::GameObject* go) {
        auto* c = go ? go->GetComponent<DBManagerComponent>() : nullptr;
        return c ? &c->dbManager : nullptr;
    }
};

}  // namespace game
