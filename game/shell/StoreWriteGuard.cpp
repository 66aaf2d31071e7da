/*
 * Runs a store write and takes the caller's change back through `undo` when it throws. A storage
 * error ends here as a false result, while other exceptions travel on to the caller. A
 * process-wide flag marks a streak of failures, so the user is told once per streak.
 */
#include "game/shell/StoreWriteGuard.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "game/catalog/Sqlite.h"
#include "game/popup/AlertViewController.h"

namespace game {

namespace {
struct State {
    std::function<void()> reporter;
    bool failing = false;
    int reports = 0;
};
State& S() {
    static State s;
    return s;
}
void DefaultReport() {
    AlertViewController::Show(nullptr, engine::Localization::Instance().Get("Texts.SaveFailed"));
}
}  // namespace

bool StoreWriteGuard::Run(std::string_view what, const std::function<void()>& write,
                          const std::function<void()>& undo) {
    auto& s = S();
    try {
        write();
    } catch (const sql::SqlError& e) {
        // Undo comes before the error is sorted, so the change is taken back on the rethrow path
        // too.
        if (undo) undo();
        if (!e.IsStorageError()) throw;
        engine::log::Errorf("{} could not be stored ({}); the change was undone", what, e.what());
        if (!s.failing) {
            // Raised before the reporter runs, so a write failing inside it does not report again.
            // Fail, fail, success, fail gives two reports.
            s.failing = true;
            ++s.reports;
            if (s.reporter)
                s.reporter();
            else
                DefaultReport();
        }
        return false;
    } catch (...) {
        if (undo) undo();
        throw;
    }
    if (s.failing) engine::log::Infof("The store takes writes again ({})", what);
    s.failing = false;
    return true;
}

void StoreWriteGuard::SetReporter(std::function<void()> reporter) {
    S().reporter = std::move(reporter);
}

bool StoreWriteGuard::Failing() {
    return S().failing;
}

int StoreWriteGuard::Reports() {
    return S().reports;
}

// The reporter stays installed; only the streak and the count start over.
void StoreWriteGuard::Reset() {
    S().failing = false;
    S().reports = 0;
}

}  // namespace game
