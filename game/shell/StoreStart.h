#pragma once
// Prepares the store on a worker thread while the opening plays: the working copy checked,
// copied or repaired, the initial and main cat seeded, and the pictures the dress-up screen opens
// with read from the main cat's rows. The worker has connections of its own and shares none;
// its answer comes back on a later frame through the main-thread queue, so everything the game
// does with it happens on the main thread.
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace game {

class DBManager;

class StoreStart {
  public:
    struct Answer {
        bool ok = false;  // false: DBManager::LastStart() says why
        // "Dress/..." pictures of the main cat and its background.
        std::vector<std::string> pictures;
    };
    using Done = std::function<void(const Answer&)>;

    // `done` runs on the main thread, exactly once, unless this object is destroyed first.
    StoreStart(std::shared_ptr<DBManager> db, Done done);
    // Waits for the worker: nothing of the store outlives its owner half done.
    ~StoreStart();
    StoreStart(const StoreStart&) = delete;
    StoreStart& operator=(const StoreStart&) = delete;

    // The pictures of a slot's rows, each once (text layers have none).
    static std::vector<std::string> PicturesOf(DBManager& db, int catSlotSeq);

  private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    std::future<void> worker_;
};

}  // namespace game
