/*
 * Turns clip names into files and plays them on audio sources made in OnCreate, which must run
 * before a call that plays, stops or sets a volume. Names go through FindClip, which remembers its
 * answers in _loaded, and then to PlayOn with the source for that kind of sound. Volumes live in
 * the stage's preferences: getters read them there, and setters write them and update the live
 * sources together.
 */
#include "core/sound_manager.h"

#include "core/resource_manager.h"
#include "engine/log.h"
#include "engine/stage.h"

namespace cardhall {
namespace {

constexpr const char* kSoundKey = "SoundVolume";
constexpr const char* kMusicKey = "MusicVolume";
constexpr const char* kGameKey = "GameMusic";
constexpr uint8_t kMale = 2;

// A volume not stored yet counts as 1, so sound starts switched on.
int StoredVolume(const char* key) {
    return Stage::Current().preferences().GetInt(key, 1);
}

std::unique_ptr<AudioSource> NewSource(const char* volumeKey, bool loop) {
    auto source = Stage::Current().platform().NewAudioSource();
    source->SetLoop(loop);
    source->SetVolume(static_cast<float>(StoredVolume(volumeKey)));
    return source;
}

// A missing clip stops the source, so what it played before does not run on.
void PlayOn(AudioSource& source, const std::optional<std::filesystem::path>& clip) {
    if (clip) {
        source.Play(*clip);
    } else {
        source.Stop();
    }
}

}  // namespace

void SoundManager::OnCreate() {
    for (auto& source : _sources) source = NewSource(kSoundKey, false);
    _sourceMusic = NewSource(kMusicKey, true);
    _gameMusic = NewSource(kGameKey, false);
}

const SoundManager::Clip& SoundManager::FindClip(std::string_view name) {
    if (const auto known = _loaded.find(name); known != _loaded.end()) return known->second;
    // A miss is stored too, as an empty clip, so the search and the warning happen once per name.
    // The reference stays valid as the map grows, since std::map does not move its elements.
    const Clip& clip = _loaded.emplace(name, ResourceManager::LoadAudio(name)).first->second;
    if (!clip) Log::Warning("missing sound {}", name);
    return clip;
}

AudioSource& SoundManager::NextSource() {
    // The step comes first, so the round begins at 1 and returns to 0 after 9. An eleventh sound
    // gets the source of the first, whether or not that has finished.
    _sourceId = (_sourceId + 1) % AUDIONUMMAX;
    return *_sources[_sourceId];
}

void SoundManager::Play(std::string_view name) {
    PlayOn(NextSource(), FindClip(name));
}

void SoundManager::PlayMore(std::string_view name) {
    // Called for the warning and the entry in _loaded; the clip played comes from a new search, so
    // a file that appeared after a first miss is found.
    FindClip(name);
    PlayOn(NextSource(), ResourceManager::LoadAudio(name));
}

void SoundManager::PlayClick() {
    Play("main_click");
}

void SoundManager::PlayMusic(std::string_view name) {
    PlayOn(*_sourceMusic, FindClip(name));
}

void SoundManager::StopMusic() {
    _sourceMusic->Stop();
}

void SoundManager::PauseMusic(bool isPause) {
    _sourceMusic->SetPaused(isPause);
}

void SoundManager::PlaySound(std::string_view name) {
    PlayOn(*_gameMusic, FindClip(name));
}

void SoundManager::StopSound() {
    _gameMusic->Stop();
}

int SoundManager::GetSoundVolume() const {
    return StoredVolume(kSoundKey);
}

int SoundManager::GetMusicVolume() const {
    return StoredVolume(kMusicKey);
}

int SoundManager::GetGameVolume() const {
    return StoredVolume(kGameKey);
}

void SoundManager::SetSoundVolume(int volume) {
    Stage::Current().preferences().SetInt(kSoundKey, volume);
    for (const auto& source : _sources) source->SetVolume(static_cast<float>(volume));
}

void SoundManager::SetMusicVolume(int volume) {
    Stage::Current().preferences().SetInt(kMusicKey, volume);
    _sourceMusic->SetVolume(static_cast<float>(volume));
}

void SoundManager::SetGameVolume(int volume) {
    Stage::Current().preferences().SetInt(kGameKey, volume);
    _gameMusic->SetVolume(static_cast<float>(volume));
}

void Util::PlaySound(std::string_view name, uint8_t gender) {
    // Only gender 2 adds the suffix: "pack" becomes "pack_man", and for other values it stays
    // "pack".
    SoundManager::Instance().PlaySound(std::string(name) + (gender == kMale ? "_man" : ""));
}

}  // namespace cardhall
