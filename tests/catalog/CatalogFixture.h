#pragma once
// Small catalog databases for the store's tests: the real table layout, a handful of rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/catalog/DBManager.h"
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

}  // namespace catalog_test
