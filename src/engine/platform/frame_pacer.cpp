#include "engine/platform/frame_pacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/stage.h"

namespace cardhall {
namespace {

// The frames lost to a stall, such as opening the window, are made up for in quick succession, as a routine
// that steps a frame at a time must not fall behind; but only for so long.
constexpr double kMostSecondsMadeUp = 0.15;
constexpr double kShortestRest = 0.001;
constexpr double kSoonestAfterAFrame = 0.004;
constexpr double kStopAskedEvery = 0.002;

}  // namespace

void FramePacer::Rest(const std::function<bool()>& stop) {
    double now = _platform.Now();
    if (!std::exchange(_early, false)) _due = std::max(_due + Stage::kFrameSeconds, now - kMostSecondsMadeUp);
    do {
        const double rest = std::max(_due - now, kShortestRest);
        if (_platform.Rest(stop ? std::min(rest, kStopAskedEvery) : rest)) {
            _early = true;
            const double soonest = _began + kSoonestAfterAFrame;
            if ((now = _platform.Now()) < soonest) {
                std::this_thread::sleep_for(std::chrono::duration<double>(soonest - now));
            }
            return;
        }
        now = _platform.Now();
    } while (stop && now < _due && !stop());
}

}  // namespace cardhall
