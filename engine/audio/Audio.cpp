/*
 * Turns encoded files or raw samples into SDL_mixer objects and plays them as looping music or
 * overlapping effects. A clip keeps its encoded bytes and makes the effect or music form when
 * playback first asks for it. Playback goes through one shared Audio, which opens the device on
 * the first sound and holds references to the clips it plays, so their data outlives the mixer's
 * use of it. Shutdown puts it back to the unopened state, and the next sound tries the device
 * again.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {

namespace {
// Lowest byte first, as WAV fields need: 44100 (0xAC44) in 4 bytes becomes 44 AC 00 00.
void PutLE(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
// Copies exactly four characters and no terminator, which is why "fmt " carries a trailing space.
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}
}  // namespace

void AudioClip::ChunkDeleter::operator()(Mix_Chunk* c) const {
    Mix_FreeChunk(c);
}
void AudioClip::MusicDeleter::operator()(_Mix_Music* m) const {
    Mix_FreeMusic(m);
}

AudioClip::AudioClip(std::string name, std::vector<std::uint8_t> bytes)
    : name_(std::move(name)), bytes_(std::move(bytes)) {}

// Members are destroyed in reverse order of declaration, so music_ goes before the bytes_ it
// streams from.
AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view assetPath) {
    if (!Paths::IsSafeAssetPath(assetPath)) {
        log::Errorf("Audio: sound path rejected: \"{}\"", assetPath);
        return nullptr;
    }
    // The empty extension comes first, so a path that already names its file matches as it is.
    for (const char* ext : {"", ".ogg", ".wav", ".flac", ".mp3"}) {
        auto path = Paths::AssetsDir() / (std::string(assetPath) + ext);
        // A directory may share the sound's name: with a folder "click" beside "click.ogg", the
        // search must go on to the file.
        if (!Paths::Exists(path) || std::filesystem::is_directory(path)) continue;
        auto data = Paths::ReadFile(path);
        // A file that exists but cannot be read ends the search; later extensions are not tried.
        if (!data) break;
        return FromBytes(std::string(assetPath),
                         std::vector<std::uint8_t>(data->begin(), data->end()));
    }
    log::Errorf("Audio: sound \"{}\" not found", assetPath);
    return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::vector<std::uint8_t> bytes) {
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(bytes)));
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name,
                                                  std::span<const std::int16_t> pcm,
                                                  int sampleRate) {
    std::vector<std::uint8_t> wav;
    const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    // The header takes 44 bytes: 12 for RIFF/WAVE, 24 for the fmt chunk and 8 for the data chunk's
    // tag and size. The RIFF size leaves out its own first 8, hence 36 + dataBytes. For 100
    // samples, dataBytes is 200, the RIFF size 236 and the whole file 244.
    wav.reserve(44 + dataBytes);
    PutTag(wav, "RIFF");
    PutLE(wav, 36 + dataBytes, 4);
    PutTag(wav, "WAVE");
    PutTag(wav, "fmt ");
    PutLE(wav, 16, 4);
    PutLE(wav, 1, 2);  // PCM
    PutLE(wav, 1, 2);  // mono
    PutLE(wav, static_cast<std::uint32_t>(sampleRate), 4);
    // Bytes per second: one channel of 2-byte samples, so 44100 Hz gives 88200. The next two
    // fields are bytes per frame and bits per sample.
    PutLE(wav, static_cast<std::uint32_t>(sampleRate * 2), 4);
    PutLE(wav, 2, 2);
    PutLE(wav, 16, 2);
    PutTag(wav, "data");
    PutLE(wav, dataBytes, 4);
    for (std::int16_t s : pcm) PutLE(wav, static_cast<std::uint16_t>(s), 2);
    return FromBytes(std::move(name), std::move(wav));
}

// Decodes once and keeps the result. A failure is remembered too, so a broken clip logs one line
// instead of one per play. Call it only with the device open, as PlayOneShot does, because the
// mixer converts samples to the device's format while loading.
Mix_Chunk* AudioClip::Chunk() {
    if (!chunk_ && !chunkFailed_) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
        // The 1 makes the mixer close rw itself, whether or not loading succeeds.
        chunk_.reset(rw ? Mix_LoadWAV_RW(rw, 1) : nullptr);
        if (!chunk_) {
            chunkFailed_ = true;
            log::Errorf("Audio: cannot decode \"{}\": {}", name_, Mix_GetError());
        }
    }
    return chunk_.get();
}

_Mix_Music* AudioClip::Music() {
    if (!music_ && !musicFailed_) {
        // The stream reads from bytes_ while it plays; the clip outlives its music.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
        music_.reset(rw ? Mix_LoadMUS_RW(rw, 1) : nullptr);
        if (!music_) {
            musicFailed_ = true;
            log::Errorf("Audio: cannot decode music \"{}\": {}", name_, Mix_GetError());
        }
    }
    return music_.get();
}

Audio& Audio::Instance() {
    static Audio instance;
    return instance;
}

Audio::~Audio() {
    // Static destruction may run after SDL_Quit: only release what we own.
    musicClip_.reset();
    channelClips_.clear();
}

bool Audio::Init() {
    // One attempt only: later calls return its outcome without logging again, until Shutdown
    // clears triedOpen_.
    if (triedOpen_) return open_;
    triedOpen_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Errorf("Audio: no audio device ({}); the game runs silent", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_FLAC | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log::Errorf("Audio: no audio device ({}); the game runs silent", Mix_GetError());
        // Undone here because Shutdown quits the subsystem only when open_ is set.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(16);
    open_ = true;
    return true;
}

void Audio::Shutdown() {
    // Order matters: playback stops before the clips are dropped, and the clips are dropped before
    // the mixer closes, since releasing the last reference frees mixer objects.
    if (open_) {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
    }
    musicClip_.reset();
    channelClips_.clear();
    musicState_ = MusicState::Stopped;
    if (open_) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    open_ = false;
    triedOpen_ = false;
}

void Audio::PlayMusic(std::shared_ptr<AudioClip> clip) {
    if (!triedOpen_) Init();  // the first sound opens the device
    // Halt before replacing musicClip_, which may hold the last reference to the clip being
    // streamed.
    if (open_) Mix_HaltMusic();
    musicClip_ = std::move(clip);
    musicState_ = MusicState::Stopped;
    // A null clip therefore stops the music and forgets the old clip.
    if (!musicClip_) return;
    if (open_) {
        _Mix_Music* m = musicClip_->Music();
        // -1 loops without end. On failure the state stays Stopped but musicClip_ is kept, so
        // ResumeMusic tries it again.
        if (!m || Mix_PlayMusic(m, -1) != 0) {
            if (m) log::Errorf("Audio: cannot play \"{}\": {}", musicClip_->Name(), Mix_GetError());
            return;
        }
    }
    // Without a device the state is still tracked, so the game's logic behaves the same.
    musicState_ = MusicState::Playing;
}

void Audio::PauseMusic() {
    if (musicState_ != MusicState::Playing) return;
    if (open_) Mix_PauseMusic();
    musicState_ = MusicState::Paused;
}

void Audio::ResumeMusic() {
    if (musicState_ == MusicState::Paused) {
        if (open_) Mix_ResumeMusic();
        musicState_ = MusicState::Playing;
    } else if (musicState_ == MusicState::Stopped && musicClip_) {
        // The argument is passed by value, so the copy keeps the clip alive while PlayMusic
        // replaces musicClip_.
        PlayMusic(musicClip_);
    }
}

void Audio::StopMusic() {
    if (open_) Mix_HaltMusic();
    musicState_ = MusicState::Stopped;
}

bool Audio::IsMusicPlaying() const {
    return musicState_ == MusicState::Playing;
}
bool Audio::IsMusicPaused() const {
    return musicState_ == MusicState::Paused;
}

void Audio::SetMusicVolume(float v) {
    // Out-of-range values are clamped before scaling: 0.5 gives half of MIX_MAX_VOLUME, and 1.5
    // gives the full value.
    if (open_) Mix_VolumeMusic(static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void Audio::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume) {
    if (!clip) return;
    if (!triedOpen_) Init();
    if (!open_) return;
    Mix_Chunk* c = clip->Chunk();
    if (!c) return;
    int channel = Mix_PlayChannel(-1, c, 0);
    if (channel < 0) {
        // Every channel busy: grow rather than drop the sound.
        int n = Mix_AllocateChannels(-1);
        // With all 16 channels busy this makes 24, and the retry takes one of the new ones.
        Mix_AllocateChannels(n + 8);
        channel = Mix_PlayChannel(-1, c, 0);
    }
    if (channel < 0) return;
    ++oneShots_;  // only what really reached the device
    // Slots are indexed by channel number: a first sound on channel 5 grows the list to 6, leaving
    // the others null.
    if (static_cast<size_t>(channel) >= channelClips_.size()) channelClips_.resize(channel + 1);
    channelClips_[channel] = clip;
    // A channel keeps its volume between sounds, so it is set on each play, once the channel is
    // known.
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace engine
