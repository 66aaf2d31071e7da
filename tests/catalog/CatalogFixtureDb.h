#pragma once
// Small catalog databases for the store's tests and benchmarks: the real table layout, a
// handful of rows. Header only and free of the test framework, so benchmarks can use it too.
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/cat/CatParts.h"
#include "game/catalog/CatPartsSource.h"
#include "game/catalog/Sqlite.h"

namespace catalog_test {

// Item seqs of the fixture catalog.
enum Item : int {
    kCat1 = 1,         // Cat 0001, the initial body
    kCat2 = 2,         // Cat 0002
    kEyePlain = 10,    // Eye 0001
    kEyeAd = 11,       // advert item, no reward yet
    kEyeAdGot = 12,    // advert item, rewarded
    kEyePay2 = 13,     // bundle 2 item
    kEyePay1 = 14,     // bundle 1 item
    kEyeSecret1 = 15,  // secret 1 (held only after InsertSecret)
    kEyeSecret2 = 16,  // secret 2 (not held)
    kEyeSecret3 = 17,  // secret 3, which names a bundle
    kMouth1 = 20,
    kHat1 = 30,    // hides FrontHair (26) and BackHair (27)
    kOuter1 = 31,  // hides Top (8)
    kBg1 = 40,
    kBg2 = 41,
    kOverlay1 = 50,
    kOnepiece1 = 60,  // item position for layer 45: (540, 477)
};

// Schema and catalog rows into a new file at `file`.
void BuildCatalogDb(const std::filesystem::path& file);
// Runs SQL on a file directly (not through the store).
void ExecOn(const std::filesystem::path& file, const std::string& sql);
// One int from a query on the file.
int QueryInt(const std::filesystem::path& file, const std::string& sql);
// Rows of a slot as comparable text lines ("group|kind|item|sub|x|y|text|c|st|sz"), sorted.
std::vector<std::string> SlotRows(const std::filesystem::path& file, int slot);

namespace detail {
inline constexpr const char* kSchema = R"(
CREATE TABLE TB_CAT_PARTS_KIND (CAT_PARTS_KIND_SEQ INTEGER PRIMARY KEY, IMG_NAME TEXT, ORDER_NUM INTEGER);
CREATE TABLE TB_CAT_PARTS_ITEM (CAT_PARTS_ITEM_SEQ INTEGER PRIMARY KEY, CAT_PARTS_KIND_SEQ INTEGER,
  ITEM_NUMBER TEXT, IS_AD INTEGER, IS_PAY INTEGER, IS_SECRET INTEGER, IS_NEW INTEGER,
  PRODUCT_SEQ INTEGER, SECRET_SEQ INTEGER, ITEM_THEME INTEGER);
CREATE TABLE TB_CAT_PARTS_SUB_ITEM (CAT_PARTS_SUB_ITEM_SEQ INTEGER PRIMARY KEY, CAT_PARTS_KIND_SEQ INTEGER,
  FOLDER_NAME TEXT, LAYER_ORDER INTEGER);
CREATE TABLE TB_CAT_PARTS_SUB_ITEM_POSITION (CAT_PARTS_ITEM_SEQ INTEGER, CAT_PARTS_SUB_ITEM_SEQ INTEGER,
  POSITION_X INTEGER, POSITION_Y INTEGER, PRIMARY KEY (CAT_PARTS_ITEM_SEQ, CAT_PARTS_SUB_ITEM_SEQ));
CREATE TABLE TB_REMOVE_CAT_PARTS (CAT_PARTS_ITEM_SEQ INTEGER, CAT_PARTS_KIND_SEQ INTEGER);
CREATE TABLE TB_WEAR_CAT_PARTS (CAT_PARTS_GROUP INTEGER, CAT_SLOT_SEQ INTEGER, CAT_PARTS_KIND_SEQ INTEGER,
  CAT_PARTS_ITEM_SEQ INTEGER, CAT_PARTS_SUB_ITEM_SEQ INTEGER, POSITION_X TEXT, POSITION_Y TEXT,
  OVER_TEXT TEXT, OVER_TEXT_COLOR INTEGER, OVER_TEXT_STYLE INTEGER, OVER_TEXT_SIZE INTEGER);
CREATE TABLE TB_USER_AD_ITEM (CAT_PARTS_ITEM_SEQ INTEGER);
CREATE TABLE TB_SECRET (SECRET_SEQ INTEGER PRIMARY KEY, SEASON INTEGER, LEVEL INTEGER, VIEW_COUNT INTEGER,
  ITEM_NUMBER TEXT, PRODUCT_SEQ INTEGER);
CREATE TABLE TB_USER_SECRET (USER_SECRET_SEQ INTEGER PRIMARY KEY AUTOINCREMENT, SECRET_SEQ INTEGER);
CREATE TABLE TB_PRODUCT (PRODUCT_SEQ INTEGER PRIMARY KEY, PRODUCT_NAME TEXT, ITEM_NUMBER TEXT,
  POP_IMAGE_NAME TEXT, IS_OPEN INTEGER, PRODUCT_TYPE INTEGER, MESSAGE_ID TEXT);
)";

// Kind of every layer type, from the catalog's kind table (17, 22 and 34 belong to Cat).
inline int KindOfLayer(int sub) {
    static const int table[48] = {0,  22, 23, 20, 11, 16, 17, 18, 15, 7,  4,  6,  5,  3,  2,  14,
                                  12, 2,  13, 10, 18, 8,  2,  10, 8,  9,  2,  16, 17, 7,  10, 11,
                                  14, 19, 2,  19, 21, 24, 25, 26, 27, 28, 29, 30, 31, 32, 32, 33};
    return table[sub];
}
}  // namespace detail

inline void ExecOn(const std::filesystem::path& file, const std::string& sql) {
    auto c = game::sql::Connection::Open(file, true);
    c.Exec(sql);
}

inline int QueryInt(const std::filesystem::path& file, const std::string& sql) {
    auto c = game::sql::Connection::Open(file);
    auto q = c.Prepare(sql);
    return q.Step() ? q.Int(0) : -999;
}

inline std::vector<std::string> SlotRows(const std::filesystem::path& file, int slot) {
    auto c = game::sql::Connection::Open(file);
    auto q =
        c.Prepare(fmt::format("SELECT * FROM TB_WEAR_CAT_PARTS WHERE CAT_SLOT_SEQ = {}", slot));
    std::vector<std::string> rows;
    while (q.Step()) {
        std::string line;
        for (int i : {0, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
            line += q.Text(i).value_or("NULL");
            line += "|";
        }
        rows.push_back(line);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

inline void BuildCatalogDb(const std::filesystem::path& file) {
    // A throwaway file: no syncing while it is built.
    std::string sql =
        std::string("PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY;") + detail::kSchema;
    for (int k = 1; k <= 33; ++k) {
        // Display order runs against the seq, so a missing ORDER BY shows.
        sql += fmt::format("INSERT INTO TB_CAT_PARTS_KIND VALUES ({}, 'kind_{:02}', {});", k, k,
                           100 - k);
    }
    for (int s = 1; s <= 47; ++s) {
        const int layer = s == 38 ? 0 : (s % 46) + 1;
        sql += fmt::format("INSERT INTO TB_CAT_PARTS_SUB_ITEM VALUES ({}, {}, '{:02}_F', {});", s,
                           detail::KindOfLayer(s), detail::KindOfLayer(s), layer);
    }
    sql += R"(
INSERT INTO TB_CAT_PARTS_ITEM VALUES (1, 2, '0001', 0, 0, 0, 0, NULL, NULL, NULL);
INSERT INTO TB_CAT_PARTS_ITEM VALUES (2, 2, '0002', 0, 0, 0, 1, NULL, NULL, NULL);
INSERT INTO TB_CAT_PARTS_ITEM VALUES (10, 3, '0001', 0, 0, 0, 0, NULL, NULL, 1);
INSERT INTO TB_CAT_PARTS_ITEM VALUES (11, 3, '0002', 1, 0, 0, 0, NULL, NULL, NULL);
INSERT INTO TB_CAT_PARTS_ITEM VALUES (12, 3, '0003', 1, 0, 0, 1, NULL, NULL, NULL);
INSERT INTO TB_CAT_PARTS_ITEM VALUES (13, 3, '0004', 0, 1, 0, 0, 2, NULL, NULL);
INSERT INTO TB_CAT_PARTS_ITEM VALUES (14, 3, '0005', 0, 1, 0, 0, 1, NULL, NULL);
INSERT INTO TB_CAT_PARTS_ITEM VALUES (15, 3, '0006', 0, 0, 1, 0, NULL, 1, NULL);
INSERT INTO TB_CAT_PARTS_ITEM VALUES (16, 3, '0007', 0, 0, 1, 0, NULL, 2, NULL);
INSERT INTO TB_CAT_PARTS_ITEM VALUES (17, 3, '0008', 0, 0, 1, 0, NULL, 3, NULL);
INSERT INTO TB_CAT_PARTS_ITEM VALUES (20, 4, '0001', 0, 0, 0, 0, NULL, NULL, NULL);
INSERT INTO TB_CAT_PARTS_ITEM VALUES (30, 11, '0001', 0, 0, 0, 0, NULL, NULL, NULL);
INSERT INTO TB_CAT_PARTS_ITEM VALUES (31, 10, '0001', 0, 0, 0, 0, NULL, NULL, NULL);
INSERT INTO TB_CAT_PARTS_ITEM VALUES (40, 24, '0001', 0, 0, 0, 0, NULL, NULL, NULL);
INSERT INTO TB_CAT_PARTS_ITEM VALUES (41, 24, '0002', 0, 0, 0, 0, NULL, NULL, NULL);
INSERT INTO TB_CAT_PARTS_ITEM VALUES (50, 25, '0001', 0, 0, 0, 0, NULL, NULL, NULL);
INSERT INTO TB_CAT_PARTS_ITEM VALUES (60, 32, '0001', 0, 0, 0, 0, NULL, NULL, NULL);
INSERT INTO TB_CAT_PARTS_SUB_ITEM_POSITION VALUES (60, 45, 540, 477);
INSERT INTO TB_REMOVE_CAT_PARTS VALUES (30, 26);
INSERT INTO TB_REMOVE_CAT_PARTS VALUES (30, 27);
INSERT INTO TB_REMOVE_CAT_PARTS VALUES (31, 8);
INSERT INTO TB_USER_AD_ITEM VALUES (12);
INSERT INTO TB_USER_AD_ITEM VALUES (10);
INSERT INTO TB_SECRET VALUES (1, 1, 1, 3, '0101', NULL);
INSERT INTO TB_SECRET VALUES (2, 1, 2, 5, '0102', NULL);
INSERT INTO TB_SECRET VALUES (3, 1, 3, 7, '0103', 1);
INSERT INTO TB_SECRET VALUES (4, 2, 1, 9, '0201', NULL);
INSERT INTO TB_PRODUCT VALUES (1, 'Bundle One', '0011', 'pop_one', 1, 3, 'Texts.One');
INSERT INTO TB_PRODUCT VALUES (2, 'Bundle Two', NULL, NULL, 0, 1, NULL);
INSERT INTO TB_PRODUCT VALUES (3, 'Bundle Three', '0013', 'pop_three', 0, 2, 'Texts.Three');
)";
    std::filesystem::remove(file);
    ExecOn(file, sql);
}

// A cat's display tree reduced to the placed records it owns, in order.
class PartsTree : public game::CatPartsSource {
  public:
    std::vector<game::CatParts> parts;
    std::vector<const game::CatParts*> CollectCatParts() const override {
        std::vector<const game::CatParts*> out;
        for (const auto& p : parts) out.push_back(&p);
        return out;
    }
};

}  // namespace catalog_test
