// The player's way to an advert item: tap it in the item browser, agree to watch, watch the test
// advert to the end, get the item; it stays earned after a restart, and the view stays counted.
#include <fmt/format.h>

#include "AdsFixture.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ads/AdController.h"
#include "game/catalog/DBManager.h"
#include "game/catalog/Sqlite.h"

namespace ads_test {
namespace {

struct AdItem {
    int seq = 0, kind = 0;
    std::string number;
};

// An advert item of a kind the kind strip shows.
AdItem FindAdItem(const std::filesystem::path& db) {
    std::string kinds;
    for (const auto& k : game::DBManager().GetListCatPartsKind()) {
        if (!kinds.empty()) kinds += ",";
        kinds += std::to_string(k->seq);
    }
    auto c = game::sql::Connection::Open(db);
    auto s = c.Prepare(
        "SELECT CAT_PARTS_ITEM_SEQ, CAT_PARTS_KIND_SEQ, ITEM_NUMBER FROM "
        "TB_CAT_PARTS_ITEM WHERE IS_AD = 1 AND CAT_PARTS_KIND_SEQ IN (" +
        kinds + ") ORDER BY CAT_PARTS_ITEM_SEQ LIMIT 1");
    if (!s.Step()) return {};
    return {s.Int(0), s.Int(1), s.Text(2).value_or("")};
}

TEST_F(AdsTest, AnAdvertItemIsEarnedByWatchingToTheEndAndStaysEarnedAfterARestart) {
    Boot();
    const AdItem item = FindAdItem(dir / "dressup.s3db");
    ASSERT_GT(item.seq, 0);
    const std::string cell = fmt::format("Item:{}:{}", item.kind, item.number);
    Tap(fmt::format("Kind:{}", item.kind));
    Frames(5);
    ASSERT_TRUE(Find(cell + "/Ad"));

    // Closing early: nothing.
    Tap(cell);
    Frames(20);
    Tap("AlertView/*/OkButton");
    Frames(2);
    ASSERT_TRUE(Sdk().FullScreen());
    Seconds(2);
    Tap("AdCloseButton");
    Seconds(7);
    EXPECT_EQ(AdItemRows(item.seq), 0);
    EXPECT_TRUE(Find(cell + "/Ad"));
    EXPECT_EQ(Secret().adViewCount, 0);

    // Watching to the end: stored, then "Got it!".
    Tap(cell);
    Frames(20);
    Tap("AlertView/*/OkButton");
    Frames(2);
    ASSERT_TRUE(Sdk().FullScreen());
    Seconds(5.5);
    EXPECT_EQ(AdItemRows(item.seq), 1);
    Tap("AdCloseButton");
    Frames(20);
    EXPECT_EQ(AlertText(), engine::Localization::Instance().Get("Texts.GotIt"));
    Shot("ads_player_got_it");
    EXPECT_EQ(Secret().adViewCount, 1);
    DismissAlerts();

    Restart();
    DismissAlerts();  // the second start's review prompt
    EXPECT_EQ(AdItemRows(item.seq), 1);
    EXPECT_EQ(Secret().adViewCount, 1);
    EXPECT_EQ(Secret().textCount->text(), Secret().CounterText());
    Tap(fmt::format("Kind:{}", item.kind));
    Frames(5);
    ASSERT_TRUE(Find(cell));
    EXPECT_FALSE(Find(cell + "/Ad"));
}

}  // namespace
}  // namespace ads_test
