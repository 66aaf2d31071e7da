/*
 * Runs DBUpdateTest on the working database and turns its outcome into a message and an exit code:
 * 0 with a summary on `out`, 1 with the reason on `err`.
 */
#include "game/catalog/UpdateCatalogCommand.h"

#include <exception>

#include "engine/core/Paths.h"
#include "game/catalog/DBManager.h"

namespace game {

int RunUpdateCatalog(std::ostream& out, std::ostream& err) {
    const auto path = DBManager::WorkingCopyPath();
    // Tested before DBManager is built, so a missing file gets its own hint.
    if (!engine::Paths::Exists(path)) {
        err << "update-catalog: no working database at " << path.string()
            << " (start the game once to create it)\n";
        return 1;
    }
    try {
        DBManager db;
        const auto summary = db.DBUpdateTest();
        out << "update-catalog: " << path.string() << ": " << summary.items
            << " items written and marked new, " << summary.positions
            << " item positions added, every other item's new badge cleared\n";
        return 0;
    } catch (const std::exception& e) {
        err << "update-catalog: nothing was changed: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace game
