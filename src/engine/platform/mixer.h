#pragma once

#include <map>
#include <memory>

#include "engine/platform/audio_source.h"

struct Mix_Chunk;

namespace cardhall {

// The sound device. It is opened when something is first played, so that start-up never waits for it.
class Mixer {
public:
    // A mixer that is not audible never opens the device.
    explicit Mixer(bool audible) : _device(audible ? Device::Untried : Device::Absent) {}
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    std::unique_ptr<AudioSource> NewSource();

private:
    class Source;
    enum class Device { Untried, Open, Absent };

    bool Open();
    Mix_Chunk* Decoded(const std::filesystem::path& clip);

    Device _device;
    int _channels = 0;
    std::map<std::filesystem::path, Mix_Chunk*> _clips;
};

}  // namespace cardhall
