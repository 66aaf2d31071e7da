#include "game/shell/StoreStart.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <set>

#include "engine/core/Log.h"
#include "game/catalog/CatInfo.h"
#include "game/catalog/CatParts.h"
#include "game/catalog/CatPartsSubItem.h"
#include "game/catalog/DBManager.h"
#include "platform/Services.h"

namespace game {

// Lives as long as the worker or the owner needs it; `done` is only called and reset on the
// main thread.
struct StoreStart::Shared {
    std::mutex mutex;
    Done done;
    bool cancelled = false;
};

std::vector<std::string> StoreStart::PicturesOf(DBManager& db, int catSlotSeq) {
    std::vector<std::string> pictures;
    std::set<std::string> seen;
    for (const auto& layer : db.GetListWearCatPartsWithCatSlotSeq(catSlotSeq)) {
        if (!layer || !layer->catPartsItem ||
            layer->catPartsSubItemType == CatPartsSubItemType::OverlayText)
            continue;
        std::string path =
            CatParts::PicturePath(layer->seq, layer->folderName, layer->catPartsItem->itemNumber);
        if (seen.insert(path).second) pictures.push_back(std::move(path));
    }
    return pictures;
}

StoreStart::StoreStart(std::shared_ptr<DBManager> db, Done done)
    : shared_(std::make_shared<Shared>()) {
    shared_->done = std::move(done);
    // The worker reads the store's folders as they are now, whatever a test or a retry sets
    // on the main thread meanwhile.
    DBManager::Environment env = DBManager::Env();
    auto shared = shared_;
    worker_ = std::async(std::launch::async, [db = std::move(db), env = std::move(env), shared] {
        DBManager::ThreadEnvironment scope(env);
        // Answers once: a failure after the answer went (the queue refusing it, say) sends
        // nothing more, and what went is never touched again.
        auto answered = std::make_shared<std::atomic<bool>>(false);
        auto deliver = [shared, answered](Answer answer) {
            if (answered->exchange(true)) return;
            platform::Services::Get().MainThread().Post([shared, answer = std::move(answer)] {
                Done done;
                {
                    std::lock_guard lock(shared->mutex);
                    if (shared->cancelled) return;
                    done = std::move(shared->done);
                    shared->done = nullptr;
                }
                if (done) done(answer);
            });
        };
        try {
            // On a phone the packaged copy may come through a request that answers on a
            // later frame; the answer is then delivered from there.
            db->Init([db, deliver](bool ok) {
                Answer answer;
                answer.ok = ok;
                if (ok) {
                    try {
                        answer.pictures = PicturesOf(*db, CatInfo::MAIN_CAT_SLOT_SEQ);
                    } catch (const std::exception& e) {
                        // Only a head start is lost: the screen reads the rows itself.
                        engine::log::Errorf("The main cat's pictures could not be read: {}",
                                            e.what());
                    }
                }
                deliver(std::move(answer));
            });
        } catch (const std::exception& e) {
            engine::log::Errorf("The store could not be prepared: {}", e.what());
            deliver(Answer{});
        } catch (...) {
            engine::log::Error("The store could not be prepared");
            deliver(Answer{});
        }
    });
}

StoreStart::~StoreStart() {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->cancelled = true;
    }
    if (worker_.valid()) worker_.wait();
    // The answer may still sit in the queue: it finds itself cancelled. `done` is dropped here,
    // on the main thread.
    std::lock_guard lock(shared_->mutex);
    shared_->done = nullptr;
}

}  // namespace game
