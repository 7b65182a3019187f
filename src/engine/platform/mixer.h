#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/platform/audio_source.h"

struct Mix_Chunk;
struct SDL_Thread;

namespace cardhall {

// The sound device. Opening it would hold up the frame that first plays a sound, so an audible mixer opens it
// on a thread of its own once started, and what is played meanwhile begins as soon as the device is open.
// SDL's video must have been started before the mixer is, for the two not to start at once.
class Mixer {
public:
    // A mixer that is not audible never opens the device.
    explicit Mixer(bool audible);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    std::unique_ptr<AudioSource> NewSource();
    // Begins to open the device; again, it does nothing.
    void Start();
    // Once the device is open, begins what was played while it opened. Called once a frame.
    void Poll();
    // Whether what is played now would begin later, as the device is yet to open or to fail to.
    bool Opens() const { return _device == Device::Closed || _device == Device::Opening; }

private:
    class Source;
    struct Calls;
    enum class Device { Closed, Opening, Open, Absent };

    // Whether the device is open, after settling an opening that has ended.
    bool Open();
    // Waits for the device's opening to end. Gives why it failed, or nothing.
    std::string Settle();
    Mix_Chunk* Decoded(const std::filesystem::path& clip);

    Device _device;
    SDL_Thread* _opening = nullptr;
    std::atomic<bool> _openingEnded = false;
    // Why the device did not open, or empty.
    std::string _failure;
    // Set once the device is open.
    const Calls* _mix = nullptr;
    int _channels = 0;
    std::map<std::filesystem::path, Mix_Chunk*> _clips;
    // Played while the device opened.
    std::set<Source*> _waiting;
};

}  // namespace cardhall
