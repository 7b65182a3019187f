#pragma once

#include <functional>

#include "engine/platform/platform.h"

namespace cardhall {

// Says when the next frame is due: at each tick of the frame rate, and between two as soon as the network
// brings something, so that an answer is on the screen as it comes; but never sooner than a few milliseconds
// after the frame before, however busy the network.
class FramePacer {
public:
    explicit FramePacer(Platform& platform) : _platform(platform) {}

    // As a frame begins.
    void Begin() { _began = _platform.Now(); }
    // Rests until the next frame is due. Where `stop` is given, it is asked every few milliseconds, and the
    // rest ends when it holds.
    void Rest(const std::function<bool()>& stop = {});

private:
    Platform& _platform;
    double _due = 0;
    double _began = 0;
    // The frame came between two ticks.
    bool _early = false;
};

}  // namespace cardhall
