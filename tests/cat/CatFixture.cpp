/*
 * Gives every test a dress-up screen of its own on a throwaway folder. SetUp writes a small SQLite
 * catalog and solid pictures there, then points the process-wide paths, preferences and database
 * settings at them. A test normally adds worn rows with Wear and then calls Open, which builds the
 * screen on a headless engine with a recording backend; rows added later show only after another
 * load. The part helpers read the scene tree while MainRows reads the database file, so a test can
 * check that screen and store agree. TearDown drops the engine before the files.
 */
#include "CatFixture.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>

#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/render/PngCodec.h"
#include "engine/scene/World.h"
#include "game/catalog/CatInfo.h"
#include "game/catalog/DBManager.h"
#include "game/catalog/Sqlite.h"
#include "game/dressup/DressUpScreen.h"
#include "game/ui/UIInfo.h"

namespace cat_test {

namespace fs = std::filesystem;

namespace {

// Layer order of every sub item type, as the shipped catalog has it.
constexpr int kLayerOrder[48] = {0,  1,  2,  3,  5,  6,  7,  19, 8,  12, 14, 13, 10, 11, 16, 21,
                                 31, 36, 22, 23, 29, 27, 35, 24, 30, 33, 37, 17, 18, 15, 38, 43,
                                 39, 40, 41, 42, 45, 46, 0,  9,  44, 25, 34, 20, 28, 26, 32, 4};
// Indexed by sub item type like the table above: type 4 belongs to kind 11, and types 14 and 22
// both belong to kind 2. Entry 0 is a filler, since the catalog loop starts at 1.
constexpr int kKindOfLayer[48] = {0,  22, 23, 20, 11, 16, 17, 18, 15, 7,  4,  6,  5,  3,  2,  14,
                                  12, 2,  13, 10, 18, 8,  2,  10, 8,  9,  2,  16, 17, 7,  10, 11,
                                  14, 19, 2,  19, 21, 24, 25, 26, 27, 28, 29, 30, 31, 32, 32, 33};

// A file that cannot be opened gives an empty string, not an error; for the schema this means the
// INSERTs that follow have no tables to go into.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Folder and file repeat the two-digit type, so type 7 with number 0001 becomes
// Dress/07_F/07_F_0001.png. It must match the path the game builds from a catalog row with folder
// 'F'.
void Picture(const fs::path& assets, int sub, const std::string& number, std::uint32_t rgba) {
    const fs::path dir = assets / "Dress" / fmt::format("{:02}_F", sub);
    fs::create_directories(dir);
    engine::png::Save(dir / fmt::format("{:02}_F_{}.png", sub, number),
                      engine::PixelImage::Filled(kPictureW, kPictureH, rgba));
}

void BuildCatalog(const fs::path& file) {
    std::string sql = ReadFile(fs::path(PURRLOT_SOURCE_DIR) / "assets/catalog/schema.sql");
    for (int k = 1; k <= 33; ++k)
        sql += fmt::format("INSERT INTO TB_CAT_PARTS_KIND VALUES ({}, 'kind_{:02}', {});", k, k, k);
    // Type 47 gets order 60 in place of its table entry 4. The cat has containers for 0 to 46
    // only, so its part has nowhere to go.
    for (int s = 1; s <= 47; ++s) {
        const int order = s == 47 ? 60 : kLayerOrder[s];
        sql += fmt::format("INSERT INTO TB_CAT_PARTS_SUB_ITEM VALUES ({}, {}, 'F', {});", s,
                           kKindOfLayer[s], order);
    }
    // The first two columns are item seq and kind seq. The seqs must stay equal to the Item enum
    // in the header, which the tests use in their rows.
    sql += R"(
INSERT INTO TB_CAT_PARTS_ITEM VALUES (1, 2, '0001', 0, 0, 0, 0, NULL, NULL, NULL);
INSERT INTO TB_CAT_PARTS_ITEM VALUES (30, 11, '0001', 0, 0, 0, 0, NULL, NULL, NULL);
INSERT INTO TB_CAT_PARTS_ITEM VALUES (31, 11, '0002', 0, 0, 0, 0, NULL, NULL, NULL);
INSERT INTO TB_CAT_PARTS_ITEM VALUES (35, 18, '0001', 0, 0, 0, 0, NULL, NULL, NULL);
INSERT INTO TB_CAT_PARTS_ITEM VALUES (36, 7, '0001', 0, 0, 0, 0, NULL, NULL, NULL);
INSERT INTO TB_CAT_PARTS_ITEM VALUES (37, 33, '0001', 0, 0, 0, 0, NULL, NULL, NULL);
INSERT INTO TB_CAT_PARTS_ITEM VALUES (40, 24, '0001', 0, 0, 0, 0, NULL, NULL, NULL);
INSERT INTO TB_CAT_PARTS_ITEM VALUES (41, 24, '0002', 0, 0, 0, 0, NULL, NULL, NULL);
INSERT INTO TB_CAT_PARTS_ITEM VALUES (50, 25, '0001', 0, 0, 0, 0, NULL, NULL, NULL);
)";
    fs::remove(file);
    ExecOn(file, sql);
}

}  // namespace

// Opens its own connection for this call, so rows and triggers arrive from outside the game's
// code. The string may hold several statements.
void ExecOn(const fs::path& file, const std::string& sql) {
    auto c = game::sql::Connection::Open(file, true);
    c.Exec(sql);
}

void ScreenTest::SetUp() {
    // Process id plus counter keeps folders apart both between parallel processes and between
    // tests of one process.
    static std::atomic<int> counter{0};
    root_ = fs::temp_directory_path() /
            fmt::format("purrlot-cat-{}-{}", ::getpid(), counter.fetch_add(1));
    fs::remove_all(root_);
    assets_ = root_ / "assets";
    data_ = root_ / "data";
    fs::create_directories(assets_ / "StreamingAssets");
    fs::create_directories(data_);
    BuildCatalog(WorkingCopy());
    // Copied before any Wear, so the streaming copy lacks the rows a test adds; those go to the
    // working copy only.
    fs::copy_file(WorkingCopy(), assets_ / "StreamingAssets" / "dressup.s3db");
    // Only these layers have pictures. Types 4 and 37 also get a second number in another colour,
    // for tests that swap a hat or background.
    for (int sub : {4, 7, 14, 20, 22, 37, 47}) Picture(assets_, sub, "0001", 0xff0000ff);
    Picture(assets_, 4, "0002", 0x00ff00ff);
    Picture(assets_, 37, "0002", 0x0000ffff);
    engine::Paths::SetAssetsDir(assets_);
    engine::Preferences::Instance().Open(root_ / "prefs.json");
    engine::Preferences::Instance().DeleteAll();
    // A test that opens the screen again is a later start: the review prompt would cover it.
    engine::Preferences::Instance().SetInt("isWriteReview", 1);
    auto& env = game::DBManager::Env();
    // Settings, like the two statics below, outlive a test, so each is reset here before the new
    // values go in.
    env = {};
    env.persistentDataPath = data_;
    env.streamingAssetsPath = assets_ / "StreamingAssets";
    game::CatInfo::hashtableRemoveCatPartsKindSeq.clear();
    game::UIInfo::isBottomOpen = true;
}

void ScreenTest::TearDown() {
    // The engine goes first, while its files and settings still exist. recorder_ points into it
    // and is not valid after this.
    engine_.reset();
    game::DBManager::Env() = {};
    // With an error code, a failed removal does not throw out of TearDown.
    std::error_code ec;
    fs::remove_all(root_, ec);
}

// Rows go to slot -2, the main cat. An empty text is stored as NULL except for type 38, the text
// layer, where it becomes an empty string. Text is pasted between single quotes unescaped, so it
// must not contain one.
void ScreenTest::Wear(const std::vector<Row>& rows) {
    std::string sql;
    for (const auto& r : rows)
        sql += fmt::format(
            "INSERT INTO TB_WEAR_CAT_PARTS VALUES ({}, -2, {}, {}, {}, '{}', '{}', {}, 0, 1, 2);",
            r.group, r.kind, r.item, r.sub, r.x, r.y,
            r.text.empty() && r.sub != 38 ? "NULL" : "'" + r.text + "'");
    ExecOn(WorkingCopy(), sql);
}

void ScreenTest::Open(int width, int height, int frames) {
    engine::EngineConfig config;
    config.width = width;
    config.height = height;
    config.headless = true;
    config.virtualClock = true;
    auto backend = std::make_unique<engine::RecordingRenderBackend>(width, height);
    // The raw pointer is taken before the backend is moved into the config and from there into the
    // engine, which then owns it.
    recorder_ = backend.get();
    config.backend = std::move(backend);
    // The new engine is built before the assignment frees an old one, so a test that opens twice
    // resets engine_ in between.
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    // ASSERT leaves only Open, not the calling test, so after a failure the screen is not built.
    ASSERT_TRUE(engine_->ok());
    game::DressUpScreen::Build(world());
    Step(frames);
}

void ScreenTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Step();
}

game::Cat& ScreenTest::cat() {
    return *world().Find("Cat")->GetComponent<game::Cat>();
}
game::Bg& ScreenTest::bg() {
    return *world().Find("Bg")->GetComponent<game::Bg>();
}

// Parts sit two levels down, under the layer containers. Objects already marked for destruction
// can still be listed as children, so they are skipped.
std::vector<engine::GameObject*> ScreenTest::CatParts() {
    std::vector<engine::GameObject*> out;
    for (auto* sub : world().Find("Cat")->children())
        for (auto* p : sub->children())
            if (!p->IsDestroying()) out.push_back(p);
    return out;
}

std::vector<engine::GameObject*> ScreenTest::BgParts() {
    std::vector<engine::GameObject*> out;
    for (auto* p : world().Find("Bg/Sub")->children())
        if (!p->IsDestroying()) out.push_back(p);
    return out;
}

std::vector<std::string> ScreenTest::MainRows() {
    auto c = game::sql::Connection::Open(WorkingCopy());
    auto q = c.Prepare(
        "SELECT CAT_PARTS_GROUP, CAT_PARTS_KIND_SEQ, CAT_PARTS_ITEM_SEQ, CAT_PARTS_SUB_ITEM_SEQ "
        "FROM TB_WEAR_CAT_PARTS WHERE CAT_SLOT_SEQ = -2");
    std::vector<std::string> rows;
    while (q.Step())
        rows.push_back(fmt::format("{}|{}|{}|{}", q.Int(0), q.Int(1), q.Int(2), q.Int(3)));
    // The query has no ORDER BY, so the rows are sorted here, as text: "-1|..." comes before
    // "1|...", and "10|..." would come before "2|...".
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace cat_test
