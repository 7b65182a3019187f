#include "engine/platform/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/log.h"
#include "engine/platform/shared_library.h"

namespace cardhall {

// Loading the library, with the many that it depends on, takes milliseconds, so the thread that opens the
// device does it, beside the start rather than in it.
struct Mixer::Calls {
    SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
    decltype(&Mix_OpenAudio) OpenAudio = library.Find("Mix_OpenAudio");
    decltype(&Mix_CloseAudio) CloseAudio = library.Find("Mix_CloseAudio");
    decltype(&Mix_Quit) Quit = library.Find("Mix_Quit");
    decltype(&Mix_LoadWAV) LoadWAV = library.Find("Mix_LoadWAV");
    decltype(&Mix_FreeChunk) FreeChunk = library.Find("Mix_FreeChunk");
    decltype(&Mix_AllocateChannels) AllocateChannels = library.Find("Mix_AllocateChannels");
    decltype(&Mix_PlayChannel) PlayChannel = library.Find("Mix_PlayChannel");
    decltype(&Mix_HaltChannel) HaltChannel = library.Find("Mix_HaltChannel");
    decltype(&Mix_Pause) Pause = library.Find("Mix_Pause");
    decltype(&Mix_Resume) Resume = library.Find("Mix_Resume");
    decltype(&Mix_Volume) Volume = library.Find("Mix_Volume");
    decltype(&Mix_LoadMUS) LoadMUS = library.Find("Mix_LoadMUS");
    decltype(&Mix_FreeMusic) FreeMusic = library.Find("Mix_FreeMusic");
    decltype(&Mix_PlayMusic) PlayMusic = library.Find("Mix_PlayMusic");
    decltype(&Mix_PauseMusic) PauseMusic = library.Find("Mix_PauseMusic");
    decltype(&Mix_ResumeMusic) ResumeMusic = library.Find("Mix_ResumeMusic");
    decltype(&Mix_VolumeMusic) VolumeMusic = library.Find("Mix_VolumeMusic");
};

namespace {

constexpr int kSampleRate = 22050;
constexpr int kSpeakers = 2;
constexpr int kBufferSamples = 1024;

}  // namespace

// A clip plays on the source's own channel, a loop on the device's one stream.
class Mixer::Source final : public AudioSource {
public:
    Source(Mixer& mixer, int channel) : _mixer(mixer), _channel(channel) {}
    ~Source() override { Stop(); }
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    void Play(const std::filesystem::path& clip) override {
        Stop();
        if (!_mixer.Open()) {
            if (_mixer.Opens()) {
                _waiting = clip;
                _mixer._waiting.insert(this);
            }
            return;
        }
        if (_loop) {
            _stream = Mix().LoadMUS(clip.c_str());
            ApplyVolume();
            if (_stream) Mix().PlayMusic(_stream, -1);
        } else if (Mix_Chunk* decoded = _mixer.Decoded(clip)) {
            Mix().AllocateChannels(_mixer._channels);
            _onChannel = true;
            ApplyVolume();
            Mix().PlayChannel(_channel, decoded, 0);
        }
    }

    void Stop() override {
        if (_stream) Mix().FreeMusic(_stream);
        if (_onChannel) Mix().HaltChannel(_channel);
        _stream = nullptr;
        _onChannel = false;
        _waiting.reset();
        _waitsPaused = false;
        _mixer._waiting.erase(this);
    }

    void SetPaused(bool paused) override {
        if (_waiting) _waitsPaused = paused;
        if (_stream) paused ? Mix().PauseMusic() : Mix().ResumeMusic();
        if (_onChannel) paused ? Mix().Pause(_channel) : Mix().Resume(_channel);
    }

    void SetLoop(bool loop) override { _loop = loop; }

    void SetVolume(float volume) override {
        _volume = static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
        ApplyVolume();
    }

    // The device is open now, or will never be.
    void EndWaiting() {
        const auto clip = std::exchange(_waiting, std::nullopt);
        const bool paused = std::exchange(_waitsPaused, false);
        if (!clip || !_mixer.Open()) return;
        Play(*clip);
        if (paused) SetPaused(true);
    }

private:
    // Only once the device is open, which it cannot be without the library.
    const Calls& Mix() const { return *_mixer._mix; }

    void ApplyVolume() {
        if (_stream) Mix().VolumeMusic(_volume);
        if (_onChannel) Mix().Volume(_channel, _volume);
    }

    Mixer& _mixer;
    int _channel;
    int _volume = MIX_MAX_VOLUME;
    bool _loop = false;
    bool _onChannel = false;
    Mix_Music* _stream = nullptr;
    // Played before the device was open.
    std::optional<std::filesystem::path> _waiting;
    bool _waitsPaused = false;
};

Mixer::Mixer(bool audible) : _device(audible ? Device::Closed : Device::Absent) {}

void Mixer::Start() {
    if (_device != Device::Closed) return;
    _device = Device::Opening;
    // A thread of SDL's own, which lets go of what SDL keeps for a thread as it ends. SDL keeps its errors a
    // thread too, so the reason goes back with the answer. The mixer is not touched until the thread is done.
    const auto open = [](void* opening) {
        auto& mixer = *static_cast<Mixer*>(opening);
        static const Calls mix;
        if (!mix.library.Complete()) {
            mixer._failure = mix.library.Failure();
        } else if (mix.OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kSpeakers, kBufferSamples) != 0) {
            mixer._failure = Mix_GetError();
            // Without a device the sound system is no use, and it would go on looking for new ones every few
            // seconds. Letting go of it waits for that search to stop, so it is done here, not in a frame.
            if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        } else {
            mixer._mix = &mix;
        }
        mixer._openingEnded = true;
        return 0;
    };
    _opening = SDL_CreateThread(open, "sound device", this);
    if (!_opening) {
        _failure = SDL_GetError();
        _openingEnded = true;
    }
}

Mixer::~Mixer() {
    Settle();
    if (_device != Device::Open) return;
    for (const auto& [file, clip] : _clips) _mix->FreeChunk(clip);
    _mix->CloseAudio();
    _mix->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<AudioSource> Mixer::NewSource() {
    return std::make_unique<Source>(*this, _channels++);
}

void Mixer::Poll() {
    if (_device != Device::Opening || !_openingEnded) return;
    Open();
    for (Source* source : std::exchange(_waiting, {})) source->EndWaiting();
}

bool Mixer::Open() {
    if (_device == Device::Opening && _openingEnded) {
        if (const std::string failure = Settle(); !failure.empty()) Log::Info("no sound: {}", failure);
    }
    return _device == Device::Open;
}

std::string Mixer::Settle() {
    if (_device != Device::Opening) return {};
    if (_opening) SDL_WaitThread(_opening, nullptr);
    _opening = nullptr;
    _device = _failure.empty() ? Device::Open : Device::Absent;
    return _failure;
}

Mix_Chunk* Mixer::Decoded(const std::filesystem::path& clip) {
    const auto [entry, isNew] = _clips.try_emplace(clip);
    if (isNew) entry->second = _mix->LoadWAV(clip.c_str());
    return entry->second;
}

}  // namespace cardhall
