// Storing where the player moved a placement.
#include <string>
#include <vector>

#include "game/catalog/DBManager.h"

namespace game {

void DBManager::UpdateCatParts(const std::vector<const CatParts*>& listCatParts) {
    if (listCatParts.empty()) return;
    // Every statement is built before the connection opens, so a record that cannot be stored
    // leaves the rows as they were.
    std::string q = "BEGIN TRANSACTION;";
    std::vector<sql::Value> values;
    for (const auto* p : listCatParts) {
        if (p == nullptr) throw sql::SqlError("no placed record to store");
        q += UpdateCatPartsStatement(*p);
        q += ";";
        values.emplace_back(p->overText);
    }
    q += "COMMIT;";
    auto c = Open();
    c.Exec(q, values);
}

}  // namespace game
