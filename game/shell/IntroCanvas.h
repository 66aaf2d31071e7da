#pragma once
// The intro screen's controller: takes the layout metrics, chooses the language, starts the
// music and, on workers while the opening plays, the database and the pictures of the next
// screen; when the opening ends it takes the atlases and the database's answer, then the advert
// consent and the advertising SDK, and replaces itself by the dress-up screen.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/catalog/Sprites.h"

namespace game {

class DBManager;
class StoreStart;

class IntroCanvas : public engine::Component {
  public:
    static constexpr const char* MAIN_SCENE = "MainScene";
    static constexpr double OPENING_SECONDS = 1.5;
    static constexpr double MOVE_MAIN_DELAY_SECONDS = 0.5;
    static constexpr const char* ATLAS_KIND = "Atlas/kind";
    static constexpr const char* ATLAS_ITEM = "Atlas/item";
    static constexpr const char* ATLAS_ITEM_THEME = "Atlas/theme";

    SpriteAtlasPtr spriteAtlasKind;
    SpriteAtlasPtr spriteAtlasItem;
    SpriteAtlasPtr spriteAtlasItemTheme;
    std::shared_ptr<DBManager> dbManager;

    // The opening's title group, scaled in while the opening plays (scene data; may be null).
    engine::Weak<engine::GameObject> goOpening;
    // The "tap to start" hint, shown while the opening plays.
    engine::Weak<engine::GameObject> goTapHint;

    void InitCatInfo();
    void InitAds();
    void GatherConsent(std::function<void(std::optional<std::string> error)> complete);
    engine::Routine MoveMain();
    void ShowMoreGameView();
    void ShowAlertViewExit();
    void AppExit();

    bool IsCatInfoStarted() const { return catInfoStarted_; }

    IntroCanvas();
    ~IntroCanvas() override;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    engine::Routine Opening();
    void PrepareDatabase();
    // The worker's answer, on the main thread: held until the opening is over.
    void OnStorePrepared(bool ok, const std::vector<std::string>& pictures);
    void OnDatabaseAnswer(bool ok);
    // The start-up could not go on: what happened, with "Retry" and "Exit".
    void ShowStartProblem();
    // What the start-up had to mend (a repaired copy, storage that cannot save), one alert at
    // a time, then `then`.
    void ShowStartNotices(std::function<void()> then);
    void OnConsentGathered();

    std::shared_ptr<std::function<void(std::size_t)>> startNotices_;
    // --- Start-up off the main thread
    std::unique_ptr<StoreStart> storeStart_;
    std::optional<bool> storeAnswer_;  // set when the worker answered and nobody acted yet
    bool catInfoStarted_ = false;
    bool openingRunning_ = false;
};

// Marker of the intro scene.
class IntroScene : public engine::Component {};

// Marker of the dress-up scene: turns multi-touch off when the scene is created.
class MainScene : public engine::Component {
  public:
    std::shared_ptr<DBManager> dbManager;  // kept for the layout; not used

  protected:
    void Awake() override;
};

}  // namespace game
