#pragma once
// The store's test world: a temporary data folder and packaged assets with the fixture
// database. Header only, so other test folders can use it too.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "game/catalog/CatInfo.h"
#include "game/catalog/DBManager.h"
#include "tests/catalog/CatalogFixtureDb.h"

namespace catalog_test {

// A temporary world for the store: data folder, packaged assets with the fixture database,
// preferences file; CatInfo emptied.
class StoreTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Runs Init and returns its answer (the desktop copy answers at once).
    bool InitStore();
    // Copies the packaged fixture into place and starts the store.
    std::filesystem::path WorkingCopy() const { return game::DBManager::WorkingCopyPath(); }

    std::filesystem::path root_;
    std::filesystem::path assetsDir_;
    std::filesystem::path dataDir_;
    std::filesystem::path packaged_;
    game::DBManager db_;
};

inline void StoreTest::SetUp() {
    static std::atomic<int> counter{0};
    root_ = std::filesystem::temp_directory_path() /
            fmt::format("purrlot-catalog-{}-{}", ::getpid(), counter.fetch_add(1));
    std::filesystem::remove_all(root_);
    assetsDir_ = root_ / "assets";
    dataDir_ = root_ / "data";
    std::filesystem::create_directories(assetsDir_ / "StreamingAssets");
    std::filesystem::create_directories(dataDir_);
    packaged_ = assetsDir_ / "StreamingAssets" / "dressup.s3db";
    BuildCatalogDb(packaged_);
    engine::Paths::SetAssetsDir(assetsDir_);
    engine::Preferences::Instance().Open(root_ / "prefs.json");
    engine::Preferences::Instance().DeleteAll();
    auto& env = game::DBManager::Env();
    env = {};
    env.persistentDataPath = dataDir_;
    env.streamingAssetsPath = assetsDir_ / "StreamingAssets";
    env.dataPath = root_ / "app";
    game::CatInfo::listInitCatPartsSubItem.clear();
    game::CatInfo::hashtableRemoveCatPartsKindSeq.clear();
    game::CatInfo::catPartsItemOverlayText.reset();
    env.textCanvasScale = 0.01f;
}

inline void StoreTest::TearDown() {
    game::DBManager::Env() = {};
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

inline bool StoreTest::InitStore() {
    int answers = 0;
    bool answer = false;
    db_.Init([&](bool ok) {
        ++answers;
        answer = ok;
    });
    EXPECT_EQ(answers, 1);
    return answer;
}

// A row of the main cat as the kill tests write it, tagged by its text.
inline game::CatParts MainCatPart(int group, int kind, int item, int sub, std::string text) {
    game::CatParts p;
    p.catPartsKindType = static_cast<game::CatPartsKindType>(kind);
    p.catPartsGroup = group;
    p.catSlotSeq = game::CatInfo::MAIN_CAT_SLOT_SEQ;
    p.catPartsKindSeq = kind;
    p.catPartsItemSeq = item;
    p.catPartsSubItemSeq = sub;
    p.positionX = 0.5f;
    p.positionY = -7.08f;
    p.overText = std::move(text);
    return p;
}

}  // namespace catalog_test
