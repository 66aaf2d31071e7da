/*
 * Drives the shared audio player through SDL's dummy driver, so playback state can be checked
 * without sound hardware. The fixture forces that driver before each test and shuts the player
 * down afterwards, and each test calls Init itself. Clips come from generated sine tones, from
 * bytes that are no sound, or from paths that loading must refuse.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Paths.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Builds a sine of 22050 / 4 = 5512 samples, a quarter of a second at 22050 samples per second.
// The peak of 8000 stays well inside the 16-bit range.
std::shared_ptr<engine::AudioClip> Tone(const char* name, float hz) {
    std::vector<std::int16_t> pcm(22050 / 4);
    for (size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(8000 * std::sin(6.2831853 * hz * i / 22050.0));
    return engine::AudioClip::FromSamples(name, pcm, 22050);
}

class AudioTest : public ::testing::Test {
  protected:
    // These tests are about the dummy device, whatever the runner's environment says.
    void SetUp() override {
        // The override priority matters: a hint set with normal priority would lose to an
        // SDL_AUDIODRIVER variable in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    void TearDown() override { engine::Audio::Instance().Shutdown(); }
};

TEST_F(AudioTest, MusicPausesResumesAndStopsOnTheDummyDevice) {
    auto& audio = engine::Audio::Instance();
    ASSERT_TRUE(audio.Init());  // SDL_AUDIODRIVER=dummy
    audio.PlayMusic(Tone("bgm", 440));
    EXPECT_TRUE(audio.IsMusicPlaying());
    audio.PauseMusic();
    EXPECT_TRUE(audio.IsMusicPaused());
    EXPECT_FALSE(audio.IsMusicPlaying());
    audio.ResumeMusic();
    EXPECT_TRUE(audio.IsMusicPlaying());
    audio.StopMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
    audio.ResumeMusic();  // after a stop the clip starts again
    EXPECT_TRUE(audio.IsMusicPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndBrokenClipsAreHarmless) {
    auto& audio = engine::Audio::Instance();
    ASSERT_TRUE(audio.Init());
    // The player outlives a single test, so the count is compared with its value here and not with
    // zero.
    const int before = audio.OneShotsStarted();
    auto click = Tone("click", 880);
    for (int i = 0; i < 40; ++i) audio.PlayOneShot(click);  // more than the channels
    EXPECT_EQ(audio.OneShotsStarted(), before + 40);
    auto broken = engine::AudioClip::FromBytes("broken", {1, 2, 3, 4});
    audio.PlayOneShot(broken);
    audio.PlayMusic(broken);
    EXPECT_FALSE(audio.IsMusicPlaying());
    audio.PlayOneShot(nullptr);
    EXPECT_EQ(audio.OneShotsStarted(), before + 40);  // nothing of those reached the device
}

TEST_F(AudioTest, WithoutADeviceTheGameRunsSilent) {
    auto& audio = engine::Audio::Instance();
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    EXPECT_FALSE(audio.Init());
    // Init is not called again, so the rest of the test still runs on the player whose Init
    // failed.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // Logic still sees a playing, pausable player.
    audio.PlayMusic(Tone("bgm", 440));
    audio.PauseMusic();
    EXPECT_TRUE(audio.IsMusicPaused());
    const int before = audio.OneShotsStarted();
    audio.PlayOneShot(Tone("click", 880));
    EXPECT_EQ(audio.OneShotsStarted(), before);  // silence is not a play
}

}  // namespace

namespace {

TEST(AudioClipTest, SoundsLoadOnlyFromInsideThePackagedAssets) {
    engine::Paths::SetAssetsDir(PURRLOT_TEST_ASSETS_DIR);
    const std::string outside =
        (std::filesystem::path(PURRLOT_SOURCE_DIR) / "CMakeLists.txt").string();
    // An absolute path to a file that lies outside, a climb through the parent folder and a name
    // with no file must each give a null clip.
    for (const std::string& path :
         {outside, std::string("../CMakeLists.txt"), std::string("no/such/sound"), std::string()})
        EXPECT_EQ(engine::AudioClip::Load(path), nullptr) << path;
}

}  // namespace
