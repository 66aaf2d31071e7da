// Checks of the packaged assets as the game finds them: the database, the pictures behind every
// catalog row, the atlases, the localization table and the sounds.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/cat/CatParts.h"
#include "game/catalog/CatPartsItem.h"
#include "game/catalog/DBManager.h"

namespace fs = std::filesystem;

namespace {

// The tests walk rows of the shipped database, turn them into file or sprite names and check that
// the matching assets exist and have sensible contents. Names for layers, icons and item numbers
// come from the game's own functions, so a change to a naming rule there shows up here as missing
// files. Db hands query results over as text, and the small readers for JSON, CSV, PNG and WAV
// feed the other checks. No test leaves state behind for another: the one that writes works on a
// temporary copy, so they can run in any order.
const fs::path kAssets = PURRLOT_TEST_ASSETS_DIR;
// The unpackaged tree, read only to compare the catalog's JSON with the built database.
const fs::path kSources = fs::path(PURRLOT_SOURCE_DIR) / "assets";

// Owns one SQLite connection from construction to destruction. Pass it by reference, as
// PicturePath does: a copy would close the same handle a second time.
struct Db {
    sqlite3* h = nullptr;
    explicit Db(const fs::path& p, bool readOnly = true) {
        sqlite3_open_v2(p.c_str(), &h, readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE,
                        nullptr);
    }
    ~Db() { sqlite3_close(h); }

    // Returns every result row as text, in the order SQLite yields it. A statement that does not
    // prepare is recorded as a test failure and gives no rows, so the calling test carries on
    // instead of stopping.
    std::vector<std::vector<std::string>> Rows(const std::string& sql) const {
        std::vector<std::vector<std::string>> out;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(h);
            return out;
        }
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                auto t = sqlite3_column_text(st, i);
                // SQL NULL becomes the word "NULL", since a std::string cannot be built from a
                // null pointer. Callers that build names or numbers from a nullable column filter
                // it in their SQL, as the MESSAGE_ID query does.
                row.push_back(t ? reinterpret_cast<const char*>(t) : "NULL");
            }
            out.push_back(std::move(row));
        }
        sqlite3_finalize(st);
        return out;
    }
    // Reads the first column of the first row. No row, or a failed statement, gives -1, which no
    // COUNT can return, so an expected count of 0 is never met by accident. A NULL result would
    // make std::stoi throw.
    int Int(const std::string& sql) const {
        auto r = Rows(sql);
        return r.empty() ? -1 : std::stoi(r[0][0]);
    }
    // Runs several statements separated by semicolons and stops at the first that fails. Nothing
    // is rolled back here: a failure after BEGIN leaves the transaction open for the caller to
    // end.
    bool Exec(const std::string& sql) const {
        return sqlite3_exec(h, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
};

const fs::path kDbPath = kAssets / "StreamingAssets" / "dressup.s3db";

// Kinds left out of the minimum of 12 items each and of the total. Any items they do have must
// still have their pictures.
const std::set<int> kUnlisted = {1, 7, 16, 17, 19, 25};

// Parses without exceptions: a missing or malformed file gives a discarded value, for which
// is_object() is false. Callers test that before they rely on the contents.
nlohmann::json ReadJson(const fs::path& p) {
    std::ifstream in(p);
    return nlohmann::json::parse(in, nullptr, false);
}

// Splits on every comma and knows no quoting, so a cell cannot contain one. Row 0 is the header.
// Blank lines are dropped, and so is an empty last cell: "a,,b" gives three cells, but "a,b," only
// two. A missing file gives no rows.
std::vector<std::vector<std::string>> ReadCsv(const fs::path& p) {
    std::ifstream in(p);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        // std::getline leaves the carriage return of a CRLF file in place, where it would become
        // part of the last cell.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::vector<std::string> f;
        std::stringstream ss(line);
        std::string cell;
        while (std::getline(ss, cell, ',')) f.push_back(cell);
        rows.push_back(f);
    }
    return rows;
}

// The picture file the game loads for a layer of an item (by its own path rule).
std::string PicturePath(const Db& db, int sub, const std::string& number) {
    auto r =
        db.Rows("SELECT FOLDER_NAME FROM TB_CAT_PARTS_SUB_ITEM WHERE CAT_PARTS_SUB_ITEM_SEQ = " +
                std::to_string(sub));
    // This text names no real file, so the caller's existence check fails and the message shows
    // which layer has no row.
    if (r.empty()) return "(no layer " + std::to_string(sub) + ")";
    return game::CatParts::PicturePath(sub, r[0][0], number) + ".png";
}

std::string IconName(int kind, const std::string& number) {
    return game::ItemIconName(kind, number);
}

TEST(PackagedDatabase, TablesHaveExactlyTheColumnsInOrder) {
    ASSERT_TRUE(fs::exists(kDbPath)) << kDbPath;
    Db db(kDbPath);
    // Column order matters as well as the names: other tests insert rows without naming columns
    // and pick a value out of SELECT A.* by its index.
    const std::map<std::string, std::vector<std::string>> expected = {
        {"TB_CAT_PARTS_KIND", {"CAT_PARTS_KIND_SEQ", "IMG_NAME", "ORDER_NUM"}},
        {"TB_CAT_PARTS_ITEM",
         {"CAT_PARTS_ITEM_SEQ", "CAT_PARTS_KIND_SEQ", "ITEM_NUMBER", "IS_AD", "IS_PAY", "IS_SECRET",
          "IS_NEW", "PRODUCT_SEQ", "SECRET_SEQ", "ITEM_THEME"}},
        {"TB_CAT_PARTS_SUB_ITEM",
         {"CAT_PARTS_SUB_ITEM_SEQ", "CAT_PARTS_KIND_SEQ", "FOLDER_NAME", "LAYER_ORDER"}},
        {"TB_CAT_PARTS_SUB_ITEM_POSITION",
         {"CAT_PARTS_ITEM_SEQ", "CAT_PARTS_SUB_ITEM_SEQ", "POSITION_X", "POSITION_Y"}},
        {"TB_REMOVE_CAT_PARTS", {"CAT_PARTS_ITEM_SEQ", "CAT_PARTS_KIND_SEQ"}},
        {"TB_WEAR_CAT_PARTS",
         {"CAT_PARTS_GROUP", "CAT_SLOT_SEQ", "CAT_PARTS_KIND_SEQ", "CAT_PARTS_ITEM_SEQ",
          "CAT_PARTS_SUB_ITEM_SEQ", "POSITION_X", "POSITION_Y", "OVER_TEXT", "OVER_TEXT_COLOR",
          "OVER_TEXT_STYLE", "OVER_TEXT_SIZE"}},
        {"TB_USER_AD_ITEM", {"CAT_PARTS_ITEM_SEQ"}},
        {"TB_SECRET",
         {"SECRET_SEQ", "SEASON", "LEVEL", "VIEW_COUNT", "ITEM_NUMBER", "PRODUCT_SEQ"}},
        {"TB_USER_SECRET", {"USER_SECRET_SEQ", "SECRET_SEQ"}},
        {"TB_PRODUCT",
         {"PRODUCT_SEQ", "PRODUCT_NAME", "ITEM_NUMBER", "POP_IMAGE_NAME", "IS_OPEN", "PRODUCT_TYPE",
          "MESSAGE_ID"}},
    };
    // Both sides are compared as sets, so an unexpected extra TB_ table fails just as a missing
    // one does.
    std::set<std::string> tables;
    for (auto& r :
         db.Rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'TB_%'"))
        tables.insert(r[0]);
    std::set<std::string> want;
    for (auto& [t, cols] : expected) want.insert(t);
    EXPECT_EQ(tables, want);
    for (auto& [table, cols] : expected) {
        std::vector<std::string> got;
        // Each table_info row describes one column in declared order, with the column's name at
        // index 1.
        for (auto& r : db.Rows("PRAGMA table_info(" + table + ")")) got.push_back(r[1]);
        EXPECT_EQ(got, cols) << table;
    }
    for (const char* t : {"TB_WEAR_CAT_PARTS", "TB_USER_AD_ITEM", "TB_USER_SECRET"})
        EXPECT_EQ(db.Int(std::string("SELECT COUNT(*) FROM ") + t), 0) << t << " ships empty";
    EXPECT_EQ(db.Int("SELECT COUNT(*) FROM TB_CAT_PARTS_SUB_ITEM"), 47);
    // As many distinct orders as rows means that no two layers share a drawing order and that none
    // is NULL, because COUNT(DISTINCT) skips NULL.
    EXPECT_EQ(db.Int("SELECT COUNT(DISTINCT LAYER_ORDER) FROM TB_CAT_PARTS_SUB_ITEM"), 47);
    EXPECT_EQ(db.Int("SELECT LAYER_ORDER FROM TB_CAT_PARTS_SUB_ITEM "
                     "WHERE CAT_PARTS_SUB_ITEM_SEQ = 38"),
              0)
        << "overlay text is drawn in layer 0";
    EXPECT_EQ(db.Int("SELECT COUNT(*) FROM TB_CAT_PARTS_KIND"), 33);
}

// The keys the store's statements rely on, tried on a copy of the packaged file.
TEST(PackagedDatabase, KeysBehaveAsTheStatementsNeed) {
    // The process id keeps runs at the same time out of each other's directory, and a leftover
    // copy under the same id is overwritten.
    fs::path dir = fs::temp_directory_path() / ("purrlot_content_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::copy_file(kDbPath, dir / "dressup.s3db", fs::copy_options::overwrite_existing);
    {
        // Opened for writing. The inner block ends before remove_all, so the connection is closed
        // by the time its file is deleted.
        Db db(dir / "dressup.s3db", false);
        // USER_SECRET_SEQ is left out on purpose: the table has to number its rows itself, so two
        // inserts must give two different keys that are not NULL. The count of 2 also relies on
        // the table shipping empty.
        EXPECT_TRUE(db.Exec("INSERT INTO TB_USER_SECRET (SECRET_SEQ) VALUES (1)"));
        EXPECT_TRUE(db.Exec("INSERT INTO TB_USER_SECRET (SECRET_SEQ) VALUES (2)"));
        EXPECT_EQ(db.Int("SELECT COUNT(DISTINCT USER_SECRET_SEQ) FROM TB_USER_SECRET "
                         "WHERE USER_SECRET_SEQ IS NOT NULL"),
                  2);
        EXPECT_TRUE(db.Exec("INSERT INTO TB_USER_AD_ITEM (CAT_PARTS_ITEM_SEQ) VALUES (3001)"));
        // The catalog update's upsert needs the item key; the same position twice is refused.
        const std::string update =
            "BEGIN TRANSACTION;UPDATE TB_CAT_PARTS_ITEM SET IS_NEW = 0;"
            "INSERT INTO TB_CAT_PARTS_ITEM (CAT_PARTS_ITEM_SEQ, CAT_PARTS_KIND_SEQ, ITEM_NUMBER, "
            "IS_AD, IS_PAY, IS_SECRET, IS_NEW) VALUES (3001, 3, '0001', 0, 0, 0, 1) ON CONFLICT "
            "(CAT_PARTS_ITEM_SEQ) DO UPDATE SET IS_NEW = excluded.IS_NEW;"
            "INSERT INTO TB_CAT_PARTS_SUB_ITEM_POSITION VALUES (999001, 13, 540, 700);COMMIT;";
        EXPECT_TRUE(db.Exec(update));
        // The update first clears IS_NEW on every item and then sets it on 3001 alone, whether
        // that row was inserted or already there, so the sum is exactly 1.
        EXPECT_EQ(db.Int("SELECT SUM(IS_NEW) FROM TB_CAT_PARTS_ITEM"), 1);
        // The second run passes the upsert and fails on the position row, before it reaches
        // COMMIT.
        EXPECT_FALSE(db.Exec(update)) << "a second run adds the same position again";
        // Ends the transaction that the failed run left open and undoes its earlier statements.
        // The count below then shows that the first run's row is still there, once.
        db.Exec("ROLLBACK");
        EXPECT_EQ(db.Int("SELECT COUNT(*) FROM TB_CAT_PARTS_SUB_ITEM_POSITION "
                         "WHERE CAT_PARTS_ITEM_SEQ = 999001"),
                  1);
        // Seven values match the table's seven columns, so the refusal cannot come from a wrong
        // number of values.
        EXPECT_FALSE(db.Exec("INSERT INTO TB_PRODUCT VALUES (1, 'x', NULL, NULL, 1, 1, NULL)"));
    }
    fs::remove_all(dir);
}

TEST(PackagedDatabase, InitialCatIsCat0001AndBg0001) {
    Db db(kDbPath);
    // The start-up's own statement, one kind at a time.
    auto layersOf = [&](int kind) {
        // Items join to layers through their kind, so one item gives one row for each layer of its
        // kind, less the three excluded ones. In a row, A.* fills indexes 0 to 9 and IMG_NAME 10,
        // which puts the layer's number at 11. A column added to TB_CAT_PARTS_ITEM would shift it.
        std::set<int> subs;
        for (
            auto& r : db.Rows(
                "SELECT A.*, B.IMG_NAME, C.CAT_PARTS_SUB_ITEM_SEQ, C.FOLDER_NAME, C.LAYER_ORDER "
                "FROM TB_CAT_PARTS_ITEM A INNER JOIN TB_CAT_PARTS_KIND B ON A.CAT_PARTS_KIND_SEQ = "
                "B.CAT_PARTS_KIND_SEQ INNER JOIN TB_CAT_PARTS_SUB_ITEM C ON A.CAT_PARTS_KIND_SEQ = "
                "C.CAT_PARTS_KIND_SEQ AND C.CAT_PARTS_SUB_ITEM_SEQ NOT IN(17, 22, 34) WHERE "
                "A.CAT_PARTS_KIND_SEQ = " +
                std::to_string(kind) + " AND A.ITEM_NUMBER = '0001'"))
            subs.insert(std::stoi(r[11]));
        return subs;
    };
    // Layer 14 is the head and 26 the body, the same pair that the canvas test below measures for
    // every coat.
    EXPECT_EQ(layersOf(2), (std::set<int>{14, 26}));
    EXPECT_EQ(layersOf(24), (std::set<int>{37}));
    EXPECT_EQ(layersOf(25), (std::set<int>{38}));
    EXPECT_FALSE(fs::exists(kAssets / "Dress" / "38_overlaytext"))
        << "overlay text has no pictures";
    // The initial cat is placed without item positions, so it must need none.
    EXPECT_EQ(
        db.Int(
            "SELECT COUNT(*) FROM TB_CAT_PARTS_SUB_ITEM_POSITION P JOIN TB_CAT_PARTS_ITEM I "
            "ON P.CAT_PARTS_ITEM_SEQ = I.CAT_PARTS_ITEM_SEQ WHERE I.CAT_PARTS_KIND_SEQ IN (2, 24)"),
        0);
}

TEST(PackagedCatalog, EveryItemHasEveryLayerPicture) {
    Db db(kDbPath);
    std::vector<std::string> missing;
    // Counts packaged items only. The rows of item.csv are checked for pictures but do not help a
    // kind reach its minimum.
    std::map<int, int> perKind;
    // Collects missing files instead of failing at once, so that one run reports how many there
    // are. A kind without layers passes with nothing to check.
    auto check = [&](int kind, const std::string& number) {
        for (auto type : game::SubItemTypesOfKind(kind)) {
            if (type == game::CatPartsSubItemType::OverlayText) continue;  // drawn as text
            std::string p = PicturePath(db, static_cast<int>(type), number);
            if (!fs::exists(kAssets / p)) missing.push_back(p);
        }
    };
    for (auto& r : db.Rows("SELECT CAT_PARTS_KIND_SEQ, ITEM_NUMBER FROM TB_CAT_PARTS_ITEM")) {
        int kind = std::stoi(r[0]);
        ++perKind[kind];
        check(kind, r[1]);
    }
    auto csv = ReadCsv(kAssets / "Data" / "item.csv");
    // At least a header and one item. This also keeps the loop bound below meaningful, since the
    // loop starts after the header.
    ASSERT_GE(csv.size(), 2u);
    for (size_t i = 1; i < csv.size(); ++i) {
        check(std::stoi(csv[i][1]), game::DBManager::ItemNumberText(std::stoi(csv[i][2])));
    }
    // The message is built only when the check fails, so missing[0] is not read while the list is
    // empty.
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first " << missing[0];
    int total = 0;
    // Looking up a kind with no items creates a count of 0, so a listed kind that is absent from
    // the database fails the minimum instead of being passed over.
    for (int kind = 1; kind <= 33; ++kind) {
        if (kUnlisted.count(kind) || game::SubItemTypesOfKind(kind).empty()) continue;
        EXPECT_GE(perKind[kind], 12) << "kind " << kind;
        total += perKind[kind];
    }
    EXPECT_GE(total, 500);
}

TEST(PackagedCatalog, EveryIconIsInItsAtlas) {
    Db db(kDbPath);
    // A missing picture is reported but does not stop the test. A missing JSON file comes back as
    // a value that is no object, and inside() then calls each of its sprites missing.
    auto atlas = [](const char* name) {
        auto j = ReadJson(kAssets / "Atlas" / (std::string(name) + ".json"));
        EXPECT_TRUE(fs::exists(kAssets / "Atlas" / (std::string(name) + ".png"))) << name;
        return j;
    };
    // The sprite must be listed and its rectangle must end within the atlas. In an atlas 2048
    // wide, a sprite at x 2000 may be 48 wide, ending exactly on the edge, but not 49.
    auto inside = [](const nlohmann::json& a, const std::string& sprite) {
        if (!a.is_object() || !a["sprites"].contains(sprite)) return false;
        auto& s = a["sprites"][sprite];
        return s["x"].get<int>() >= 0 && s["y"].get<int>() >= 0 && s["w"].get<int>() > 0 &&
               s["x"].get<int>() + s["w"].get<int>() <= a["size"][0].get<int>() &&
               s["y"].get<int>() + s["h"].get<int>() <= a["size"][1].get<int>();
    };
    auto kind = atlas("kind"), item = atlas("item"), theme = atlas("theme");
    std::vector<std::string> missing;
    // Each kind needs three sprites, its image name with each of the suffixes. Kind 25 is left out
    // both here and in the item query.
    for (auto& r : db.Rows("SELECT CAT_PARTS_KIND_SEQ, IMG_NAME FROM TB_CAT_PARTS_KIND "
                           "WHERE CAT_PARTS_KIND_SEQ <> 25"))
        for (const char* s : {"_n", "_p", "_off"})
            if (!inside(kind, r[1] + s)) missing.push_back(r[1] + s);
    // Secrets and products have no kind column, so the query gives them kind 1, under which their
    // icons are named. Products without an item number need no icon.
    for (auto& r : db.Rows("SELECT CAT_PARTS_KIND_SEQ, ITEM_NUMBER FROM TB_CAT_PARTS_ITEM "
                           "WHERE CAT_PARTS_KIND_SEQ <> 25 UNION ALL SELECT 1, ITEM_NUMBER FROM "
                           "TB_SECRET UNION ALL SELECT 1, ITEM_NUMBER FROM TB_PRODUCT "
                           "WHERE ITEM_NUMBER IS NOT NULL"))
        if (!inside(item, IconName(std::stoi(r[0]), r[1])))
            missing.push_back(IconName(std::stoi(r[0]), r[1]));
    // Items that arrive through item.csv need their icons in the packaged atlas too, although the
    // database has no rows for them yet.
    auto csv = ReadCsv(kAssets / "Data" / "item.csv");
    for (size_t i = 1; i < csv.size(); ++i) {
        const std::string num = game::DBManager::ItemNumberText(std::stoi(csv[i][2]));
        if (!inside(item, IconName(std::stoi(csv[i][1]), num)))
            missing.push_back(IconName(std::stoi(csv[i][1]), num));
    }
    if (!inside(theme, "item_halloween")) missing.push_back("item_halloween");
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first " << missing[0];
}

// The build bleeds transparent edges (the game no longer does at start-up): an empty pixel
// beside a visible one carries that neighbour's colour, not the black of nothing.
TEST(PackagedPictures, TransparentEdgesAreBledAtBuildTime) {
    const fs::path pictures[] = {kAssets / "Atlas" / "item.png", kAssets / "Atlas" / "kind.png",
                                 kAssets / "UI" / "title_cat.png", kAssets / "UI" / "sub_tc_n.png"};
    for (const auto& file : pictures) {
        SDL_Surface* raw = IMG_Load(file.c_str());
        ASSERT_TRUE(raw) << file;
        // Gives four bytes per pixel in the order R, G, B, A whatever the PNG's own format, which
        // the fixed offsets below depend on.
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        ASSERT_TRUE(s);
        const auto* px = static_cast<const std::uint8_t*>(s->pixels);
        // Rows are pitch bytes apart, which may be more than four times the width.
        auto at = [&](int x, int y) { return px + static_cast<std::size_t>(y) * s->pitch + x * 4; };
        int edges = 0, black = 0;
        // Leaves out the outermost pixels, so the neighbour at x + 1 is always inside the picture.
        for (int y = 1; y + 1 < s->h; ++y)
            for (int x = 1; x + 1 < s->w; ++x) {
                const std::uint8_t* p = at(x, y);
                // Keeps only a fully transparent pixel whose right-hand neighbour is not. Looking
                // in one direction is enough for a sample of the edges.
                if (p[3] != 0 || at(x + 1, y)[3] == 0) continue;
                const std::uint8_t* n = at(x + 1, y);
                if (n[0] + n[1] + n[2] < 60) continue;  // a dark neighbour bleeds dark
                ++edges;
                if (p[0] + p[1] + p[2] == 0) ++black;
            }
        SDL_FreeSurface(s);
        // Without this, a picture with no usable edge would pass the next check with 0 black out
        // of 0.
        EXPECT_GT(edges, 0) << file;
        // Allows just about one edge pixel in twenty to be black. With 100 edges the limit is 6,
        // so 5 pass; with fewer than 20 edges none may be black.
        EXPECT_LT(black, edges / 20 + 1) << file << ": " << black << " of " << edges;
    }
}

TEST(PackagedCatalog, FlagsSeriesAndBundlesAreConsistent) {
    Db db(kDbPath);
    int items = db.Int("SELECT COUNT(*) FROM TB_CAT_PARTS_ITEM");
    int ads = db.Int("SELECT COUNT(*) FROM TB_CAT_PARTS_ITEM WHERE IS_AD = 1");
    // The two strict bounds keep adverts between 5% and 20% of the items. With 500 items, 26 to 99
    // of them may be advert items.
    EXPECT_GT(ads * 20, items) << "about one item in ten is an advert item";
    EXPECT_LT(ads * 5, items);
    EXPECT_GT(db.Int("SELECT COUNT(*) FROM TB_CAT_PARTS_ITEM WHERE IS_NEW = 1"), 0);
    EXPECT_GT(db.Int("SELECT COUNT(*) FROM TB_CAT_PARTS_ITEM WHERE ITEM_THEME = 1"), 0);
    EXPECT_EQ(db.Int("SELECT COUNT(*) FROM TB_CAT_PARTS_ITEM WHERE ITEM_NUMBER NOT GLOB "
                     "'[0-9][0-9][0-9][0-9]'"),
              0);
    // Season 1 runs from level 1 without gaps and costs more views at every level.
    auto levels =
        db.Rows("SELECT LEVEL, VIEW_COUNT FROM TB_SECRET WHERE SEASON = 1 ORDER BY LEVEL");
    ASSERT_GE(levels.size(), 10u);
    for (size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(std::stoi(levels[i][0]), int(i) + 1);
        if (i > 0) {
            EXPECT_GT(std::stoi(levels[i][1]), std::stoi(levels[i - 1][1]));
        }
    }
    // A secret has to lead somewhere: either an item names it, or it names a product.
    EXPECT_EQ(
        db.Int("SELECT COUNT(*) FROM TB_SECRET S WHERE NOT EXISTS (SELECT 1 FROM "
               "TB_CAT_PARTS_ITEM I WHERE I.SECRET_SEQ = S.SECRET_SEQ) AND S.PRODUCT_SEQ IS NULL"),
        0)
        << "every secret gives items";
    EXPECT_GE(db.Int("SELECT COUNT(*) FROM TB_PRODUCT P WHERE EXISTS (SELECT 1 FROM "
                     "TB_CAT_PARTS_ITEM I WHERE I.IS_PAY = 1 AND I.PRODUCT_SEQ = P.PRODUCT_SEQ)"),
              3);
    // At least one secret has to be tied to a product that exists.
    EXPECT_GE(db.Int("SELECT COUNT(*) FROM TB_SECRET S JOIN TB_PRODUCT P ON S.PRODUCT_SEQ = "
                     "P.PRODUCT_SEQ"),
              1);
    // Comparing two conditions with <> counts the rows where just one of them holds. A paid item
    // without a product is caught, and so is a product on an item not marked as paid; secrets work
    // the same way.
    EXPECT_EQ(db.Int("SELECT COUNT(*) FROM TB_CAT_PARTS_ITEM WHERE (IS_PAY = 1) <> "
                     "(PRODUCT_SEQ IS NOT NULL) OR (IS_SECRET = 1) <> (SECRET_SEQ IS NOT NULL)"),
              0);
    EXPECT_GE(db.Int("SELECT COUNT(*) FROM TB_REMOVE_CAT_PARTS"), 10);
    // Both ends of a removal rule must exist: the item that is worn and the kind it takes off.
    EXPECT_EQ(db.Int("SELECT COUNT(*) FROM TB_REMOVE_CAT_PARTS R WHERE NOT EXISTS (SELECT 1 FROM "
                     "TB_CAT_PARTS_ITEM I WHERE I.CAT_PARTS_ITEM_SEQ = R.CAT_PARTS_ITEM_SEQ) OR "
                     "NOT EXISTS (SELECT 1 FROM TB_CAT_PARTS_KIND K WHERE K.CAT_PARTS_KIND_SEQ = "
                     "R.CAT_PARTS_KIND_SEQ)"),
              0);
    // The name is built from season and level, so season 1, level 3 needs secret_gift_1_3.png.
    for (auto& r : db.Rows("SELECT SEASON, LEVEL FROM TB_SECRET")) {
        EXPECT_TRUE(fs::exists(kAssets / "Secret" / ("secret_gift_" + r[0] + "_" + r[1] + ".png")));
    }
    for (auto& r : levels)
        EXPECT_TRUE(fs::exists(kAssets / "Secret" / ("secret_info_1_" + r[0] + ".png")));
    // Level 0 has no row, as season 1 starts at level 1, so the loop above does not reach this
    // picture.
    EXPECT_TRUE(fs::exists(kAssets / "Secret" / "secret_info_1_0.png"));
    for (auto& r : db.Rows("SELECT POP_IMAGE_NAME FROM TB_PRODUCT"))
        EXPECT_TRUE(fs::exists(kAssets / "Product" / "Pop" / (r[0] + ".png"))) << r[0];
}

// The canvas rectangle of a picture's visible pixels when it is drawn centred on (cx, cy).
SDL_Rect OpaqueBox(const fs::path& p, int cx, int cy) {
    SDL_Surface* raw = IMG_Load(p.c_str());
    // An unreadable picture gives an empty rectangle, as does one with no visible pixel. Callers
    // check the width before they use the position.
    if (!raw) return {0, 0, 0, 0};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    // Starts with the box inside out, so the first visible pixel sets all four sides. If x1 is
    // still -1 at the end, none was found.
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x)
            if (row[x * 4 + 3] > 16) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    // Centring uses whole-number division. A picture 100 wide centred on 565 starts at 515; if its
    // columns 10 to 89 are visible, the box has x 525 and width 80.
    SDL_Rect r{cx - s->w / 2 + x0, cy - s->h / 2 + y0, x1 - x0 + 1, y1 - y0 + 1};
    SDL_FreeSurface(s);
    return x1 < 0 ? SDL_Rect{0, 0, 0, 0} : r;
}

// Width and height from a PNG's header.
std::pair<int, int> PngSize(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    // Zeroed first, so a missing file gives the size 0 by 0, which fails the caller's comparison.
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), 24);
    // PNG stores numbers with the highest byte first: 00 00 04 38 is 4 * 256 + 56 = 1080. The
    // width is at byte 16 and the height at byte 20.
    auto be = [&](int o) { return h[o] << 24 | h[o + 1] << 16 | h[o + 2] << 8 | h[o + 3]; };
    return {be(16), be(20)};
}

TEST(PackagedCatalog, PositionsAndBackgroundsFitTheCanvas) {
    Db db(kDbPath);
    // An item position names a layer of the item's own kind and a point on the canvas.
    EXPECT_EQ(
        db.Int("SELECT COUNT(*) FROM TB_CAT_PARTS_SUB_ITEM_POSITION P LEFT JOIN "
               "TB_CAT_PARTS_ITEM I ON P.CAT_PARTS_ITEM_SEQ = I.CAT_PARTS_ITEM_SEQ LEFT JOIN "
               "TB_CAT_PARTS_SUB_ITEM S ON P.CAT_PARTS_SUB_ITEM_SEQ = S.CAT_PARTS_SUB_ITEM_SEQ "
               "WHERE I.CAT_PARTS_ITEM_SEQ IS NULL OR S.CAT_PARTS_KIND_SEQ IS NOT "
               "I.CAT_PARTS_KIND_SEQ OR P.POSITION_X NOT BETWEEN 0 AND 1080 OR "
               "P.POSITION_Y NOT BETWEEN 0 AND 1920"),
        0);
    for (auto& r :
         db.Rows("SELECT ITEM_NUMBER FROM TB_CAT_PARTS_ITEM WHERE CAT_PARTS_KIND_SEQ = 24")) {
        // Reads only the header, so full-size backgrounds are measured without decoding them.
        auto size = PngSize(kAssets / PicturePath(db, 37, r[0]));
        EXPECT_EQ(size, (std::pair<int, int>{1080, 1920})) << "background " << r[0];
    }
    // Every coat placed on its layers' default points, as the initial cat is: the head sits on
    // the body, centred over it.
    for (auto& r :
         db.Rows("SELECT ITEM_NUMBER FROM TB_CAT_PARTS_ITEM WHERE CAT_PARTS_KIND_SEQ = 2")) {
        SDL_Rect head = OpaqueBox(kAssets / PicturePath(db, 14, r[0]), 565, 661);
        SDL_Rect body = OpaqueBox(kAssets / PicturePath(db, 26, r[0]), 549, 1056);
        // Stops here if the picture is missing or blank, because the comparisons below would then
        // work on a zero rectangle.
        ASSERT_GT(head.w, 0) << r[0];
        ASSERT_GT(body.w, 0) << r[0];
        // y grows downwards, so this asks the head's lower edge to reach more than 10 pixels past
        // the body's top: the two overlap and leave no gap at the neck.
        EXPECT_GT(head.y + head.h, body.y + 10) << "coat " << r[0] << ": head above the body";
        EXPECT_LT(head.y, body.y) << "coat " << r[0];
        // 540 is the middle of the 1080 wide canvas. The body may lie further off it than the
        // head.
        EXPECT_NEAR(head.x + head.w / 2.0, 540, 30) << "coat " << r[0];
        EXPECT_NEAR(body.x + body.w / 2.0, 540, 80) << "coat " << r[0];
    }
}

// The database is built from assets/catalog: the same items, and nothing only one side has.
TEST(PackagedCatalog, DatabaseMatchesTheSources) {
    Db db(kDbPath);
    auto kinds = ReadJson(kSources / "catalog" / "kinds.json");
    ASSERT_TRUE(kinds.is_object());
    // Pairs of kind and item number. Items marked "update" in the sources are kept apart: they
    // belong in item.csv, and one found in the database makes the comparison below fail.
    std::set<std::pair<int, std::string>> source, update, packaged;
    for (auto& k : kinds["kinds"]) {
        fs::path f = kSources / "catalog" / "items" / (k["name"].get<std::string>() + ".json");
        // A kind without an item file simply adds nothing to either source set.
        if (!fs::exists(f)) continue;
        for (auto& it : ReadJson(f)) {
            const std::string num = game::DBManager::ItemNumberText(it["n"].get<int>());
            (it.value("update", false) ? update : source).insert({k["seq"].get<int>(), num});
        }
    }
    for (auto& r : db.Rows("SELECT CAT_PARTS_KIND_SEQ, ITEM_NUMBER FROM TB_CAT_PARTS_ITEM"))
        packaged.insert({std::stoi(r[0]), r[1]});
    EXPECT_EQ(packaged, source);
    auto csv = ReadCsv(kAssets / "Data" / "item.csv");
    ASSERT_FALSE(csv.empty());
    // Only the first four columns are fixed; more may follow them.
    EXPECT_EQ(std::vector<std::string>(csv[0].begin(), csv[0].begin() + 4),
              (std::vector<std::string>{"item_seq", "kind_seq", "item_number", "is_ad"}));
    // Compares numbers of items, less the header row. A row repeated in the CSV also fails,
    // because the set holds each item once.
    EXPECT_EQ(csv.size() - 1, update.size());
    auto pos = ReadCsv(kAssets / "Data" / "sub_item_position.csv");
    ASSERT_FALSE(pos.empty());
    EXPECT_EQ(pos[0], (std::vector<std::string>{"item_seq", "sub_item_seq", "x", "y"}));
    // Positions may be given only for items that item.csv itself brings. The ids are compared as
    // text, so both files must write them alike.
    std::set<std::string> listed;
    for (size_t i = 1; i < csv.size(); ++i) listed.insert(csv[i][0]);
    for (size_t i = 1; i < pos.size(); ++i) EXPECT_TRUE(listed.count(pos[i][0])) << pos[i][0];
}

TEST(PackagedText, LocalizationHasEveryKeyInEveryLanguage) {
    auto t = ReadJson(kAssets / "Localization.json");
    ASSERT_TRUE(t.is_object());
    const std::vector<std::string> languages = {
        "English", "Japanese", "Korean", "Portuguese", "Russian", "Spanish", "ChineseTraditional"};
    // Compared as a list, so the order of the languages counts as well.
    EXPECT_EQ(t["languages"].get<std::vector<std::string>>(), languages);
    std::vector<std::string> keys = {"Texts.Ok",
                                     "Texts.Cancel",
                                     "Texts.CatInitialize",
                                     "Texts.CatSlotDelete",
                                     "Texts.CatSlotReallySave",
                                     "Texts.CheckAppClose",
                                     "Texts.EmptyMyBox",
                                     "Texts.GetItemWatchAds",
                                     "Texts.GoToAppSetting",
                                     "Texts.ItemAllDelete",
                                     "Texts.ItemNoDelete",
                                     "Texts.Language",
                                     "Texts.LoadAd",
                                     "Texts.MoreGameMessage",
                                     "Texts.PermissionDenied",
                                     "Texts.ReallyAppClose",
                                     "Texts.RequestReviewGooglePlay",
                                     "Texts.SaveImageInFolder"};
    // Each language also needs an entry for its own name.
    for (auto& l : languages) keys.push_back("Language." + l);
    Db db(kDbPath);
    // Products choose their message by key in the database, so those keys must exist in the text
    // table too.
    for (auto& r : db.Rows("SELECT MESSAGE_ID FROM TB_PRODUCT WHERE MESSAGE_ID IS NOT NULL"))
        keys.push_back(r[0]);
    for (auto& k : keys) EXPECT_TRUE(t["entries"].contains(k)) << k;
    // Goes through every entry in the file, not just the keys gathered above. A language that is
    // absent and one with an empty text fail alike.
    for (auto& [key, texts] : t["entries"].items())
        for (auto& l : languages)
            EXPECT_FALSE(texts.value(l, std::string()).empty()) << key << " / " << l;
    // The text takes a value at {0}; a translation that lost the mark would have nowhere to show
    // it.
    for (auto& l : languages)
        EXPECT_NE(t["entries"]["Texts.SaveImageInFolder"][l].get<std::string>().find("{0}"),
                  std::string::npos)
            << l;
    // A language's name is written in that language, even in the English column.
    EXPECT_EQ(t["entries"]["Language.Korean"]["English"], "한국어");
}

// RIFF header fields of a PCM WAV file; samples of the data chunk.
struct Wav {
    // All zero and no samples is what ReadWav returns for a file that is missing, too short or not
    // a WAV, so the tests on these fields catch that case.
    int rate = 0, channels = 0, bits = 0;
    std::vector<int16_t> samples;
};

Wav ReadWav(const fs::path& p) {
    Wav w;
    std::ifstream in(p, std::ios::binary);
    std::vector<char> b((std::istreambuf_iterator<char>(in)), {});
    if (b.size() < 44 || std::string(b.data(), 4) != "RIFF" ||
        std::string(b.data() + 8, 4) != "WAVE")
        return w;
    // Lowest byte first. Each char goes through uint8_t because char may be signed, and a byte
    // from 0x80 up would otherwise spread its sign over the higher bits.
    auto u32 = [&](size_t o) {
        return uint32_t(uint8_t(b[o])) | uint32_t(uint8_t(b[o + 1])) << 8 |
               uint32_t(uint8_t(b[o + 2])) << 16 | uint32_t(uint8_t(b[o + 3])) << 24;
    };
    // The bytes 44 AC (hex) give 0xAC44, which is 44100.
    auto u16 = [&](size_t o) { return uint16_t(uint8_t(b[o]) | uint8_t(b[o + 1]) << 8); };
    // Walks the chunks from byte 12, just after the RIFF header. Each has a four-letter id, a
    // length and its contents, so unknown chunks are stepped over and the format need not be at a
    // fixed place.
    for (size_t o = 12; o + 8 <= b.size();) {
        std::string id(b.data() + o, 4);
        uint32_t len = u32(o + 4);
        if (id == "fmt ") {
            // Offsets count from the start of the chunk, so 8 of them are its own id and length.
            w.channels = u16(o + 10);
            w.rate = int(u32(o + 12));
            w.bits = u16(o + 22);
        } else if (id == "data") {
            // Stops at the end of the chunk or of the file, whichever comes first, so a length
            // larger than the file does no harm. A single byte left over is dropped.
            for (size_t i = o + 8; i + 1 < o + 8 + len && i + 1 < b.size(); i += 2)
                w.samples.push_back(int16_t(u16(i)));
        }
        // Chunks are padded to an even length, and the padding is not part of len: a chunk of 5
        // bytes moves on by 8 + 5 + 1 = 14.
        o += 8 + len + (len & 1);
    }
    return w;
}

TEST(PackagedSound, SoundsArePlayableAndTheTuneLoopsSmoothly) {
    for (const char* name : {"bgm.wav", "click.wav", "cat.wav"}) {
        Wav w = ReadWav(kAssets / "Sounds" / name);
        // ReadWav takes the data as 16-bit samples whatever the header says, so any other depth
        // would make the sample values meaningless.
        EXPECT_EQ(w.bits, 16) << name;
        EXPECT_GT(w.rate, 0) << name;
        EXPECT_FALSE(w.samples.empty()) << name;
    }
    Wav bgm = ReadWav(kAssets / "Sounds" / "bgm.wav");
    ASSERT_GT(bgm.rate, 0);
    // The length in seconds; samples of all channels are counted together. At 44100 Hz in stereo,
    // 30 seconds are 2,646,000 samples.
    EXPECT_GE(double(bgm.samples.size()) / bgm.rate / bgm.channels, 30.0);
    // Where the loop joins, the wave must go on as it does anywhere else: no jump bigger than
    // the largest step inside the tune.
    int maxStep = 0;
    // The subtraction is done in int, so even a step from the lowest to the highest 16-bit value
    // does not overflow.
    for (size_t i = 1; i < bgm.samples.size(); ++i)
        maxStep = std::max(maxStep, std::abs(bgm.samples[i] - bgm.samples[i - 1]));
    EXPECT_LE(std::abs(bgm.samples.front() - bgm.samples.back()), maxStep);
    for (const char* f : {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", "LICENSE"})
        EXPECT_TRUE(fs::exists(kAssets / "Fonts" / f)) << f;
}

}  // namespace
