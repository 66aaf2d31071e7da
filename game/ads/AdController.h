#pragma once
// The secret gift progress on the screen's secret button: advert views counted toward the next
// secret of the series, shown as "n/m" and a bar; when full, the button grants the gift.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/catalog/DBManager.h"
#include "game/catalog/Secret.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class AdController : public engine::Component {
  public:
    engine::GameObject* goEffectFullSecret = nullptr;
    DBManager* dbManager = nullptr;  // null: a store of its own
    int progressSpeed = 10;
    engine::Text* textCount = nullptr;
    engine::Image* imageProgress = nullptr;
    engine::Image* imageSecret = nullptr;
    engine::Button* buttonSecret = nullptr;
    engine::Sprite spriteSecretN, spriteSecretP, spriteFullSecretN, spriteFullSecretP;
    Secret nextSecret;
    int adViewCount = 0;

    // "AdViewCount_1": the views counted toward the next secret of the season.
    static std::string ProgressKey();

    void AdViewComplete();
    bool IsClear() const { return nextSecret.seq == 0; }
    bool IsMax() const { return nextSecret.viewCount != 0 && adViewCount >= nextSecret.viewCount; }
    void GetSecret(engine::GameObject* goMainCanvas);
    void SetSecret();
    engine::Routine SetAdProgress();
    void UpdateSecret();
    // "CLEAR", "MAX" or "n/m".
    std::string CounterText() const;

    // One bar step toward `target` from `fill` in `speed` steps, rounded to thousandths.
    static float ProgressStep(float target, float fill, int speed);
    // A view paid while no screen counts it: added to the stored progress directly.
    static void CountViewWhileAway();

  protected:
    void Start() override;

  private:
    DBManager& Db();
    void StartProgress();
    engine::RoutineHandle progress_;
    std::unique_ptr<DBManager> ownDb_;
};

}  // namespace game
