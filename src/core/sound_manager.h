#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/component.h"
#include "engine/platform/audio_source.h"
#include "engine/services.h"

namespace cardhall {

// Plays clips by name on three kinds of source, each with a stored switch (1 on, 0 off): ten for
// effects, one for looping music, and one for game sounds such as voices.
class SoundManager : public Component, public Singleton<SoundManager> {
public:
    // On the next effect source in turn.
    void Play(std::string_view name);
    // The same, looking for the clip afresh.
    void PlayMore(std::string_view name);
    void PlayClick();

    void PlayMusic(std::string_view name);
    void StopMusic();
    void PauseMusic(bool isPause);

    // A game sound cuts off the one before.
    void PlaySound(std::string_view name);
    void StopSound();

    int GetSoundVolume() const;
    int GetMusicVolume() const;
    int GetGameVolume() const;
    void SetSoundVolume(int volume);
    void SetMusicVolume(int volume);
    void SetGameVolume(int volume);

private:
    using Clip = std::optional<std::filesystem::path>;
    static constexpr size_t AUDIONUMMAX = 10;

    void OnCreate() override;

    const Clip& FindClip(std::string_view name);
    AudioSource& NextSource();

    std::array<std::unique_ptr<AudioSource>, AUDIONUMMAX> _sources;
    std::unique_ptr<AudioSource> _sourceMusic;
    std::unique_ptr<AudioSource> _gameMusic;
    size_t _sourceId = 0;
    std::map<std::string, Clip, std::less<>> _loaded;
};

namespace Util {

// A game sound in the voice that fits a player's gender.
void PlaySound(std::string_view name, uint8_t gender);

}  // namespace Util
}  // namespace cardhall
