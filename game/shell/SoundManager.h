#pragma once
// The process-wide sound manager: the looping music and the two one-shot effects, each following
// its setting in the preferences store.
#include <functional>
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace game {

class SoundManager : public engine::Component {
  public:
    static constexpr const char* BGM_CLIP = "Sounds/bgm";
    static constexpr const char* NORMAL_EFFECT_CLIP = "Sounds/click";
    static constexpr const char* CAT_EFFECT_CLIP = "Sounds/cat";
    // The settings' switches; 1 (the default) is on, any other value off.
    static constexpr const char* BGM_KEY = "SettingBgm";
    static constexpr const char* SOUND_EFFECT_KEY = "SettingSoundEffect";

    // The live instance, or null before the intro screen created one.
    static SoundManager* Instance() { return instance_.Get(); }

    std::shared_ptr<engine::AudioClip> bgAudioClip;
    std::shared_ptr<engine::AudioClip> normalEffectAudioClip;
    std::shared_ptr<engine::AudioClip> catEffectAudioClip;

    void Init(const std::function<void()>& onCompleteInit = {});
    void BgOn();
    void BgOff();
    void BgOnOff();
    void StartNormalEffect();
    void StartCatEffect();

    static bool IsBgmOn();
    static bool IsSoundEffectOn();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static inline engine::Weak<SoundManager> instance_;
    bool primary_ = false;
};

// Plays the click sound when the button on its object is pressed.
class ButtonNormalEffect : public engine::Component {
  protected:
    void Start() override;
};

// Marks a button whose sound is the cat's, played by the scene itself.
class ButtonCatEffect : public engine::Component {};

}  // namespace game
