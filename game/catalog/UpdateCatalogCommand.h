#pragma once
// `purrlot --update-catalog`: refreshes the working copy's items and item positions from the
// packaged tables "Data/item" and "Data/sub_item_position". A maintenance command; the game's
// screens never reach it.
#include <ostream>

namespace game {

// Prints what it did to `out`; on failure prints the error to `err` and returns non-zero.
// Nothing is written unless everything succeeds.
int RunUpdateCatalog(std::ostream& out, std::ostream& err);

}  // namespace game
