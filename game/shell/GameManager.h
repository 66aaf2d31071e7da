#pragma once
// The process-wide game manager: carries the settings asset, applies the input and frame-rate
// choices, and has the engine deliver the platform services' callbacks on the main thread
// every frame.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/shell/DressUpSettings.h"

namespace game {

class GameManager : public engine::Component {
  public:
    static GameManager* Instance() { return instance_.Get(); }

    game::DressUpSettings dressUpSettings = game::DressUpSettings::LoadPackaged();
    bool multiTouchEnabled = false;
    int targetFrameRate = 60;

    const game::DressUpSettings& DressUpSettings() const { return dressUpSettings; }

    // Frames per second asked of the engine (0 when the engine decides).
    static int TargetFrameRate() { return appliedFrameRate_; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    static inline engine::Weak<GameManager> instance_;
    static inline int appliedFrameRate_ = 0;
    bool primary_ = false;
};

}  // namespace game
