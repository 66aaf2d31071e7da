// The CSV reader and the catalog update: the input is the item table, a NUL byte, then the
// position table. Both are read typed and untyped; the update's batch, when the rows check, runs
// on an in-memory catalog and must commit or fail whole.
#include <cstdint>
#include <string_view>

#include "game/catalog/CSVReader.h"
#include "game/catalog/DBManager.h"
#include "tests/catalog/CatalogFixtureDb.h"

namespace {
game::sql::Connection& Db() {
    static game::sql::Connection c = [] {
        auto db = game::sql::Connection::Open(":memory:", true);
        db.Exec(catalog_test::detail::kSchema);
        return db;
    }();
    return c;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view in(reinterpret_cast<const char*>(data), size);
    const auto cut = in.find('\0');
    const std::string_view items = in.substr(0, cut);
    const std::string_view positions = cut == std::string_view::npos ? "" : in.substr(cut + 1);
    (void)game::CSVReader::ReadText(items);
    (void)game::CSVReader::ReadText(positions);
    try {
        game::DBManager::UpdateSummary summary;
        const std::string batch = game::DBManager::UpdateBatch(
            game::CSVReader::ReadText(items, false), game::CSVReader::ReadText(positions, false),
            {1, 2, 3, 12, 24, 25}, summary);
        auto& db = Db();
        try {
            db.Exec(batch);
        } catch (const game::sql::SqlError&) {
        }
        db.Exec("DELETE FROM TB_CAT_PARTS_SUB_ITEM_POSITION; DELETE FROM TB_CAT_PARTS_ITEM;");
    } catch (const std::runtime_error&) {
        // A table that does not check: refused before any statement.
    }
    return 0;
}
