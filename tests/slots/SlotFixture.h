/*
 * Runs the dress-up screen for the slot tests on a private data directory, with a virtual clock
 * and no window. SetUp prepares the database, Open builds the engine and screen on top of it, and
 * Tap and Step then drive them; helpers that reach into the world need Open first. Dress, Rows and
 * Exec work on the database file itself, so they also serve before Open, and calling Open again
 * acts as a restart that keeps the stored data. Static state of the game is reset around each
 * test, since the tests of a process share it.
 */
#pragma once
// The dress-up screen with the shipped catalog and pictures, played headless the way a player
// plays it: taps on the slot layer's controls, then what is on screen and in the database.
// Cats are dressed through the store and reloaded, as picking an item leaves them.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/ScriptDriver.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/render/RecordingRenderBackend.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "game/bg/Bg.h"
#include "game/cat/Cat.h"
#include "game/cat/CatPartsComponent.h"
#include "game/catalog/CatInfo.h"
#include "game/catalog/DBManager.h"
#include "game/catalog/Sqlite.h"
#include "game/dressup/DressUpScreen.h"
#include "game/dressup/MainCanvas.h"
#include "game/slots/CatSlot.h"
#include "game/slots/CatSlotCat.h"
#include "game/ui/UIInfo.h"

namespace slots_test {

namespace fs = std::filesystem;

// Items of the shipped catalog (item seq = kind * 1000 + number).
inline const std::vector<int> kFullyDressed = {2001,  3001,  4001,  5001,  6001,  8001,  9001,
                                               10001, 11001, 12001, 13001, 15001, 18001, 20001,
                                               21001, 23001, 26001, 27001, 29001, 30001, 33001};

class SlotScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        // The process id separates test programs running at the same time, the counter the tests
        // within one program.
        root_ = fs::temp_directory_path() /
                fmt::format("purrlot-slots-{}-{}", ::getpid(), counter.fetch_add(1));
        fs::remove_all(root_);
        fs::create_directories(root_ / "data");
        engine::Paths::SetAssetsDir(PURRLOT_TEST_ASSETS_DIR);
        engine::Preferences::Instance().Open(root_ / "prefs.json");
        engine::Preferences::Instance().DeleteAll();
        // Env is static and shared by the DBManager objects, so the path set here serves both the
        // temporary one that runs Init and db_. It must be set before Init.
        auto& env = game::DBManager::Env();
        env = {};
        env.persistentDataPath = root_ / "data";
        game::CatInfo::hashtableRemoveCatPartsKindSeq.clear();
        game::UIInfo::isBottomOpen = true;
        bool ok = false;
        // The answer is written through a reference to a local and read on the next line, so the
        // callback has to run before Init returns.
        game::DBManager().Init([&](bool answer) { ok = answer; });
        ASSERT_TRUE(ok);
    }
    void TearDown() override {
        // The driver was built on a reference to the engine, so it goes first. The directory is
        // removed last, with an error code so that a failed removal does not throw out of the
        // teardown.
        driver_.reset();
        engine_.reset();
        game::DBManager::Env() = {};
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // The screen at that size; `pixels` draws real pixels (SDL's software renderer), otherwise
    // the draws are only recorded.
    void Open(int w = 540, int h = 960, bool pixels = false) {
        driver_.reset();
        engine_.reset();
        // The recorder belongs to the engine just destroyed, so the pointer is cleared; it stays
        // null when real pixels are drawn.
        recorder_ = nullptr;
        engine::EngineConfig config;
        config.width = w;
        config.height = h;
        config.headless = true;
        config.virtualClock = true;
        if (!pixels) {
            auto backend = std::make_unique<engine::RecordingRenderBackend>(w, h);
            // The raw pointer is taken before the move, after which the local backend is empty.
            recorder_ = backend.get();
            config.backend = std::move(backend);
        }
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        ASSERT_TRUE(engine_->ok());
        game::DressUpScreen::Build(world());
        driver_ = std::make_unique<engine::ScriptDriver>(*engine_, root_ / "shots");
        Step(3);
    }
    void Step(int frames = 1) { driver_->StepFrames(frames); }
    // A failed tap ends only this helper, as a fatal assertion returns from the function it stands
    // in; the calling test goes on with the failure recorded. The two frames let the screen react
    // before the next check.
    void Tap(const std::string& path) {
        std::string error;
        ASSERT_TRUE(driver_->Tap(path, &error)) << error;
        Step(2);
    }
    // Taps through a question: the alert's OK button.
    void TapOk() { Tap("MainCanvas/AlertView/Panel/OkButton"); }

    engine::World& world() { return engine_->world(); }
    game::MainCanvas& main() {
        return *world().Find("MainCanvas")->GetComponent<game::MainCanvas>();
    }
    std::vector<int> Seqs() { return {cell(1).catSlotSeq, cell(2).catSlotSeq, cell(3).catSlotSeq}; }
    // Positions run from 1 to 3 on the page shown, and are not slot numbers: on the last page
    // position 3 is slot 2997.
    game::CatSlot& cell(int position) {
        return *world()
                    .Find(fmt::format("CatSlotContent{}", position), true)
                    ->GetComponent<game::CatSlot>();
    }
    game::Cat& cat() { return *world().Find("Cat")->GetComponent<game::Cat>(); }
    game::Bg& bg() { return *world().Find("Bg")->GetComponent<game::Bg>(); }
    game::DBManager& db() { return db_; }

    // Puts the items on the main cat through the store (replacing what their kinds wore) and
    // reloads the cat and the background, as picking them does.
    void Dress(const std::vector<int>& items) {
        for (int seq : items) {
            // Integer division recovers the kind, so 24003 gives 24 and 11001 gives 11.
            const int kind = seq / 1000;
            auto item = FindItem(kind, seq);
            ASSERT_TRUE(item) << "no item " << seq;
            auto c = game::sql::Connection::Open(db_.WorkingCopyPath());
            // Clearing the kind first means that of two items of one kind the later stays: {11001,
            // 11002} leaves 11002.
            c.Exec(fmt::format(
                "DELETE FROM TB_WEAR_CAT_PARTS WHERE CAT_SLOT_SEQ = -2 AND CAT_PARTS_KIND_SEQ = {}",
                kind));
            std::vector<game::CatParts> parts;
            for (const auto& l : db_.GetCatPartsSubItem(item, game::CatInfo::MAIN_CAT_SLOT_SEQ)) {
                // The group is changed on the sub item before UpdateCatParts reads it, so the
                // stored part carries -1.
                if (kind == 24) l->catPartsGroup = -1;
                game::CatParts p;
                p.UpdateCatParts(*l, 1, 1);
                parts.push_back(p);
            }
            // Pointers are collected only once parts is complete, because a growing vector may
            // move its elements and leave earlier pointers dangling.
            std::vector<const game::CatParts*> list;
            for (const auto& p : parts) list.push_back(&p);
            db_.AddCatParts(list);
        }
        // Before Open there is no cat to reload, and the store alone is changed.
        if (engine_) {
            cat().LoadCat();
            bg().LoadCat();
            Step(2);
        }
    }
    // Walks the kinds and then the items of the matching one, passing over null entries; the
    // result is null if the catalog has no such item.
    game::CatPartsItemPtr FindItem(int kind, int seq) {
        for (const auto& k : db_.GetListCatPartsKind())
            if (k && k->seq == kind)
                for (const auto& i : db_.GetListCatPartsItem(k))
                    if (i && i->seq == seq) return i;
        return nullptr;
    }

    // The first part object of the cat whose name begins with `prefix` ("Part:11:0001:").
    engine::GameObject* CatPart(const std::string& prefix) {
        // Parts live two levels down, under the cat's layers. Those already being destroyed are
        // passed over, so a part on its way out is not taken for a worn one.
        for (auto* layer : world().Find("Cat")->children())
            for (auto* p : layer->children())
                if (!p->IsDestroying() && p->name().starts_with(prefix)) return p;
        return nullptr;
    }

    // "group|item|sub|x|y" of every row of a slot, sorted.
    std::vector<std::string> Rows(int slot) {
        // The slot number is left out of the text, so the rows of two slots can be compared
        // directly. Sorting makes the result independent of the order the database returns, and a
        // NULL position reads as an empty string.
        auto c = game::sql::Connection::Open(db_.WorkingCopyPath());
        auto q =
            c.Prepare(fmt::format("SELECT CAT_PARTS_GROUP, CAT_PARTS_ITEM_SEQ, "
                                  "CAT_PARTS_SUB_ITEM_SEQ, POSITION_X, POSITION_Y FROM "
                                  "TB_WEAR_CAT_PARTS WHERE CAT_SLOT_SEQ = {}",
                                  slot));
        std::vector<std::string> rows;
        while (q.Step())
            rows.push_back(fmt::format("{}|{}|{}|{}|{}", q.Int(0), q.Int(1), q.Int(2),
                                       q.Text(3).value_or(""), q.Text(4).value_or("")));
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    void Exec(const std::string& sql) {
        auto c = game::sql::Connection::Open(db_.WorkingCopyPath());
        c.Exec(sql);
    }
    std::string FieldText() {
        return world()
            .Find("CatSlotPageInputField", true)
            ->GetComponent<engine::InputField>()
            ->text();
    }

    fs::path root_;
    game::DBManager db_;
    // Members are destroyed in reverse order, so driver_ must stay declared after the engine it
    // refers to.
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::ScriptDriver> driver_;
    // Not owned: it points into the backend that was handed to the engine and is valid only as
    // long as that engine.
    engine::RecordingRenderBackend* recorder_ = nullptr;
};

}  // namespace slots_test
