// Catalog queries: the initial cat, the kind list and the item lists.
#include <fmt/format.h>

#include "game/catalog/CatInfo.h"
#include "game/catalog/CatalogSql.h"
#include "game/catalog/DBManager.h"

namespace game {

namespace {
// Turns catalog rows into kind, item and layer objects. The kind list supplies the objects that
// the item list takes back, and the items share the kind they were asked for. InitCatParts stands
// apart: it builds the starting cat from three fixed kinds, puts one item into CatInfo and stores
// the rest as a slot. Columns are read by position, so the column order of the tables and of the
// SELECT lists is part of the contract.
constexpr std::string_view kHeldSecrets =
    "(SELECT SECRET_SEQ, MIN(USER_SECRET_SEQ) AS USER_SECRET_SEQ FROM TB_USER_SECRET GROUP BY "
    "SECRET_SEQ)";
CatPartsItemTheme Theme(int v) {
    return static_cast<CatPartsItemTheme>(v);
}
}  // namespace

// Runs on the caller's connection, so it also sees rows that an open transaction there has not
// committed. An item without rules gives an empty list.
std::vector<int> DBManager::ReadRemoveRules(sql::Connection& c, int catPartsItemSeq) {
    auto q = c.Prepare(fmt::format(
        "SELECT CAT_PARTS_KIND_SEQ FROM TB_REMOVE_CAT_PARTS WHERE CAT_PARTS_ITEM_SEQ = {}",
        catPartsItemSeq));
    std::vector<int> kinds;
    while (q.Step()) kinds.push_back(q.Int(0));
    return kinds;
}

// Takes item '0001' of each listed kind with its layers. Kinds 2, 24 and 25 get groups 1, 2 and 3,
// but group 3 is not stored because kind 25 goes to CatInfo instead.
void DBManager::InitCatParts() {
    const int kinds[] = {2, 24, 25};
    int g = 1;
    std::vector<CatPartsSubItemPtr> layers;
    {
        // The block closes this connection before SlotHolds and the rewrite open their own.
        auto c = Open();
        const std::string exclusion =
            fmt::format("AND C.CAT_PARTS_SUB_ITEM_SEQ NOT IN({}, {}, {})", 17, 22, 34);
        for (int k : kinds) {
            auto q = c.Prepare(
                "SELECT A.*, B.IMG_NAME, C.CAT_PARTS_SUB_ITEM_SEQ, C.FOLDER_NAME, C.LAYER_ORDER "
                "FROM TB_CAT_PARTS_ITEM A INNER JOIN TB_CAT_PARTS_KIND B ON A.CAT_PARTS_KIND_SEQ = "
                "B.CAT_PARTS_KIND_SEQ INNER JOIN TB_CAT_PARTS_SUB_ITEM C ON A.CAT_PARTS_KIND_SEQ = "
                "C.CAT_PARTS_KIND_SEQ " +
                exclusion +
                fmt::format(" WHERE A.CAT_PARTS_KIND_SEQ = {} AND A.ITEM_NUMBER = '0001'", k));
            while (q.Step()) {
                // A.* fills columns 0 to 9, so the joined columns start at 10. A column added to
                // TB_CAT_PARTS_ITEM would shift these indexes.
                auto kind = std::make_shared<CatPartsKind>(q.Int(1), q.Text(10).value_or(""));
                auto item = std::make_shared<CatPartsItem>(
                    q.Int(0), kind, q.Text(2).value_or(""), q.Int(3) == 1, q.Int(4) == 1,
                    q.Int(5) == 1, q.Int(6) == 1, q.Int(7), q.Int(8), false, Theme(q.Int(9)));
                auto layer = std::make_shared<CatPartsSubItem>(
                    q.Int(11), q.Text(12).value_or(""), q.Int(13), CatInfo::MAIN_CAT_SLOT_SEQ, g,
                    item, false, 0, 0);
                if (q.Int(1) == 25) {
                    CatInfo::catPartsItemOverlayText = item;
                } else {
                    layers.push_back(std::move(layer));
                }
            }
            // The group advances per kind, not per row, so the layers of one item stay together.
            ++g;
        }
    }
    // Rewritten only when it differs: a full disk must not stop a start that has nothing new
    // to store. One transaction, so slot -1 is never seen empty.
    if (!SlotHolds(CatInfo::INIT_CAT_SLOT_SEQ, layers))
        ReplaceCatPartsWithList(layers, CatInfo::INIT_CAT_SLOT_SEQ);
}

std::vector<CatPartsKindPtr> DBManager::GetListCatPartsKind() {
    auto c = Open();
    auto q = c.Prepare(fmt::format(
        "SELECT * FROM TB_CAT_PARTS_KIND WHERE CAT_PARTS_KIND_SEQ NOT IN ({}) ORDER BY ORDER_NUM",
        "1, 7, 16, 17, 19, 25"));
    std::vector<CatPartsKindPtr> list;
    while (q.Step())
        list.push_back(std::make_shared<CatPartsKind>(q.Int(0), q.Text(1).value_or("")));
    return list;
}

// A null kind gives an empty list without opening the database. The Special kind is assembled from
// secrets and products; other kinds read TB_CAT_PARTS_ITEM, leaving out secret items unless the
// secret is held or belongs to a product.
std::vector<CatPartsItemPtr> DBManager::GetListCatPartsItem(const CatPartsKindPtr& catPartsKind) {
    std::vector<CatPartsItemPtr> list;
    if (!catPartsKind) return list;
    auto c = Open();
    if (catPartsKind->catPartsKindType == CatPartsKindType::Special) {
        // TYPE sorts products before secrets, each with the highest number first: products 3 and 4
        // with secrets 8 and 9 come out as 4, 3, 9, 8.
        auto q = c.Prepare(
            "SELECT A.SECRET_SEQ AS SEQ, A.ITEM_NUMBER AS ITEM_NUMBER, 2 AS TYPE FROM TB_SECRET A "
            "WHERE A.PRODUCT_SEQ IS NOT NULL OR EXISTS (SELECT 1 FROM TB_USER_SECRET B WHERE "
            "B.SECRET_SEQ = A.SECRET_SEQ) "
            "UNION ALL "
            "SELECT PRODUCT_SEQ AS SEQ, ITEM_NUMBER AS ITEM_NUMBER, 1 AS TYPE FROM TB_PRODUCT "
            "WHERE ITEM_NUMBER IS NOT NULL "
            "ORDER BY TYPE ASC, SEQ DESC");
        while (q.Step()) {
            const int type = q.Int(2);
            if (type == 2) {
                // These entries have item number 0 as their seq; the secret or product number
                // identifies them. They return before the removal rules are read, which are looked
                // up by item seq.
                list.push_back(std::make_shared<CatPartsItem>(
                    0, catPartsKind, q.Text(1).value_or(""), false, false, true, false, 0, q.Int(0),
                    false, CatPartsItemTheme::NONE));
            } else if (type == 1) {
                list.push_back(std::make_shared<CatPartsItem>(
                    0, catPartsKind, q.Text(1).value_or(""), false, true, false, false, q.Int(0), 0,
                    false, CatPartsItemTheme::NONE));
            }
        }
        return list;
    }
    {
        // Reward and held-secret rows may repeat; reading them distinct keeps every item once.
        auto q = c.Prepare(
            "SELECT A.*, (IS_AD = 1 AND C.CAT_PARTS_ITEM_SEQ IS NOT NULL) AS IS_GET_AD FROM "
            "TB_CAT_PARTS_ITEM A LEFT JOIN " +
            std::string(kHeldSecrets) + " B ON A.SECRET_SEQ = B.SECRET_SEQ LEFT JOIN " +
            std::string(kRewardedItems) +
            " C ON A.CAT_PARTS_ITEM_SEQ = C.CAT_PARTS_ITEM_SEQ LEFT JOIN TB_SECRET D ON "
            "A.SECRET_SEQ = D.SECRET_SEQ WHERE A.CAT_PARTS_KIND_SEQ = " +
            std::to_string(catPartsKind->seq) +
            " AND (A.IS_SECRET = 0 OR B.USER_SECRET_SEQ IS NOT NULL OR D.PRODUCT_SEQ IS NOT NULL)"
            " ORDER BY A.IS_PAY DESC, A.PRODUCT_SEQ DESC, A.IS_SECRET DESC, D.SECRET_SEQ DESC,"
            " A.CAT_PARTS_ITEM_SEQ ASC");
        while (q.Step()) {
            list.push_back(std::make_shared<CatPartsItem>(
                q.Int(0), catPartsKind, q.Text(2).value_or(""), q.Int(3) == 1, q.Int(4) == 1,
                q.Int(5) == 1, q.Int(6) == 1, q.Int(7), q.Int(8), q.Int(10) == 1, Theme(q.Int(9))));
        }
    }
    // One query per item, run after the block above has finished the list's own statement.
    for (auto& item : list) item->listRemoveCatPartsKindSeq = ReadRemoveRules(c, item->seq);
    return list;
}

}  // namespace game
