/*
 * Stands in front of SDL's drawing functions under their own names, adds up the pixels and times
 * of each frame, and passes every call on to the real function. Each draw goes through Note(),
 * which starts the frame's clock at the first one. SDL_RenderPresent() ends the frame, updates the
 * totals and calls the listener. The totals stay in `counted` until TakeRasterCount() fetches
 * them. The clip is followed too, so that triangles count only where it lets them through.
 */
#include "tools/bench/meter/raster_meter.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tools/bench/summary/gauges.h"

namespace cardhall::bench {
namespace {

// One program measures one renderer on one thread, so plain statics will do.
RasterCount counted;
// When the frame being drawn began to be handed over, or 0 between frames.
double frameBegan = 0;
// Null until OnPresent() is called, and then nothing is called after a present.
void (*presented)(SDL_Renderer*) = nullptr;

// The first parameter serves only to give the function's type, so the pointer comes back ready to
// call. Callers keep the result in a static and look each name up once.
template <typename Function>
Function* Real(Function*, const char* name) {
    // RTLD_NEXT searches the libraries after this one. A plain search could find the wrapper
    // itself, which would then call itself without end.
    void* found = dlsym(RTLD_NEXT, name);
    if (!found) throw std::runtime_error(std::string("SDL has no ") + name);
    return reinterpret_cast<Function*>(found);
}

// The stride is in bytes, not floats, so the step is made on a char pointer: with a stride of 20,
// vertex 3 begins at byte 60.
const float* At(const float* xy, int stride, int vertex) {
    return reinterpret_cast<const float*>(reinterpret_cast<const char*>(xy) + ptrdiff_t(vertex) * stride);
}

// The size is that of one index in bytes, and anything other than 1 or 2 is read as 4.
int IndexAt(const void* indices, int size, int i) {
    switch (size) {
        case 1: return static_cast<const uint8_t*>(indices)[i];
        case 2: return static_cast<const uint16_t*>(indices)[i];
        default: return static_cast<const uint32_t*>(indices)[i];
    }
}

// Areas are added without regard to overlap, so a pixel painted twice in a frame counts twice.
void Note(double pixels) {
    if (frameBegan == 0) frameBegan = MachineSeconds();
    counted.pixels += pixels;
}

// Where the renderer clips what it draws, or none.
std::optional<SDL_Rect> clip;

struct Point {
    double x, y;
};

// The part of a triangle that the clip lets through.
double TriangleArea(const float* a, const float* b, const float* c) {
    std::vector<Point> polygon{{a[0], a[1]}, {b[0], b[1]}, {c[0], c[1]}}, kept;
    if (clip) {
        // Keeps the side of each edge of the clip where `inside` holds.
        const auto cut = [&](auto inside, auto crossing) {
            kept.clear();
            // Walks round the polygon once: a corner inside is kept, and a side that passes the
            // edge adds the point where it does. Corners (0,0), (10,0), (0,10) cut at x <= 5
            // become (0,0), (5,0), (5,5), (0,10), an area of 37.5 out of 50.
            for (size_t i = 0; i < polygon.size(); ++i) {
                const Point from = polygon[i], to = polygon[(i + 1) % polygon.size()];
                if (inside(from)) kept.push_back(from);
                if (inside(from) != inside(to)) kept.push_back(crossing(from, to));
            }
            polygon.swap(kept);
        };
        // The division can't be by zero: a crossing is asked for only when the two ends lie on
        // different sides of the edge, so their x differs. The same goes for y below.
        const auto atX = [](double x) {
            return [x](Point p, Point q) { return Point{x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x)}; };
        };
        const auto atY = [](double y) {
            return [y](Point p, Point q) { return Point{p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y), y}; };
        };
        const double left = clip->x, top = clip->y, right = clip->x + clip->w, bottom = clip->y + clip->h;
        // Each cut works on what the one before left over. A triangle wholly outside ends with no
        // corners, and its area is 0.
        cut([&](Point p) { return p.x >= left; }, atX(left));
        cut([&](Point p) { return p.x <= right; }, atX(right));
        cut([&](Point p) { return p.y >= top; }, atY(top));
        cut([&](Point p) { return p.y <= bottom; }, atY(bottom));
    }
    double twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point p = polygon[i], q = polygon[(i + 1) % polygon.size()];
        twice += p.x * q.y - q.x * p.y;
    }
    // The sum is twice the area, and its sign depends on which way round the corners run.
    return std::abs(twice) / 2;
}

// `whole` means that no destination was given, and SDL then fills the entire target.
double CopyArea(SDL_Renderer* renderer, double width, double height, bool whole) {
    if (!whole) return width * height;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return double(w) * h;
}

}  // namespace

RasterCount TakeRasterCount() {
    // Reading also sets the totals to zero, so each call gets what came since the last one.
    return std::exchange(counted, {});
}

// There is one listener, and a later call replaces it.
void OnPresent(void (*listener)(SDL_Renderer*)) {
    presented = listener;
}

}  // namespace cardhall::bench

using namespace cardhall::bench;

extern "C" {

int SDL_RenderGeometryRaw(SDL_Renderer* renderer, SDL_Texture* texture, const float* xy, int xy_stride,
                          const SDL_Color* color, int color_stride, const float* uv, int uv_stride,
                          int num_vertices, const void* indices, int num_indices, int size_indices) {
    static auto* real = Real(&SDL_RenderGeometryRaw, "SDL_RenderGeometryRaw");
    // Without indices the vertices themselves are taken three by three, in order. A remainder of
    // one or two corners makes no triangle and is passed over.
    const int corners = indices ? num_indices : num_vertices;
    double pixels = 0;
    for (int i = 0; i + 2 < corners; i += 3) {
        const auto vertex = [&](int k) { return indices ? IndexAt(indices, size_indices, i + k) : i + k; };
        pixels += TriangleArea(At(xy, xy_stride, vertex(0)), At(xy, xy_stride, vertex(1)),
                               At(xy, xy_stride, vertex(2)));
    }
    Note(pixels);
    return real(renderer, texture, xy, xy_stride, color, color_stride, uv, uv_stride, num_vertices, indices,
                num_indices, size_indices);
}

int SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* srcrect,
                   const SDL_Rect* dstrect) {
    static auto* real = Real(&SDL_RenderCopy, "SDL_RenderCopy");
    Note(CopyArea(renderer, dstrect ? dstrect->w : 0, dstrect ? dstrect->h : 0, !dstrect));
    return real(renderer, texture, srcrect, dstrect);
}

int SDL_RenderCopyF(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* srcrect,
                    const SDL_FRect* dstrect) {
    static auto* real = Real(&SDL_RenderCopyF, "SDL_RenderCopyF");
    Note(CopyArea(renderer, dstrect ? dstrect->w : 0, dstrect ? dstrect->h : 0, !dstrect));
    return real(renderer, texture, srcrect, dstrect);
}

int SDL_RenderSetClipRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
    static auto* real = Real(&SDL_RenderSetClipRect, "SDL_RenderSetClipRect");
    // Copied, since the caller's rectangle need not outlive the call. Null turns clipping off.
    clip = rect ? std::optional(*rect) : std::nullopt;
    return real(renderer, rect);
}

// A new target starts unclipped.
int SDL_SetRenderTarget(SDL_Renderer* renderer, SDL_Texture* texture) {
    static auto* real = Real(&SDL_SetRenderTarget, "SDL_SetRenderTarget");
    clip.reset();
    return real(renderer, texture);
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static auto* real = Real(&SDL_RenderPresent, "SDL_RenderPresent");
    const double began = MachineSeconds();
    real(renderer);
    // Off screen a present may only queue the frame, so it is done when the renderer has drawn every pixel.
    static const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    // Null where no such function is offered, and the time then ends with the present itself.
    if (finish) finish();
    const double ended = MachineSeconds();
    ++counted.presents;
    counted.presentSeconds += ended - began;
    // If nothing was noted since the last present, the frame lasted as long as its present.
    // Otherwise it runs from the first draw, and the exchange sets the mark back to 0: drawn from
    // 2.000 and presented from 2.010 to 2.016, it adds 0.016 here and 0.006 to the line above.
    counted.frameSeconds += ended - (frameBegan == 0 ? began : std::exchange(frameBegan, 0));
    // Called last, so that a listener which takes the count finds this frame in it.
    if (presented) presented(renderer);
}

}  // extern "C"
