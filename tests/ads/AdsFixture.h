#pragma once
// The game as a player starts it: the intro screen with the consent answered on the command
// line, the real packaged database and the desktop test adverts, headless on the virtual clock.
// Restart() ends the run and starts a new one on the same data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/app/ScriptDriver.h"
#include "platform/Services.h"

namespace game {
class AdController;
class AdsManager;
class MainCanvas;
}  // namespace game

namespace ads_test {

class AdsTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the game and plays until the dress-up screen has started and its adverts loaded.
    void Boot(platform::DesktopAdFill fill = platform::DesktopAdFill::Fill,
              std::optional<bool> consent = true);
    void Restart(platform::DesktopAdFill fill = platform::DesktopAdFill::Fill);
    void Frames(int n) { driver->StepFrames(n); }
    void Seconds(double s) { driver->StepSeconds(s); }
    bool RunUntil(const std::function<bool()>& condition, double seconds = 10);
    void Tap(const std::string& path);
    engine::GameObject* Find(const std::string& path) const;
    void Shot(const std::string& name);

    platform::DesktopAdvertisingSdk& Sdk();
    game::AdsManager& Ads();
    game::AdController& Secret();
    game::MainCanvas& Main();
    // The alert's message, or "" when no alert is on screen.
    std::string AlertText() const;
    int Alerts() const;
    void DismissAlerts();
    // The analytics lines written so far.
    std::vector<std::string> AnalyticsLines() const;
    int AdItemRows(int itemSeq) const;
    // An item of the catalog that is earned by watching an advert.
    int AnAdItem() const;

    std::filesystem::path dir;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::ScriptDriver> driver;
    int width = 540, height = 960;

  private:
    void Open();
    void Close();
    std::optional<bool> consent_;
};

}  // namespace ads_test
