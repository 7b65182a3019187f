// libcardhall-meter.so, for measuring the client by hand in a real window:
//
//   LD_PRELOAD=build/lib/libcardhall-meter.so build/bin/cardhall
//
// Once a second it prints to standard error how many frames were presented, how many screens of pixels the
// triangles of a frame covered, and how long a frame took from the first thing handed to SDL to the end of
// its present.

#include <SDL.h>

#include <cstdio>

#include "tools/bench/meter/raster_meter.h"
#include "tools/bench/summary/gauges.h"

namespace cardhall::bench {
namespace {

constexpr double kReportSeconds = 1;

void Report(SDL_Renderer* renderer) {
    static double lastReport = MachineSeconds();
    static RasterCount sum;
    const RasterCount count = TakeRasterCount();
    sum.pixels += count.pixels;
    sum.presents += count.presents;
    sum.presentSeconds += count.presentSeconds;
    sum.frameSeconds += count.frameSeconds;
    if (MachineSeconds() - lastReport < kReportSeconds) return;

    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const double frames = sum.presents;
    std::fprintf(stderr,
                 "meter: %d frames, %.2f screens a frame, %.1f ms a frame, %.1f ms of it presenting\n",
                 sum.presents, sum.pixels / frames / (double(width) * height),
                 1000 * sum.frameSeconds / frames, 1000 * sum.presentSeconds / frames);
    lastReport = MachineSeconds();
    sum = {};
}

[[maybe_unused]] const bool kListening = (OnPresent(Report), true);

}  // namespace
}  // namespace cardhall::bench
