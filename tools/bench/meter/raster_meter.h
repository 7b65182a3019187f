#pragma once

struct SDL_Renderer;

// Stands between a program and SDL's renderer, and counts what it is handed: the pixels that the triangles
// and copies of a frame cover, and how long presenting the frame takes. It is linked into cardhall-bench and
// into the library that is preloaded into the client for measuring by hand, so both count alike. Whatever
// else the window comes to draw with belongs here too.
namespace cardhall::bench {

struct RasterCount {
    // Covered since the last take, in pixels; one pixel covered twice counts twice.
    double pixels = 0;
    int presents = 0;
    // Inside SDL_RenderPresent.
    double presentSeconds = 0;
    // From the first thing that a frame hands over to the end of its present.
    double frameSeconds = 0;
};

RasterCount TakeRasterCount();

// Called after each present.
void OnPresent(void (*listener)(SDL_Renderer*));

}  // namespace cardhall::bench
