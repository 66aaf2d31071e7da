// The worn-parts store: the rows of TB_WEAR_CAT_PARTS for every slot.
//
// Statement shapes are fixed; OVER_TEXT, the one text a player types, is bound as a value
// instead of being pasted into the SQL, so any text (quotes, NUL bytes, any length) is stored
// as typed and cannot change the statement.
#include <fmt/format.h>

#include <cmath>
#include <map>

#include "game/catalog/CatInfo.h"
#include "game/catalog/CatalogSql.h"
#include "game/catalog/DBManager.h"

namespace game {

namespace {

// Writes placed parts to the worn-parts table and reads them back joined with their catalog data.
// Placed records and catalog layers are both reduced to a Row, which AppendInsert turns into a
// statement plus one bound text; a Batch gathers several of these into a single transaction. Most
// writers finish their batch before opening a connection, so a rejected record leaves the table
// untouched. Reads of worn rows go through ReadWornRows, which also attaches the remove rules of
// each item. CatInfo holds the shared starting cat and the hidden kinds, and DBManager::Env
// supplies the scale for overlay texts.
constexpr int kOverlayTextKind = static_cast<int>(CatPartsKindType::OverlayText);
constexpr int kBgKind = static_cast<int>(CatPartsKindType::Bg);

// One worn row in the column order of the INSERT: group, slot, kind, item, sub item, position,
// text, then text color, style and size. Both RowOf functions fill it by position, so reordering
// fields here silently changes what they store.
struct Row {
    int g, s, k, i, u;
    float x, y;
    std::string t;
    int c, st, sz;
};

// Overlay texts sit on the text canvas; the store keeps world units.
std::pair<float, float> StoredPosition(const CatParts& p) {
    if (static_cast<int>(p.catPartsKindType) == kOverlayTextKind) {
        // With a scale of 0.5, a text at (100, -40) is stored as (50, -20). The negated comparison
        // below also catches NaN, and isfinite catches infinity.
        const float scale = DBManager::Env().textCanvasScale;
        // Before the screen has measured its canvas the scale is 0: writing would put every
        // text at the origin for good.
        if (!(scale > 0.0f) || !std::isfinite(scale)) {
            throw sql::SqlError("the text canvas scale is not known yet; the text was not stored");
        }
        return {p.positionX * scale, p.positionY * scale};
    }
    return {p.positionX, p.positionY};
}

// The slot argument decides where the row goes, whatever slot the record itself names. The saves
// from display trees pass scaled as true; the calls that add given records pass false and store
// the coordinates unchanged.
Row RowOf(const CatParts& p, int slot, bool scaled) {
    auto [x, y] = scaled ? StoredPosition(p) : std::pair{p.positionX, p.positionY};
    return {p.catPartsGroup,
            slot,
            p.catPartsKindSeq,
            p.catPartsItemSeq,
            p.catPartsSubItemSeq,
            x,
            y,
            p.overText,
            p.overTextColor,
            p.overTextStyle,
            p.overTextSize};
}

// A layer without an item or kind gets 0 for the missing number, and a missing text becomes an
// empty one. The initial position is stored without scaling.
Row RowOf(const CatPartsSubItem& l, int slot) {
    const int kind =
        l.catPartsItem && l.catPartsItem->catPartsKind ? l.catPartsItem->catPartsKind->seq : 0;
    const int item = l.catPartsItem ? l.catPartsItem->seq : 0;
    return {l.catPartsGroup,
            slot,
            kind,
            item,
            l.seq,
            l.initPositionX,
            l.initPositionY,
            l.overText.value_or(""),
            l.overTextColor,
            l.overTextStyle,
            l.overTextSize};
}

// Each statement holds one placeholder and pushes one value, so the nth question mark of a batch
// belongs to the nth entry of v. Positions are written as quoted text and read back with
// ParseFloatText. The missing semicolon lets a single insert run alone.
void AppendInsert(std::string& q, std::vector<sql::Value>& v, const Row& r) {
    q += fmt::format(
        "INSERT INTO TB_WEAR_CAT_PARTS VALUES ({}, {}, {}, {}, {}, '{}', '{}', ?, {}, {}, {})", r.g,
        r.s, r.k, r.i, r.u, DBManager::FloatText(r.x), DBManager::FloatText(r.y), r.c, r.st, r.sz);
    v.emplace_back(r.t);
}

// Run appends the COMMIT, so it must be the last call and happen once. A batch dropped before Run
// sends nothing to the database.
struct Batch {
    std::string q = "BEGIN TRANSACTION;";
    std::vector<sql::Value> v;
    void Add(const Row& r) {
        AppendInsert(q, v, r);
        q += ";";
    }
    // No value is pushed here, so the statement must not contain a placeholder; one would take the
    // text of a later row.
    void Raw(std::string_view statement) {
        q += statement;
        q += ";";
    }
    void Run(sql::Connection& c) {
        q += "COMMIT;";
        c.Exec(q, v);
    }
};

// A missing tree or record stops the whole save while the batch is still being built, so the
// delete of a replacing save has not run either. The result holds plain pointers and does not own
// the records.
std::vector<const CatParts*> CollectAll(const std::vector<const CatPartsSource*>& trees) {
    std::vector<const CatParts*> all;
    for (const auto* tree : trees) {
        if (tree == nullptr) throw sql::SqlError("no display tree to save");
        auto parts = tree->CollectCatParts();
        for (const auto* p : parts) {
            if (p == nullptr) throw sql::SqlError("a part object carries no placed record");
        }
        all.insert(all.end(), parts.begin(), parts.end());
    }
    return all;
}

// ReadWornRows reads by column index: A.* fills 0 to 10, IMG_NAME is 11 and IS_GET_AD is 22. A
// column added to the worn table or to this list shifts those after it. The inner joins drop worn
// rows whose kind, item or sub item is not in the catalog, while the open LEFT JOIN at the end
// keeps items without a reward.
constexpr std::string_view kWornRowQuery =
    "SELECT A.*, B.IMG_NAME, C.ITEM_NUMBER, C.IS_AD, C.IS_PAY, C.IS_SECRET, C.IS_NEW, "
    "C.PRODUCT_SEQ, C.SECRET_SEQ, C.ITEM_THEME, D.FOLDER_NAME, D.LAYER_ORDER, (C.IS_AD = 1 AND "
    "E.CAT_PARTS_ITEM_SEQ IS NOT NULL) AS IS_GET_AD FROM TB_WEAR_CAT_PARTS A INNER JOIN "
    "TB_CAT_PARTS_KIND B ON B.CAT_PARTS_KIND_SEQ = A.CAT_PARTS_KIND_SEQ INNER JOIN "
    "TB_CAT_PARTS_ITEM C ON C.CAT_PARTS_ITEM_SEQ = A.CAT_PARTS_ITEM_SEQ INNER JOIN "
    "TB_CAT_PARTS_SUB_ITEM D ON D.CAT_PARTS_SUB_ITEM_SEQ = A.CAT_PARTS_SUB_ITEM_SEQ LEFT JOIN ";

}  // namespace

// The ending is pasted directly after the slot number, so it must start with a space. It may
// narrow the rows with AND, set their order, or do both.
std::vector<CatPartsSubItemPtr> DBManager::ReadWornRows(sql::Connection& c, int catSlotSeq,
                                                        std::string_view ending) {
    std::vector<CatPartsSubItemPtr> list;
    {
        auto q = c.Prepare(std::string(kWornRowQuery) + std::string(kRewardedItems) +
                           " E ON E.CAT_PARTS_ITEM_SEQ = A.CAT_PARTS_ITEM_SEQ WHERE "
                           "A.CAT_SLOT_SEQ = " +
                           std::to_string(catSlotSeq) + std::string(ending));
        while (q.Step()) {
            // Each row builds its own kind and item objects, even when several layers belong to
            // one item. That is why the rules are copied to every layer further down.
            auto kind = std::make_shared<CatPartsKind>(q.Int(2), q.Text(11).value_or(""));
            auto item = std::make_shared<CatPartsItem>(
                q.Int(3), kind, q.Text(12).value_or(""), q.Int(13) == 1, q.Int(14) == 1,
                q.Int(15) == 1, q.Int(16) == 1, q.Int(17), q.Int(18), q.Int(22) == 1,
                static_cast<CatPartsItemTheme>(q.Int(19)));
            list.push_back(std::make_shared<CatPartsSubItem>(
                q.Int(4), q.Text(20).value_or(""), q.Int(21), catSlotSeq, q.Int(0), item,
                ParseFloatText(q.Text(5).value_or("")), ParseFloatText(q.Text(6).value_or("")),
                q.Text(7), q.Int(8), q.Int(9), q.Int(10)));
        }
    }
    // The layers of one item share its rules: read once per item.
    std::map<int, std::vector<int>> rules;
    for (auto& layer : list) {
        const int item = layer->catPartsItem->seq;
        auto it = rules.find(item);
        // Three layers of one item cause a single ReadRemoveRules call. An item without rules is
        // remembered as well, with whatever that call returned.
        if (it == rules.end()) it = rules.emplace(item, ReadRemoveRules(c, item)).first;
        layer->catPartsItem->listRemoveCatPartsKindSeq = it->second;
    }
    return list;
}

void DBManager::AddCatParts(const CatParts& catParts) {
    std::string q;
    std::vector<sql::Value> v;
    AppendInsert(q, v, RowOf(catParts, catParts.catSlotSeq, false));
    auto c = Open();
    c.Exec(q, v);
}

// A null record throws before the connection is opened, so none of the list is added.
void DBManager::AddCatParts(const std::vector<const CatParts*>& listCatParts) {
    Batch b;
    for (const auto* p : listCatParts) {
        if (p == nullptr) throw sql::SqlError("no placed record to add");
        b.Add(RowOf(*p, p->catSlotSeq, false));
    }
    auto c = Open();
    b.Run(c);
}

// The returned text has one placeholder for the overlay text, which the caller must bind. Only
// position and text change. An overlay text goes through the canvas scale here, so this throws
// while the scale is unknown.
std::string DBManager::UpdateCatPartsStatement(const CatParts& catParts) {
    auto [x, y] = StoredPosition(catParts);
    return fmt::format(
        "UPDATE TB_WEAR_CAT_PARTS SET POSITION_X = '{}', POSITION_Y = '{}', OVER_TEXT = ? WHERE "
        "CAT_PARTS_GROUP = {} AND CAT_SLOT_SEQ = {} AND CAT_PARTS_SUB_ITEM_SEQ = {}",
        FloatText(x), FloatText(y), catParts.catPartsGroup, catParts.catSlotSeq,
        catParts.catPartsSubItemSeq);
}

void DBManager::UpdateCatParts(const CatParts& catParts) {
    const std::string q = UpdateCatPartsStatement(catParts);
    auto c = Open();
    c.Exec(q, {sql::Value(catParts.overText)});
}

// The sub item is not part of the condition, so all layers of the group in this slot go together.
void DBManager::DeleteCatParts(const CatParts& catParts) {
    auto c = Open();
    c.Exec(fmt::format(
        "DELETE FROM TB_WEAR_CAT_PARTS WHERE CAT_PARTS_GROUP = {} AND CAT_SLOT_SEQ = {}",
        catParts.catPartsGroup, catParts.catSlotSeq));
}

void DBManager::DeleteCatParts(int catSlotSeq, const std::vector<int>& listCatPartsGroup) {
    // Without this return an empty list would produce a condition with nothing between its
    // brackets. Groups 3 and 7 give "IN (3,7)".
    if (listCatPartsGroup.empty()) return;
    auto c = Open();
    c.Exec(fmt::format(
        "DELETE FROM TB_WEAR_CAT_PARTS WHERE CAT_SLOT_SEQ = {} AND CAT_PARTS_GROUP IN ({})",
        catSlotSeq, fmt::join(listCatPartsGroup, ",")));
}

// The old groups are deleted before the new rows go in, so a new record may reuse an old group
// number. The delete uses catSlotSeq, while each new row goes to the slot named in its own record.
void DBManager::ReplaceCatPartsGroups(int catSlotSeq, const std::vector<int>& listOldGroup,
                                      const std::vector<const CatParts*>& listCatParts) {
    Batch b;
    if (!listOldGroup.empty())
        b.Raw(fmt::format(
            "DELETE FROM TB_WEAR_CAT_PARTS WHERE CAT_SLOT_SEQ = {} AND CAT_PARTS_GROUP IN ({})",
            catSlotSeq, fmt::join(listOldGroup, ",")));
    for (const auto* p : listCatParts) {
        if (p == nullptr) throw sql::SqlError("no placed record to add");
        b.Add(RowOf(*p, p->catSlotSeq, false));
    }
    auto c = Open();
    b.Run(c);
}

void DBManager::DeleteCatPartsWithCatSlotSeq(int catSlotSeq) {
    auto c = Open();
    c.Exec(fmt::format("DELETE FROM TB_WEAR_CAT_PARTS WHERE CAT_SLOT_SEQ = {}", catSlotSeq));
}

// The main cat and the initial cat are kept; the rows of every other slot are removed.
void DBManager::DeleteAllCatPartsOnCatSlot() {
    auto c = Open();
    c.Exec(fmt::format("DELETE FROM TB_WEAR_CAT_PARTS WHERE CAT_SLOT_SEQ NOT IN ({}, {})",
                       CatInfo::MAIN_CAT_SLOT_SEQ, CatInfo::INIT_CAT_SLOT_SEQ));
}

// Rows are added to what the slot already holds. Null entries are skipped here, whereas the lists
// of placed records throw on them.
void DBManager::SaveCatPartsWithList(const std::vector<CatPartsSubItemPtr>& listCatPartsSubItem,
                                     int catSlotSeq) {
    Batch b;
    for (const auto& l : listCatPartsSubItem) {
        if (l) b.Add(RowOf(*l, catSlotSeq));
    }
    auto c = Open();
    b.Run(c);
}

// Delete and inserts share one transaction. A list that is empty or holds only null entries leaves
// the slot empty.
void DBManager::ReplaceCatPartsWithList(const std::vector<CatPartsSubItemPtr>& listCatPartsSubItem,
                                        int catSlotSeq) {
    Batch b;
    b.Raw(fmt::format("DELETE FROM TB_WEAR_CAT_PARTS WHERE CAT_SLOT_SEQ = {}", catSlotSeq));
    for (const auto& l : listCatPartsSubItem) {
        if (l) b.Add(RowOf(*l, catSlotSeq));
    }
    auto c = Open();
    b.Run(c);
}

// Adds the parts of one display tree to the slot without deleting first; SaveCatSlotWithGo is the
// replacing form.
void DBManager::SaveCatPartsWithGo(const CatPartsSource& go, int catSlotSeq) {
    Batch b;
    for (const auto* p : CollectAll({&go})) b.Add(RowOf(*p, catSlotSeq, true));
    auto c = Open();
    b.Run(c);
}

// The slot ends up with exactly the parts of the given trees. An unknown canvas scale throws
// during building if any part is an overlay text, and the old rows then stay.
void DBManager::SaveCatSlotWithGo(int catSlotSeq,
                                  const std::vector<const CatPartsSource*>& listGo) {
    Batch b;
    b.Raw(fmt::format("DELETE FROM TB_WEAR_CAT_PARTS WHERE CAT_SLOT_SEQ = {}", catSlotSeq));
    for (const auto* p : CollectAll(listGo)) b.Add(RowOf(*p, catSlotSeq, true));
    auto c = Open();
    b.Run(c);
}

void DBManager::LoadCatParts(int catSlotSeq) {
    // The connection is opened before the batch is built because the source slot has to be read
    // first. The same connection then runs the batch.
    auto c = Open();
    auto list = ReadWornRows(c, catSlotSeq, " ORDER BY A.CAT_PARTS_SUB_ITEM_SEQ DESC");
    // The main cat is emptied and refilled in one transaction: a killed run leaves the old
    // main cat or the loaded one, never an empty one.
    Batch b;
    b.Raw(fmt::format("DELETE FROM TB_WEAR_CAT_PARTS WHERE CAT_SLOT_SEQ = {}",
                      CatInfo::MAIN_CAT_SLOT_SEQ));
    // A slot that yields no rows loads the starting cat instead. Either way the rows are written
    // under the main slot number, not the slot they came from.
    const auto& source = list.empty() ? CatInfo::listInitCatPartsSubItem : list;
    for (const auto& l : source) {
        if (l) b.Add(RowOf(*l, CatInfo::MAIN_CAT_SLOT_SEQ));
    }
    b.Run(c);
}

// With isBg true only the background kind is returned, otherwise everything except it.
std::vector<CatPartsSubItemPtr> DBManager::GetListMainWearCatParts(bool isBg) {
    auto c = Open();
    return ReadWornRows(
        c, CatInfo::MAIN_CAT_SLOT_SEQ,
        fmt::format(" AND B.CAT_PARTS_KIND_SEQ {} {} ORDER BY A.CAT_PARTS_SUB_ITEM_SEQ DESC",
                    isBg ? "==" : "!=", kBgKind));
}

std::vector<CatPartsSubItemPtr> DBManager::GetListWearCatPartsWithCatSlotSeq(int catSlotSeq) {
    auto c = Open();
    return ReadWornRows(c, catSlotSeq, " ORDER BY D.LAYER_ORDER DESC");
}

// Returns null without an item, or when the sub item does not belong to the kind of that item,
// since the join runs over the kind.
CatPartsSubItemPtr DBManager::GetCatPartsSubItem(int catPartsSubItemSeq, int catSlotSeq,
                                                 int catPartsGroup,
                                                 const CatPartsItemPtr& catPartsItem) {
    if (!catPartsItem) return nullptr;
    auto c = Open();
    auto q = c.Prepare(fmt::format(
        "SELECT B.*, C.POSITION_X, C.POSITION_Y FROM TB_CAT_PARTS_ITEM A INNER JOIN "
        "TB_CAT_PARTS_SUB_ITEM B ON A.CAT_PARTS_KIND_SEQ = B.CAT_PARTS_KIND_SEQ LEFT JOIN "
        "TB_CAT_PARTS_SUB_ITEM_POSITION C ON A.CAT_PARTS_ITEM_SEQ = C.CAT_PARTS_ITEM_SEQ AND "
        "B.CAT_PARTS_SUB_ITEM_SEQ = C.CAT_PARTS_SUB_ITEM_SEQ WHERE A.CAT_PARTS_ITEM_SEQ = {} AND "
        "B.CAT_PARTS_SUB_ITEM_SEQ = {}",
        catPartsItem->seq, catPartsSubItemSeq));
    CatPartsSubItemPtr result;
    while (q.Step()) {
        // B.* must supply four columns, 0 to 3, for the position to be at 4 and 5. The left join
        // gives NULL there when the item has no position of its own, and the IsNull flag tells
        // that apart from a real 0.
        result = std::make_shared<CatPartsSubItem>(catPartsSubItemSeq, q.Text(2).value_or(""),
                                                   q.Int(3), catSlotSeq, catPartsGroup,
                                                   catPartsItem, !q.IsNull(4), q.Int(4), q.Int(5));
    }
    return result;
}

// Returns the layers of an item ready to be placed in a slot, all with the same new group number.
// That number is the highest in the slot plus one: groups 1, 2 and 5 give 6, and an empty slot
// gives 1. It is computed and not reserved, so a second call before the rows are stored returns
// the same number.
std::vector<CatPartsSubItemPtr> DBManager::GetCatPartsSubItem(const CatPartsItemPtr& catPartsItem,
                                                              int catSlotSeq) {
    std::vector<CatPartsSubItemPtr> list;
    if (!catPartsItem) return list;
    std::vector<int> types;
    for (auto t : catPartsItem->listCatPartsSubItemType) types.push_back(static_cast<int>(t));
    if (types.empty()) return list;  // an item without layers (Special) has nothing to read
    auto c = Open();
    auto q = c.Prepare(fmt::format(
        "SELECT B.*, C.POSITION_X, C.POSITION_Y, D.* FROM TB_CAT_PARTS_ITEM A INNER JOIN "
        "TB_CAT_PARTS_SUB_ITEM B ON A.CAT_PARTS_KIND_SEQ = B.CAT_PARTS_KIND_SEQ LEFT JOIN "
        "TB_CAT_PARTS_SUB_ITEM_POSITION C ON A.CAT_PARTS_ITEM_SEQ = C.CAT_PARTS_ITEM_SEQ AND "
        "B.CAT_PARTS_SUB_ITEM_SEQ = C.CAT_PARTS_SUB_ITEM_SEQ INNER JOIN(SELECT "
        "IFNULL(MAX(CAT_PARTS_GROUP), 0) + 1 AS NEXT_CAT_PARTS_GROUP FROM TB_WEAR_CAT_PARTS WHERE "
        "CAT_SLOT_SEQ = {}) D WHERE A.CAT_PARTS_ITEM_SEQ = {} AND B.CAT_PARTS_SUB_ITEM_SEQ IN ({})",
        catSlotSeq, catPartsItem->seq, fmt::join(types, ",")));
    while (q.Step()) {
        // Index 6 is the new group number, following the four sub item columns and the two
        // position columns.
        list.push_back(std::make_shared<CatPartsSubItem>(q.Int(0), q.Text(2).value_or(""), q.Int(3),
                                                         catSlotSeq, q.Int(6), catPartsItem,
                                                         !q.IsNull(4), q.Int(4), q.Int(5)));
    }
    return list;
}

void DBManager::UpdateListRemoveCatPartsKind() {
    auto c = Open();
    auto q = c.Prepare(fmt::format(
        "SELECT B.CAT_PARTS_KIND_SEQ FROM TB_WEAR_CAT_PARTS A INNER JOIN TB_REMOVE_CAT_PARTS B ON "
        "A.CAT_PARTS_ITEM_SEQ = B.CAT_PARTS_ITEM_SEQ WHERE CAT_SLOT_SEQ = {} GROUP BY "
        "B.CAT_PARTS_KIND_SEQ",
        CatInfo::MAIN_CAT_SLOT_SEQ));
    // The map is filled aside and moved in at the end, so a failing query leaves the previous
    // hidden kinds in place. Key and value are both the kind number. If no worn item of the main
    // cat has a rule, the shared map becomes empty.
    std::map<int, int> hidden;
    while (q.Step()) hidden[q.Int(0)] = q.Int(0);
    CatInfo::hashtableRemoveCatPartsKindSeq = std::move(hidden);
}

}  // namespace game
