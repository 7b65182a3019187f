#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/platform/audio_source.h"

struct Mix_Chunk;
struct SDL_Thread;

namespace cardhall {

// The sound device. Opening it would hold up the frame that first plays a sound, so an audible mixer opens it
// on a thread of its own from the moment it is made, and the first sound waits only for what is left of that.
// SDL's video must have been started before the mixer is made, for the two not to start at once.
class Mixer {
public:
    // A mixer that is not audible never opens the device.
    explicit Mixer(bool audible);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    std::unique_ptr<AudioSource> NewSource();

private:
    class Source;
    struct Calls;
    enum class Device { Opening, Open, Absent };

    bool Open();
    // Waits for the device's opening to end. Gives why it failed, or nothing.
    std::string Settle();
    Mix_Chunk* Decoded(const std::filesystem::path& clip);

    Device _device;
    SDL_Thread* _opening = nullptr;
    // Why the device did not open, or empty.
    std::string _failure;
    // Set once the device is open.
    const Calls* _mix = nullptr;
    int _channels = 0;
    std::map<std::filesystem::path, Mix_Chunk*> _clips;
};

}  // namespace cardhall
