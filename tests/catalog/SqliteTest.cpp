// The SQLite layer's reads and settings: what it cannot do faithfully, it reports.
#include <gtest/gtest.h>

#include "game/catalog/Sqlite.h"

namespace {

using game::sql::Connection;
using game::sql::SqlError;

TEST(SqliteTest, IntReadsRefuseValuesThatDoNotFitWhereInt64KeepsThem) {
    auto c = Connection::Open(":memory:");
    auto q = c.Prepare("SELECT 2147483647, 2147483648, -2147483649, 4294967297, NULL");
    ASSERT_TRUE(q.Step());
    EXPECT_EQ(q.Int(0), 2147483647);
    EXPECT_EQ(q.Int64(1), 2147483648LL);
    EXPECT_THROW(q.Int(1), SqlError);
    EXPECT_THROW(q.Int(2), SqlError);
    EXPECT_THROW(q.Int(3), SqlError);  // its low 32 bits would read as 1
    EXPECT_EQ(q.Int(4), 0);
}

TEST(SqliteTest, AJournalModeTheFileCannotTakeIsReportedNotIgnored) {
    auto& settings = Connection::Settings();
    const auto saved = settings.journalMode;
    settings.journalMode = "WAL";  // an in-memory database always stays "memory"
    auto c = Connection::Open(":memory:");
    EXPECT_THROW(game::sql::EnsureJournalMode(c), SqlError);
    settings.journalMode = "memory";
    EXPECT_NO_THROW(game::sql::EnsureJournalMode(c));
    settings.journalMode = saved;
}

}  // namespace
