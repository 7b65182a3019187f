// The yardstick of cardhall-bench --summary: a window on the client's renderer that shows one empty frame.
// It prints the moment of that frame, and its peak memory in megabytes. It opens off screen, or with --window
// on the X display as any SDL program's window does there.

#include <SDL.h>

#include <cstdio>
#include <string_view>

#include "tools/bench/summary/gauges.h"

int main(int argc, char** argv) {
    if (argc < 2 || std::string_view(argv[1]) != "--window") {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1280, 720, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) return 1;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::printf("%f %f\n", cardhall::bench::MachineSeconds(), cardhall::bench::PeakMegabytes());
    SDL_Quit();
}
