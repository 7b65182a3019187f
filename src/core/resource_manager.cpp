/*
 * Each loader puts the folder of its kind before the name and leaves the search to the engine.
 */
#include "core/resource_manager.h"

#include "engine/assets.h"
#include "engine/layout.h"

namespace cardhall::ResourceManager {

const Blueprint* LoadPrefab(std::string_view name) {
    return Blueprint::Find(std::string("Prefab/").append(name));
}

std::optional<std::string> LoadAsset(std::string_view name) {
    return ReadAsset(std::string("Tables/").append(name));
}

std::optional<std::filesystem::path> LoadAudio(std::string_view name) {
    const std::string path = std::string("Sounds/").append(name);
    const auto compressed = FindAsset(path, ".ogg");
    // An .ogg wins when both exist; the .wav is looked for only without one.
    return compressed ? compressed : FindAsset(path, ".wav");
}

}  // namespace cardhall::ResourceManager
