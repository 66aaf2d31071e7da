#pragma once
// Sound output through SDL2_mixer: one looping music player and one-shot effects that may
// overlap. When no audio device can be opened the game runs silent (one log line); every call
// is then a harmless no-op.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

// A sound loaded from packaged assets or from bytes. Holds the decoded effect form and the
// streamed music form lazily, so the same clip can serve as either.
class AudioClip {
  public:
    // Path without extension tries .ogg, .wav, .flac, .mp3 under the packaged assets.
    static std::shared_ptr<AudioClip> Load(std::string_view assetPath);
    // A complete encoded file (WAV, OGG, ...) in memory.
    static std::shared_ptr<AudioClip> FromBytes(std::string name, std::vector<std::uint8_t> bytes);
    // 16-bit signed mono PCM at the given rate, wrapped as WAV.
    static std::shared_ptr<AudioClip> FromSamples(std::string name,
                                                  std::span<const std::int16_t> pcm,
                                                  int sampleRate);

    const std::string& Name() const { return name_; }
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

  private:
    friend class Audio;
    AudioClip(std::string name, std::vector<std::uint8_t> bytes);
    Mix_Chunk* Chunk();
    _Mix_Music* Music();

    std::string name_;
    std::vector<std::uint8_t> bytes_;
    struct ChunkDeleter {
        void operator()(Mix_Chunk* c) const;
    };
    struct MusicDeleter {
        void operator()(_Mix_Music* m) const;
    };
    std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk_;
    std::unique_ptr<_Mix_Music, MusicDeleter> music_;
    bool chunkFailed_ = false, musicFailed_ = false;
};

class Audio {
  public:
    static Audio& Instance();

    // Opens the device on first call (the first sound played calls it too); false (logged once)
    // when there is none.
    bool Init();
    bool Available() const { return open_; }
    // Closes the device and drops the playing music (at exit, and in tests).
    void Shutdown();

    // Music: one clip at a time, looping.
    void PlayMusic(std::shared_ptr<AudioClip> clip);
    void PauseMusic();   // keeps the position
    void ResumeMusic();  // from where it paused; starts the clip if it was stopped
    void StopMusic();
    bool IsMusicPlaying() const;  // playing and not paused
    bool IsMusicPaused() const;
    const std::shared_ptr<AudioClip>& MusicClip() const { return musicClip_; }
    void SetMusicVolume(float v);  // 0..1

    // Plays the clip once on a free channel; effects overlap each other and the music.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume = 1.0f);
    // Effects that started on a channel of the device (not those asked for without one).
    int OneShotsStarted() const { return oneShots_; }

    ~Audio();

  private:
    Audio() = default;
    enum class MusicState { Stopped, Playing, Paused };
    bool open_ = false, triedOpen_ = false;
    std::shared_ptr<AudioClip> musicClip_;
    MusicState musicState_ = MusicState::Stopped;
    int oneShots_ = 0;
    // What each channel plays stays alive until the channel is reused.
    std::vector<std::shared_ptr<AudioClip>> channelClips_;
};

}  // namespace engine
