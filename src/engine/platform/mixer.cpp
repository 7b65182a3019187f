#include "engine/platform/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/log.h"

namespace cardhall {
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
        if (!_mixer.Open()) return;
        if (_loop) {
            _stream = Mix_LoadMUS(clip.c_str());
            ApplyVolume();
            if (_stream) Mix_PlayMusic(_stream, -1);
        } else if (Mix_Chunk* decoded = _mixer.Decoded(clip)) {
            Mix_AllocateChannels(_mixer._channels);
            _onChannel = true;
            ApplyVolume();
            Mix_PlayChannel(_channel, decoded, 0);
        }
    }

    void Stop() override {
        if (_stream) Mix_FreeMusic(_stream);
        if (_onChannel) Mix_HaltChannel(_channel);
        _stream = nullptr;
        _onChannel = false;
    }

    void SetPaused(bool paused) override {
        if (_stream) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        if (_onChannel) paused ? Mix_Pause(_channel) : Mix_Resume(_channel);
    }

    void SetLoop(bool loop) override { _loop = loop; }

    void SetVolume(float volume) override {
        _volume = static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
        ApplyVolume();
    }

private:
    void ApplyVolume() {
        if (_stream) Mix_VolumeMusic(_volume);
        if (_onChannel) Mix_Volume(_channel, _volume);
    }

    Mixer& _mixer;
    int _channel;
    int _volume = MIX_MAX_VOLUME;
    bool _loop = false;
    bool _onChannel = false;
    Mix_Music* _stream = nullptr;
};

Mixer::Mixer(bool audible) : _device(audible ? Device::Opening : Device::Absent) {
    if (!audible) return;
    // A thread of SDL's own, which lets go of what SDL keeps for a thread as it ends. SDL keeps its errors a
    // thread too, so the reason goes back with the answer.
    const auto open = [](void* failure) {
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kSpeakers, kBufferSamples) != 0) {
            *static_cast<std::string*>(failure) = Mix_GetError();
        }
        return 0;
    };
    _opening = SDL_CreateThread(open, "sound device", &_failure);
    if (!_opening) _failure = SDL_GetError();
}

Mixer::~Mixer() {
    Settle();
    if (_device != Device::Open) return;
    for (const auto& [file, clip] : _clips) Mix_FreeChunk(clip);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<AudioSource> Mixer::NewSource() {
    return std::make_unique<Source>(*this, _channels++);
}

bool Mixer::Open() {
    if (_device == Device::Opening) {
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
    if (isNew) entry->second = Mix_LoadWAV(clip.c_str());
    return entry->second;
}

}  // namespace cardhall
