// The CSV tables and the catalog update built from them.
#include <gtest/gtest.h>

#include <fstream>
// GCC 12 with the sanitizers warns inside std::regex's own std::function members.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>

#include "catalog/CatalogFixture.h"
#include "game/catalog/CSVReader.h"
#include "game/catalog/UpdateCatalogCommand.h"

namespace catalog_test {
namespace {

using game::CSVReader;

TEST(CSVReader, SplitsLikeItsExpressions) {
    // The hand-written splits must mean exactly what the two expressions mean.
    const std::regex fieldRe{std::string(CSVReader::SPLIT_RE)};
    const std::regex lineRe{std::string(CSVReader::LINE_SPLIT_RE)};
    // Passing -1 asks the iterator for the pieces between the matches, which turns it into a split
    // to compare with.
    auto regexSplit = [](const std::string& s, const std::regex& re) {
        std::vector<std::string> out(std::sregex_token_iterator(s.begin(), s.end(), re, -1),
                                     std::sregex_token_iterator());
        // The token iterator drops a trailing empty piece; a split keeps it.
        if (!s.empty() && std::regex_search(s, re)) {
            std::smatch m;
            std::string last;
            for (auto it = std::sregex_iterator(s.begin(), s.end(), re);
                 it != std::sregex_iterator(); ++it) {
                m = *it;
            }
            // A separator at the very end leaves an empty last piece. For "a,b," the last match is
            // at 3 with length 1, which adds up to the size of 4, so one empty piece is added.
            if (static_cast<std::size_t>(m.position(0) + m.length(0)) == s.size())
                out.emplace_back();
        }
        if (s.empty()) out = {""};
        return out;
    };
    for (const std::string line : {"a,\"b,c\",d", "a,b,", ",", "\"x\"\"y\",z", "a\"b,c", "", "one",
                                   "\"1,2\",\"3,4\",5", "q,\"unclosed,r"}) {
        EXPECT_EQ(CSVReader::SplitFields(line), regexSplit(line, fieldRe)) << line;
    }
    // Includes \n\r, a lone \r and a blank line, where a hand-written splitter can easily count
    // one line end as two or two as one.
    for (const std::string text : {"h\r\nr1\r\nr2\r\n", "h\n\rr1", "a\rb\nc", "h\n\nr", "x"}) {
        EXPECT_EQ(CSVReader::SplitLines(text), regexSplit(text, lineRe)) << text;
    }
    // A literal answer beside the comparisons. The quotes are still there at this stage; ReadText
    // is what takes them off.
    EXPECT_EQ(CSVReader::SplitFields("a,\"b,c\",d"),
              (std::vector<std::string>{"a", "\"b,c\"", "d"}));
}

TEST(CSVReader, RowsTrimQuotesDropBackslashesAndTypeTheirValues) {
    const auto rows = CSVReader::ReadText(
        "n,q,t,f,name\r\n"
        "1,\"12\",a\\b,2.5,x\r\n"
        "\r\n"
        ",skipped,,,\r\n"
        "2,\"b,c\",-3,1e3\r\n"
        "3,4,5,6,7,extra\r\n");
    // Five data lines give three rows: the blank line and the one with an empty first field are
    // skipped.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].at("n"), CSVReader::Value(1));
    // The quotes go before the type is chosen, so a quoted 12 is still a number.
    EXPECT_EQ(rows[0].at("q"), CSVReader::Value(12));
    EXPECT_EQ(rows[0].at("t"), CSVReader::Value(std::string("ab")));
    EXPECT_EQ(rows[0].at("f"), CSVReader::Value(2.5f));
    EXPECT_EQ(rows[1].at("q"), CSVReader::Value(std::string("b,c")));
    EXPECT_EQ(rows[1].at("t"), CSVReader::Value(-3));
    EXPECT_EQ(rows[1].at("f"), CSVReader::Value(1000.0f));
    EXPECT_EQ(rows[1].count("name"), 0u);  // a missing field leaves the name out
    EXPECT_EQ(rows[2].size(), 5u);         // extra fields are ignored
    EXPECT_TRUE(CSVReader::ReadText("only,a,header\n").empty());
    EXPECT_TRUE(CSVReader::ReadText("").empty());
    // The byte order mark must not become part of the first name, or at("k") would throw. The
    // escape ends before the k because k is no hex digit.
    EXPECT_EQ(CSVReader::ReadText("\xEF\xBB\xBFk\n5").at(0).at("k"), CSVReader::Value(5));
}

// Runs the update on a started store, with both CSV tables written by the test into the temporary
// assets folder. Tables replaces the files, and Catalog renders the item and position tables as
// one string, so that states before and after an update can be compared.
class CatalogUpdateTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        ASSERT_TRUE(InitStore());
        std::filesystem::create_directories(assetsDir_ / "Data");
    }
    // Each stream is a temporary that closes at the end of its statement, so the text is in the
    // file before the update reads it.
    void Tables(const std::string& items, const std::string& positions) {
        std::ofstream(assetsDir_ / "Data" / "item.csv") << items;
        std::ofstream(assetsDir_ / "Data" / "sub_item_position.csv") << positions;
    }
    std::string Catalog() {
        std::string all;
        auto c = game::sql::Connection::Open(WorkingCopy());
        // Item 14 of the fixture reads 14:3:0005:0100:1, which is seq, kind, number, the ad, pay,
        // secret and new flags, then the bundle. IFNULL is needed because joining NULL with ||
        // gives NULL, and group_concat would drop the item.
        auto q = c.Prepare(
            "SELECT group_concat(CAT_PARTS_ITEM_SEQ || ':' || CAT_PARTS_KIND_SEQ || ':' || "
            "ITEM_NUMBER || "
            "':' || IS_AD || IS_PAY || IS_SECRET || IS_NEW || ':' || IFNULL(PRODUCT_SEQ, '-'), ' "
            "') FROM "
            "(SELECT * FROM TB_CAT_PARTS_ITEM ORDER BY 1)");
        // An aggregate without GROUP BY gives one row even for an empty table; its value is then
        // NULL, which becomes empty text.
        q.Step();
        all = q.Text(0).value_or("");
        auto p = c.Prepare(
            "SELECT group_concat(CAT_PARTS_ITEM_SEQ || '/' || CAT_PARTS_SUB_ITEM_SEQ || '/' || "
            "POSITION_X || '/' || POSITION_Y, ' ') FROM (SELECT * FROM "
            "TB_CAT_PARTS_SUB_ITEM_POSITION ORDER BY 1, 2)");
        p.Step();
        return all + " | " + p.Text(0).value_or("");
    }
};

TEST_F(CatalogUpdateTest, ListedItemsAreWrittenAndMarkedNewEverythingElseLosesItsBadge) {
    Tables(
        "item_seq,kind_seq,item_number,is_ad,comment\n"
        "14,3,7,1,bundle item becomes a plain advert item\n"
        "70,12,\"12\",0,new shoes\n",
        "item_seq,sub_item_seq,x,y\n70,16,600,1300\n99,16,1,1\n");
    const auto summary = db_.DBUpdateTest();
    EXPECT_EQ(summary.items, 2);
    // Item 99 is not in the catalog, so its position is skipped and not counted.
    EXPECT_EQ(summary.positions, 1);
    const std::string catalog = Catalog();
    // 1001 means advert and new set, pay and secret cleared; the bundle seq 1 stays although the
    // CSV has no column for it.
    EXPECT_NE(catalog.find("14:3:0007:1001:1"), std::string::npos) << catalog;  // bundle kept
    EXPECT_NE(catalog.find("70:12:0012:0001:-"), std::string::npos) << catalog;
    EXPECT_NE(catalog.find("2:2:0002:0000:-"), std::string::npos) << catalog;  // badge cleared
    EXPECT_NE(catalog.find("70/16/600/1300"), std::string::npos) << catalog;
    EXPECT_EQ(catalog.find("99/16"), std::string::npos) << catalog;

    // Only a header: every badge goes, nothing else changes.
    Tables("item_seq,kind_seq,item_number,is_ad\n", "item_seq,sub_item_seq,x,y\n");
    db_.DBUpdateTest();
    // Matches an item whose fourth flag, IS_NEW, is 1, so no match means no badge is left.
    EXPECT_FALSE(std::regex_search(Catalog(), std::regex(R"(\d+:\d+:\d{4}:[01]{3}1:)")))
        << Catalog();
    EXPECT_NE(Catalog().find("70/16/600/1300"), std::string::npos);
}

TEST_F(CatalogUpdateTest, ABadTableOrAFailingStatementChangesNothing) {
    const std::string good = "item_seq,kind_seq,item_number,is_ad\n70,12,1,0\n";
    const std::string pos = "item_seq,sub_item_seq,x,y\n70,16,1,2\n";
    struct Case {
        const char* name;
        std::string items;
        std::string positions;
    };
    // In the last case the second 70,16 breaks the primary key of item and layer although the rows
    // before it are valid, so it shows whether statements that succeeded are undone too.
    const Case cases[] = {
        {"missing column", "item_seq,kind_seq,item_number\n70,12,1\n", pos},
        {"not a whole number", "item_seq,kind_seq,item_number,is_ad\n70,12,1.5,0\n", pos},
        {"text number", "item_seq,kind_seq,item_number,is_ad\n70,twelve,1,0\n", pos},
        {"duplicate position refused by the key", good, pos + "70,16,3,4\n"},
    };
    const std::string before = Catalog();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tables(c.items, c.positions);
        EXPECT_ANY_THROW(db_.DBUpdateTest());
        EXPECT_EQ(Catalog(), before);
    }
    std::filesystem::remove(assetsDir_ / "Data" / "item.csv");
    EXPECT_ANY_THROW(db_.DBUpdateTest());
    EXPECT_EQ(Catalog(), before);
}

TEST_F(CatalogUpdateTest, TheMaintenanceCommandReportsWhatItDid) {
    Tables("item_seq,kind_seq,item_number,is_ad\n70,12,1,0\n",
           "item_seq,sub_item_seq,x,y\n70,16,1,2\n");
    std::ostringstream out, err;
    EXPECT_EQ(game::RunUpdateCatalog(out, err), 0);
    EXPECT_NE(out.str().find("1 items"), std::string::npos) << out.str();
    // Run again: the position key refuses the same rows, the command fails and says so.
    std::ostringstream out2, err2;
    // Item 70 may be written twice, but its layer 16 already has a position from the first run.
    EXPECT_NE(game::RunUpdateCatalog(out2, err2), 0);
    EXPECT_NE(err2.str().find("nothing was changed"), std::string::npos) << err2.str();
}

TEST_F(CatalogUpdateTest, BuiltStatementsWriteTheirRowsAndUpdateAnItemInPlace) {
    using game::DBManager;
    auto run = [&](const std::string& sql) { ExecOn(WorkingCopy(), sql); };
    // Columns are joined with | and each row ends with ;, so the text also shows how many rows
    // matched.
    auto row = [&](const std::string& sql) {
        auto c = game::sql::Connection::Open(WorkingCopy());
        auto q = c.Prepare(sql);
        std::string out;
        while (q.Step()) {
            for (int i = 0; i < q.ColumnCount(); ++i) {
                if (i) out += '|';
                out += q.Text(i).value_or("NULL");
            }
            out += ";";
        }
        return out;
    };
    const char* item =
        "SELECT CAT_PARTS_KIND_SEQ, ITEM_NUMBER, IS_AD, IS_PAY, IS_SECRET, IS_NEW, PRODUCT_SEQ, "
        "ITEM_THEME FROM TB_CAT_PARTS_ITEM WHERE CAT_PARTS_ITEM_SEQ = 900";

    run(DBManager::CreateQueryInsertPayItem(900, 3, 12, 2));
    EXPECT_EQ(row(item), "3|0012|0|1|0|0|2|NULL;");
    // The same key again updates the row instead of failing or adding one.
    run(DBManager::CreateQueryInsertItemWithTheme(900, 12, 1, 1, 0, 0, 1,
                                                  game::CatPartsItemTheme::HALLOWEEN));
    // Reads as kind 12, number 1 padded to 0001, advert and new set, pay cleared, bundle 2 kept,
    // and the theme stored as 1.
    EXPECT_EQ(row(item), "12|0001|1|0|0|1|2|1;");  // its bundle stays
    EXPECT_EQ(row("SELECT COUNT(*) FROM TB_CAT_PARTS_ITEM WHERE CAT_PARTS_ITEM_SEQ = 900"), "1;");

    run(DBManager::CreateQueryInsertItemPosition(900, 16, 540, 477));
    EXPECT_EQ(row("SELECT POSITION_X, POSITION_Y FROM TB_CAT_PARTS_SUB_ITEM_POSITION "
                  "WHERE CAT_PARTS_ITEM_SEQ = 900 AND CAT_PARTS_SUB_ITEM_SEQ = 16"),
              "540|477;");
    run(DBManager::CreateQueryInsertItemRemoveCatParts(900, 26));
    EXPECT_EQ(
        row("SELECT CAT_PARTS_KIND_SEQ FROM TB_REMOVE_CAT_PARTS WHERE CAT_PARTS_ITEM_SEQ = 900"),
        "26;");
}

}  // namespace
}  // namespace catalog_test
