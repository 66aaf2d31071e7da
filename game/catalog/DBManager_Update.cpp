// The catalog update from the packaged CSV tables, and the statement builders of catalog rows.
#include <fmt/format.h>
#include <charconv>
#include <map>
#include <set>
#include <stdexcept>

#include "game/catalog/CSVReader.h"
#include "game/catalog/DBManager.h"

namespace game {

namespace {
// Turns two CSV tables, items and sub item positions, into one SQL transaction that adds or
// refreshes catalog items. DBUpdateTest reads both tables and the known kind numbers, UpdateBatch
// checks the rows and joins the statements, and RunQuery gets the text only once it is complete. A
// bad item row, or a bad position row of a listed item, therefore throws before any statement has
// run. The CreateQuery builders only return text; the item builders share this conflict clause,
// which has no closing semicolon so that a builder can append further columns to it.
constexpr std::string_view kItemUpdate =
    " ON CONFLICT (CAT_PARTS_ITEM_SEQ) DO UPDATE SET CAT_PARTS_KIND_SEQ = "
    "excluded.CAT_PARTS_KIND_SEQ, ITEM_NUMBER = excluded.ITEM_NUMBER, IS_AD = excluded.IS_AD, "
    "IS_PAY = excluded.IS_PAY, IS_SECRET = excluded.IS_SECRET, IS_NEW = excluded.IS_NEW";

// A value for the message: long texts are cut so one bad field cannot flood the output.
std::string Shown(std::string_view text) {
    constexpr std::size_t kMax = 40;
    if (text.size() <= kMax) return std::string(text);
    return std::string(text.substr(0, kMax)) + "...";
}

// Only a whole number in int range: "1e3", "3014.0" or "99999999999" name their row and column.
int IntOf(const CSVReader::Row& row, const std::string& column, const std::string& table,
          std::size_t line) {
    auto it = row.find(column);
    if (it == row.end()) {
        throw std::runtime_error(
            fmt::format("{}: row {} has no column \"{}\"", table, line, column));
    }
    // The view below points into this string, so it must live as long as the view. It also keeps
    // the untrimmed text for the error message.
    const std::string whole = CSVReader::ToText(it->second);
    std::string_view text = whole;
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // std::from_chars accepts a minus sign but no plus sign, so "+12" has to lose its sign here to
    // be read as 12.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    // The end pointer check rejects a number followed by something else: "3014.0" parses as 3014
    // but stops at the dot. A blank field is empty after trimming and fails too.
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) {
        throw std::runtime_error(
            fmt::format("{}: row {} column \"{}\" is not a whole number{}: {}", table, line, column,
                        r.ec == std::errc::result_out_of_range ? " in range" : "", Shown(whole)));
    }
    return v;
}
}  // namespace

// An existing item keeps its row and takes over the listed columns. PRODUCT_SEQ and ITEM_THEME are
// not among them, so an update through this statement leaves both as they were.
std::string DBManager::CreateQueryInsertItem(int item, int kind, int itemNumber, int isAd,
                                             int isPay, int isSecret, int isNew) {
    return fmt::format(
        "INSERT INTO TB_CAT_PARTS_ITEM (CAT_PARTS_ITEM_SEQ, CAT_PARTS_KIND_SEQ, ITEM_NUMBER, "
        "IS_AD, IS_PAY, IS_SECRET, IS_NEW) VALUES ({}, {}, '{}', {}, {}, {}, {}){};",
        item, kind, ItemNumberText(itemNumber), isAd, isPay, isSecret, isNew, kItemUpdate);
}

// The theme is appended after the shared clause as one more assignment, so it is refreshed on an
// existing row as well.
std::string DBManager::CreateQueryInsertItemWithTheme(int item, int kind, int itemNumber, int isAd,
                                                      int isPay, int isSecret, int isNew,
                                                      CatPartsItemTheme theme) {
    return fmt::format(
        "INSERT INTO TB_CAT_PARTS_ITEM (CAT_PARTS_ITEM_SEQ, CAT_PARTS_KIND_SEQ, ITEM_NUMBER, "
        "IS_AD, IS_PAY, IS_SECRET, IS_NEW, ITEM_THEME) VALUES ({}, {}, '{}', {}, {}, {}, {}, "
        "{}){}, ITEM_THEME = excluded.ITEM_THEME;",
        item, kind, ItemNumberText(itemNumber), isAd, isPay, isSecret, isNew,
        static_cast<int>(theme), kItemUpdate);
}

// The fixed flags 0, 1, 0, 0 mean not ad, pay, not secret and not new. On a conflict they
// overwrite the flags of the existing row too.
std::string DBManager::CreateQueryInsertPayItem(int item, int kind, int itemNumber,
                                                int productSeq) {
    return fmt::format(
        "INSERT INTO TB_CAT_PARTS_ITEM (CAT_PARTS_ITEM_SEQ, CAT_PARTS_KIND_SEQ, ITEM_NUMBER, "
        "IS_AD, IS_PAY, IS_SECRET, IS_NEW, PRODUCT_SEQ) VALUES ({}, {}, '{}', 0, 1, 0, 0, "
        "{}){}, PRODUCT_SEQ = excluded.PRODUCT_SEQ;",
        item, kind, ItemNumberText(itemNumber), productSeq, kItemUpdate);
}

// No column list is given, so the values must follow the column order of the table.
std::string DBManager::CreateQueryInsertItemPosition(int item, int subItem, int x, int y) {
    return fmt::format("INSERT INTO TB_CAT_PARTS_SUB_ITEM_POSITION VALUES ({}, {}, {}, {});", item,
                       subItem, x, y);
}

// UpdateListRemoveCatPartsKind joins this table with the worn items to find the kinds they hide.
std::string DBManager::CreateQueryInsertItemRemoveCatParts(int item, int kind) {
    return fmt::format("INSERT INTO TB_REMOVE_CAT_PARTS VALUES ({}, {});", item, kind);
}

std::string DBManager::CreateQueryClearNew() {
    return "UPDATE TB_CAT_PARTS_ITEM SET IS_NEW = 0;";
}

DBManager::UpdateSummary DBManager::DBUpdateTest() {
    // Read as text: the typed reading would turn "1e3" or "3014.0" into whole numbers.
    const auto positionRows = CSVReader::Read("Data/sub_item_position", false);
    const auto items = CSVReader::Read("Data/item", false);
    std::set<int> kinds;
    {
        // The inner block destroys the query and then its connection before RunQuery starts the
        // update.
        auto c = Open();
        auto k = c.Prepare("SELECT CAT_PARTS_KIND_SEQ FROM TB_CAT_PARTS_KIND;");
        while (k.Step()) kinds.insert(k.Int(0));
    }
    UpdateSummary summary;
    const std::string q = UpdateBatch(items, positionRows, kinds, summary);
    RunQuery(q);
    return summary;
}

// Row numbers in messages start at 1, hence n + 1. The counts are added to summary, which is not
// reset here and may be partly filled when a row throws.
std::string DBManager::UpdateBatch(const std::vector<CSVReader::Row>& items,
                                   const std::vector<CSVReader::Row>& positionRows,
                                   const std::set<int>& kinds, UpdateSummary& summary) {
    const std::string positionTable = "Data/sub_item_position";
    const std::string itemTable = "Data/item";
    // Grouping by item first avoids a scan of all position rows for each item. Rows 0 and 2 for
    // item 7 become 7 -> {0, 2}, in file order.
    std::map<int, std::vector<std::size_t>> positions;  // item seq -> row indexes
    for (std::size_t n = 0; n < positionRows.size(); ++n) {
        positions[IntOf(positionRows[n], "item_seq", positionTable, n + 1)].push_back(n);
    }
    // A table without rows is a broken or truncated file, not a catalog without new items:
    // taken as it is, it would clear every new badge.
    if (items.empty()) throw std::runtime_error(itemTable + " has no item rows");

    // The badges are cleared before the inserts, which set IS_NEW to 1. With the order reversed,
    // the new items would lose their badge at once.
    std::string q = "BEGIN TRANSACTION;" + CreateQueryClearNew();
    q.reserve(items.size() * 420 + positionRows.size() * 80);
    for (std::size_t n = 0; n < items.size(); ++n) {
        const auto& row = items[n];
        const int item = IntOf(row, "item_seq", itemTable, n + 1);
        const int kind = IntOf(row, "kind_seq", itemTable, n + 1);
        if (!kinds.count(kind)) {
            throw std::runtime_error(
                fmt::format("{}: row {} column \"kind_seq\" names no kind of the catalog: {}",
                            itemTable, n + 1, kind));
        }
        // The table supplies only the ad flag; pay and secret are written as 0, also over an
        // existing item.
        q += CreateQueryInsertItem(item, kind, IntOf(row, "item_number", itemTable, n + 1),
                                   IntOf(row, "is_ad", itemTable, n + 1), 0, 0, 1);
        ++summary.items;
        auto it = positions.find(item);
        if (it == positions.end()) continue;
        for (std::size_t k : it->second) {
            // k is the index in the position table, so an error names the row there and not the
            // item row.
            const auto& p = positionRows[k];
            q += CreateQueryInsertItemPosition(item, IntOf(p, "sub_item_seq", positionTable, k + 1),
                                               IntOf(p, "x", positionTable, k + 1),
                                               IntOf(p, "y", positionTable, k + 1));
            ++summary.positions;
        }
    }
    q += "COMMIT;";
    return q;
}

}  // namespace game
