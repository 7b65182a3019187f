#pragma once

#include <filesystem>

namespace cardhall {

// Plays one clip at a time. Without a sound device it accepts everything and stays silent.
class AudioSource {
public:
    virtual ~AudioSource() = default;

    // Starts the clip from its beginning, cutting off the one before.
    virtual void Play(const std::filesystem::path& clip) = 0;
    virtual void Stop() = 0;
    virtual void SetPaused(bool paused) = 0;
    // Applies from the next Play. A loop is streamed from its file, and only one can sound at a time.
    virtual void SetLoop(bool loop) = 0;
    // 0 to 1; applies at once.
    virtual void SetVolume(float volume) = 0;
};

}  // namespace cardhall
