#pragma once
// A store write made for a player's action. When storage refuses it (full, a read-only folder,
// a failing disk) the screen change is undone so the screen and the store agree, the player is
// told once (not again until a write succeeds), and nothing else happens: the player's next
// action simply tries again. Any other error is undone the same way and passes on.
//
//   if (!StoreWriteGuard::Run("the background", [&] { db->ReplaceCatPartsGroups(...); },
//                             [&] { for (auto* p : placed) Destroy(p); }))
//       return;  // nothing changed on screen or in the store
#include <functional>
#include <string_view>

namespace game {

class StoreWriteGuard {
  public:
    StoreWriteGuard() = delete;

    // True when `write` went through. `undo` restores the screen when it did not.
    static bool Run(std::string_view what, const std::function<void()>& write,
                    const std::function<void()>& undo = {});

    // Who tells the player; the default shows "Texts.SaveFailed" on the top-most screen.
    static void SetReporter(std::function<void()> reporter);
    // A write has failed and none has succeeded since.
    static bool Failing();
    // Times the player was told (tests).
    static int Reports();
    // Forgets the failing state and the count (tests, a new run).
    static void Reset();
};

}  // namespace game
