// One pick of an item in one transaction: the replaced groups' deletes, the next group number,
// the inserts, the hidden kinds and the hidden groups' delete, in that order, on one connection.
#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/core/Log.h"
#include "game/catalog/DBManager.h"

namespace game {

DBManager::PickTransaction DBManager::BeginPick() {
    PickTransaction t(Open());
    t.c_.Exec("BEGIN TRANSACTION;");
    t.open_ = true;
    return t;
}

DBManager::PickTransaction::PickTransaction(sql::Connection connection)
    : c_(std::move(connection)) {}

DBManager::PickTransaction::~PickTransaction() {
    // A failed statement has rolled back already.
    if (!open_ || !c_.Handle() || sqlite3_get_autocommit(c_.Handle()) != 0) return;
    try {
        c_.Exec("ROLLBACK;");
    } catch (const std::exception& e) {
        // Closing the connection rolls back as well; this only says why the explicit one failed.
        engine::log::Errorf("A pick could not be rolled back: {}", e.what());
    }
}

void DBManager::PickTransaction::DeleteCatParts(int catSlotSeq,
                                                const std::vector<int>& listCatPartsGroup) {
    if (listCatPartsGroup.empty()) return;
    c_.Exec(fmt::format(
        "DELETE FROM TB_WEAR_CAT_PARTS WHERE CAT_SLOT_SEQ = {} AND CAT_PARTS_GROUP IN ({})",
        catSlotSeq, fmt::join(listCatPartsGroup, ",")));
}

std::vector<CatPartsSubItemPtr> DBManager::PickTransaction::GetCatPartsSubItem(
    const CatPartsItemPtr& catPartsItem, int catSlotSeq) {
    return ReadCatPartsSubItem(c_, catPartsItem, catSlotSeq);
}

void DBManager::PickTransaction::AddCatParts(const std::vector<const CatParts*>& listCatParts) {
    InsertCatParts(c_, listCatParts);
}

std::map<int, int> DBManager::PickTransaction::GetListRemoveCatPartsKind() {
    return ReadListRemoveCatPartsKind(c_);
}

void DBManager::PickTransaction::Commit() {
    c_.Exec("COMMIT;");
    open_ = false;
}

sql::PendingCommit DBManager::PickTransaction::CommitInBackground() {
    open_ = false;
    return sql::CommitInBackground(std::move(c_));
}

}  // namespace game
