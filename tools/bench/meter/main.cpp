// libcardhall-meter.so, for measuring the client by hand in a real window:
//
//   LD_PRELOAD=build/lib/libcardhall-meter.so build/bin/cardhall
//
// Once a second it prints to standard error how many frames were presented, how many screens of pixels the
// triangles of a frame covered, and how long a frame took from the first thing handed to SDL to the end of
// its present. A screen that stands still presents nothing, and is reported as such.
//
// With CARDHALL_METER_FIRST_PRESENT set, it prints instead the moment at which the first present returned, on
// the machine's monotonic clock, and ends the process there. With CARDHALL_METER_LOG and CARDHALL_METER_SHOWN
// as well, that is the first present after which the file CARDHALL_METER_LOG holds the text
// CARDHALL_METER_SHOWN, as the client's log says that a screen has opened.

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/bench/meter/raster_meter.h"
#include "tools/bench/summary/gauges.h"

namespace cardhall::bench {
namespace {

constexpr double kReportSeconds = 1;

RasterCount sum;
double screenPixels = 0;

void Report() {
    static double lastReport = MachineSeconds();
    const RasterCount count = TakeRasterCount();
    sum.pixels += count.pixels;
    sum.presents += count.presents;
    sum.presentSeconds += count.presentSeconds;
    sum.frameSeconds += count.frameSeconds;
    if (MachineSeconds() - lastReport < kReportSeconds) return;

    if (sum.presents == 0) {
        std::fprintf(stderr, "meter: 0 frames\n");
    } else {
        const double frames = sum.presents;
        std::fprintf(stderr,
                     "meter: %d frames, %.2f screens a frame, %.1f ms a frame, %.1f ms of it presenting\n",
                     sum.presents, sum.pixels / frames / screenPixels, 1000 * sum.frameSeconds / frames,
                     1000 * sum.presentSeconds / frames);
    }
    lastReport = MachineSeconds();
    sum = {};
}

bool Holds(const char* file, const char* text) {
    std::ifstream log(file, std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(log), {}};
    return content.find(text) != std::string::npos;
}

// Ends the process at the first present that shows what was awaited.
void EndAtFirstPresent() {
    const double presented = MachineSeconds();
    const char* log = std::getenv("CARDHALL_METER_LOG");
    const char* shown = std::getenv("CARDHALL_METER_SHOWN");
    if (log && shown && !Holds(log, shown)) return;
    std::fprintf(stderr, "meter: first present at %.6f\n", presented);
    _exit(0);
}

void Presented(SDL_Renderer* renderer) {
    static const bool endAtFirst = std::getenv("CARDHALL_METER_FIRST_PRESENT") != nullptr;
    if (endAtFirst) return EndAtFirstPresent();
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    screenPixels = double(width) * height;
    Report();
}

[[maybe_unused]] const bool kListening = (OnPresent(Presented), true);

}  // namespace
}  // namespace cardhall::bench

// The client asks for events every time round its loop, drawn or not, so the report comes when nothing is
// drawn too.
extern "C" int SDL_PollEvent(SDL_Event* event) {
    static auto* real = reinterpret_cast<int (*)(SDL_Event*)>(dlsym(RTLD_NEXT, "SDL_PollEvent"));
    cardhall::bench::Report();
    return real(event);
}
