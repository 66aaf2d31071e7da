/*
 * Keeps one surviving instance that loads three clips and plays them according to two preference
 * switches. Awake claims the instance and prepares the audio; Init has to come after it, as it
 * plays the clip loaded there. The effect methods read their switch at each call, so a changed
 * setting counts from the next sound on, while the music follows its switch only when BgOnOff
 * runs.
 */
#include "game/shell/SoundManager.h"

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/popup/PushButton.h"

namespace game {

bool SoundManager::IsBgmOn() {
    return engine::Preferences::Instance().GetInt(BGM_KEY, 1) == 1;
}

bool SoundManager::IsSoundEffectOn() {
    return engine::Preferences::Instance().GetInt(SOUND_EFFECT_KEY, 1) == 1;
}

void SoundManager::Awake() {
    // A second manager destroys its whole object and returns before it touches the audio, leaving
    // `primary_` false.
    if (instance_ && instance_.Get() != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    instance_ = this;
    primary_ = true;
    gameObject().DontDestroyOnLoad();
    engine::Audio::Instance().Init();
    // A clip assigned before Awake is kept; only empty ones are loaded by name.
    if (!bgAudioClip) bgAudioClip = engine::AudioClip::Load(BGM_CLIP);
    if (!normalEffectAudioClip) normalEffectAudioClip = engine::AudioClip::Load(NORMAL_EFFECT_CLIP);
    if (!catEffectAudioClip) catEffectAudioClip = engine::AudioClip::Load(CAT_EFFECT_CLIP);
}

void SoundManager::OnDestroy() {
    // Only the instance that claimed the pointer clears it, so a duplicate's end leaves the live
    // manager reachable.
    if (primary_ && instance_.Get() == this) instance_ = nullptr;
}

void SoundManager::Init(const std::function<void()>& onCompleteInit) {
    auto& audio = engine::Audio::Instance();
    if (bgAudioClip) {
        audio.PlayMusic(bgAudioClip);
        // Paused at once when the setting is off, so nothing is heard.
        if (!IsBgmOn()) audio.PauseMusic();
    }
    BgOnOff();
    // Called before Init returns, even when there is no music clip.
    if (onCompleteInit) onCompleteInit();
}

void SoundManager::BgOn() {
    engine::Audio::Instance().ResumeMusic();
}

void SoundManager::BgOff() {
    engine::Audio::Instance().PauseMusic();
}

void SoundManager::BgOnOff() {
    if (IsBgmOn()) {
        BgOn();
    } else {
        BgOff();
    }
}

void SoundManager::StartNormalEffect() {
    if (IsSoundEffectOn() && normalEffectAudioClip) {
        engine::Audio::Instance().PlayOneShot(normalEffectAudioClip);
    }
}

void SoundManager::StartCatEffect() {
    if (IsSoundEffectOn() && catEffectAudioClip) {
        engine::Audio::Instance().PlayOneShot(catEffectAudioClip);
    }
}

}  // namespace game

namespace game {

// The manager is looked up at the click, so it may be created after this button or be gone by
// then. With both button types on one object only the PushButton gets the listener, so one click
// plays one sound.
void ButtonNormalEffect::Start() {
    auto click = [] {
        if (SoundManager* sound = SoundManager::Instance()) sound->StartNormalEffect();
    };
    if (auto* b = gameObject().GetComponent<PushButton>()) {
        b->AddListener(click);
    } else if (auto* eb = gameObject().GetComponent<engine::Button>()) {
        eb->AddListener(click);
    }
}

}  // namespace game
