/*
 * Saves the preferences, waits and has the platform quit; Ask only puts the question and leaves
 * starting that routine to its callback.
 */
#include "game/shell/AppExit.h"

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/localization/Localization.h"
#include "game/popup/AlertViewController.h"
#include "platform/Services.h"

namespace game {

engine::Routine AppExit::Run() {
    // A failed save is logged but does not keep the player from leaving.
    if (!engine::Preferences::Instance().Save()) {
        engine::log::Error("AppExit: the settings could not be written before leaving");
    }
    co_await engine::WaitForSeconds(EXIT_DELAY_SECONDS);
    platform::Services::Get().Quit().Exit();
}

void AppExit::Ask(engine::GameObject* parent, const std::string& messageKey,
                  std::function<void()> onOk) {
    auto& loc = engine::Localization::Instance();
    AlertViewOptions options;
    options.cancelButtonTitle = loc.Get("Texts.Cancel");
    // An empty function, so Cancel leaves everything as it was.
    options.cancelButtonDelegate = [] {};
    options.okButtonTitle = loc.Get("Texts.Ok");
    options.okButtonDelegate = std::move(onOk);
    AlertViewController::Show(parent, loc.Get(messageKey), options);
}

}  // namespace game
