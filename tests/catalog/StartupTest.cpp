// Preparing the working copy: first and later starts, the version key, damaged files and the
// packaged-file request of the archive platforms.
#include <gtest/gtest.h>

#include <fstream>

#include "catalog/CatalogFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "game/catalog/CatInfo.h"
#include "platform/PackagedFileRequest.h"
#include "support/LogCapture.h"

namespace catalog_test {
namespace {

using game::CatInfo;
namespace fs = std::filesystem;

using testsupport::LogCapture;

// Follows DBManager from the packaged database to a ready working copy, on first and later starts.
// Most tests call InitStore, change the stored rows or the DB_VERSION key, call it again and
// compare the slots. Slot -1 holds the initial cat and is rebuilt when it differs, whereas slot
// -2, the main cat, belongs to the player and is seeded only when empty. On Android the package
// arrives through a request, so that test calls Init itself and decides when the answer comes.
class StartupTest : public StoreTest {};

TEST_F(StartupTest, FirstStartCopiesAndSeedsTheMainCatThenSecondStartKeepsIt) {
    LogCapture log;
    ASSERT_TRUE(InitStore());
    EXPECT_TRUE(log.Contains("DBManager Init"));
    EXPECT_TRUE(log.Contains("DBManager status : 0"));
    // The fallback -5 is no version the store is expected to write, so a missing key cannot pass
    // for a stored one.
    EXPECT_EQ(engine::Preferences::Instance().GetInt("DB_VERSION", -5), 1);
    EXPECT_EQ(db_.GetConnectionString(), "URI=file:" + (dataDir_ / "dressup.s3db").string());

    // The initial cat: Cat 0001 (head, lower body) in group 1, Bg 0001 in group 2.
    const auto init = SlotRows(WorkingCopy(), CatInfo::INIT_CAT_SLOT_SEQ);
    ASSERT_EQ(init.size(), 3u);
    EXPECT_EQ(SlotRows(WorkingCopy(), CatInfo::MAIN_CAT_SLOT_SEQ), init);
    ASSERT_EQ(CatInfo::listInitCatPartsSubItem.size(), 3u);
    ASSERT_TRUE(CatInfo::catPartsItemOverlayText);
    EXPECT_EQ(CatInfo::catPartsItemOverlayText->seq, kOverlay1);

    // The player changes the main cat; the next start must not reseed it.
    db_.DeleteCatPartsWithCatSlotSeq(CatInfo::MAIN_CAT_SLOT_SEQ);
    // One layer instead of three makes the main cat differ from the initial one, so a wrong reseed
    // would show.
    db_.SaveCatPartsWithList({CatInfo::listInitCatPartsSubItem[0]}, CatInfo::MAIN_CAT_SLOT_SEQ);
    const auto played = SlotRows(WorkingCopy(), CatInfo::MAIN_CAT_SLOT_SEQ);
    // Removes the whole initial cat, which the next start has to build again without touching the
    // main cat.
    ExecOn(WorkingCopy(), "DELETE FROM TB_WEAR_CAT_PARTS WHERE CAT_SLOT_SEQ = -1;");

    LogCapture second;
    ASSERT_TRUE(InitStore());
    EXPECT_TRUE(second.Contains("DBManager status : 1"));
    EXPECT_EQ(engine::Preferences::Instance().GetInt("DB_VERSION", -5), 1);
    EXPECT_EQ(SlotRows(WorkingCopy(), CatInfo::MAIN_CAT_SLOT_SEQ), played);
    EXPECT_EQ(SlotRows(WorkingCopy(), CatInfo::INIT_CAT_SLOT_SEQ), init);  // rebuilt
}

TEST_F(StartupTest, VersionZeroWithAnExistingCopyBecomesOne) {
    ASSERT_TRUE(InitStore());
    // Puts the key back while the copy stays, so the start has to go by the existing file and only
    // raise the version.
    engine::Preferences::Instance().SetInt("DB_VERSION", 0);
    const auto main = SlotRows(WorkingCopy(), CatInfo::MAIN_CAT_SLOT_SEQ);
    ASSERT_TRUE(InitStore());
    EXPECT_EQ(engine::Preferences::Instance().GetInt("DB_VERSION", -5), 1);
    EXPECT_EQ(SlotRows(WorkingCopy(), CatInfo::MAIN_CAT_SLOT_SEQ), main);
}

TEST_F(StartupTest, AnEmptiedMainCatIsSeededAgain) {
    // As after a run killed between the copy and the seeding of the main cat.
    ASSERT_TRUE(InitStore());
    // The version key and the file remain, so the empty slot alone must trigger the seeding.
    ExecOn(WorkingCopy(), "DELETE FROM TB_WEAR_CAT_PARTS WHERE CAT_SLOT_SEQ = -2;");
    ASSERT_TRUE(InitStore());
    EXPECT_EQ(SlotRows(WorkingCopy(), CatInfo::MAIN_CAT_SLOT_SEQ).size(), 3u);
}

// The archive platforms' request: completes when the test says so, like a later frame.
class FakeRequest : public platform::PackagedFileRequest {
  public:
    void Get(const std::string& url, Done done) override {
        urls.push_back(url);
        pending = std::move(done);
    }
    void Complete(platform::PackagedFileResult r) {
        // The callback is moved out and the field cleared before the call; clearing it afterwards
        // would wipe a new request made from inside the callback.
        auto d = std::move(pending);
        pending = nullptr;
        d(std::move(r));
    }
    std::vector<std::string> urls;
    Done pending;
};

TEST_F(StartupTest, AndroidCopiesThroughTheRequestOnALaterFrame) {
    auto request = std::make_shared<FakeRequest>();
    auto& env = game::DBManager::Env();
    env.platform = game::DevicePlatform::Android;
    env.request = request;

    std::ifstream in(packaged_, std::ios::binary);
    // The extra parentheses around the first iterator are needed: without them C++ would read this
    // line as a function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    struct Case {
        const char* name;
        platform::PackagedFileResult result;
        bool expected;
        const char* logLine;
    };
    // Success has to come last: both failures must leave no working copy, and the check after the
    // loop reads the one that success installs.
    const Case cases[] = {
        {"request error", {"404 not found", {}}, false, "CopyFile Error : 404 not found"},
        {"not a database", {"", {'x', 'y'}}, false, "CopyFile Error : "},
        {"success", {"", bytes}, true, "CopyFile Success"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        // Counts the calls, because the answer must come exactly once, not merely at some point.
        int answers = 0;
        bool answer = false;
        db_.Init([&](bool ok) {
            ++answers;
            answer = ok;
        });
        EXPECT_EQ(answers, 0);  // waits for the request
        ASSERT_TRUE(request->pending);
        // The URL names the app file, then the entry inside it after the exclamation mark.
        EXPECT_EQ(request->urls.back(),
                  "jar:file://" + (root_ / "app").string() + "!/assets/dressup.s3db");
        request->Complete(c.result);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(answer, c.expected);
        EXPECT_TRUE(log.Contains("CopyFile Start"));
        EXPECT_TRUE(log.Contains(c.logLine));
        EXPECT_EQ(fs::exists(WorkingCopy()), c.expected);
    }
    EXPECT_EQ(SlotRows(WorkingCopy(), CatInfo::MAIN_CAT_SLOT_SEQ).size(), 3u);
}

TEST(DesktopPackagedFileRequest, ReadsThePackageFolderAndReportsAMissingFile) {
    using R = platform::DesktopPackagedFileRequest;
    // The scheme and the exclamation mark are dropped, which turns the archive entry into a plain
    // path below the app folder.
    EXPECT_EQ(R::PathOfUrl("jar:file:///app!/assets/dressup.s3db"), "/app/assets/dressup.s3db");
    EXPECT_EQ(R::PathOfUrl("file:///x/y.db"), "/x/y.db");
    R request;
    bool called = false;
    // The callback has to run before Get returns, as called is checked right after; without that
    // check, a request that never answered would pass unnoticed.
    request.Get("file:///no/such/file.s3db", [&](platform::PackagedFileResult r) {
        called = true;
        EXPECT_FALSE(r.error.empty());
        EXPECT_TRUE(r.bytes.empty());
    });
    EXPECT_TRUE(called);
}

}  // namespace
}  // namespace catalog_test
