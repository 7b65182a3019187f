#include "engine/platform/window.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/platform/frame_pacer.h"
#include "engine/render/painter.h"
#include "engine/services.h"
#include "engine/stage.h"

namespace cardhall {
namespace {

constexpr glm::ivec2 kSmallestWindow{640, 360};
constexpr Pixel kOpaque{255, 255, 255, 255};
// Colours come multiplied by their opacity; one with an opacity of 0 adds light.
const SDL_BlendMode kPremultiplied = SDL_ComposeCustomBlendMode(
    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

// The software renderer spreads every frame over one raster thread a core unless told otherwise. Most frames
// repaint a few small rectangles, for which each thread added costs more than it saves; but a frame that
// paints a whole screen, as the first of every screen does, takes two threads 20 to 30 ms. Four, or as many
// as there are cores where there are fewer, paint it in about half that, for a tenth more of a core at the
// busiest places. Whatever the player's environment says stands.
constexpr unsigned kRasterThreads = 4;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// Colours are multiplied by their opacity before smoothing, or clear pixels would darken every edge.
void Premultiply(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels) {
        const auto scaled = [&](uint8_t channel) { return uint8_t((channel * pixel.a + 127) / 255); };
        if (pixel.a != 255) pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

bool IsOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "opengl";
}

// EGL's own names, for the calls below.
constexpr int32_t kEglExtensions = 0x3055, kEglDraw = 0x3059, kEglSingleBuffer = 0x3085,
                  kEglRenderBuffer = 0x3086, kEglSwapBehavior = 0x3093, kEglBufferPreserved = 0x3094,
                  kEglBufferAge = 0x313D;

}  // namespace

// Where the renderer is OpenGL's, the canvas can reach the window as a framebuffer copy, which the software
// renderer does in about half the time that drawing it takes.
struct Window::FramebufferCopy {
    void(APIENTRY* getInteger)(GLenum, GLint*) = nullptr;
    void(APIENTRY* disable)(GLenum) = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bind = nullptr;
    PFNGLBLITFRAMEBUFFERPROC blit = nullptr;

    explicit FramebufferCopy(SDL_Renderer* renderer) {
        if (!IsOpenGl(renderer)) return;
        getInteger = reinterpret_cast<decltype(getInteger)>(SDL_GL_GetProcAddress("glGetIntegerv"));
        disable = reinterpret_cast<decltype(disable)>(SDL_GL_GetProcAddress("glDisable"));
        bind = reinterpret_cast<PFNGLBINDFRAMEBUFFERPROC>(SDL_GL_GetProcAddress("glBindFramebuffer"));
        blit = reinterpret_cast<PFNGLBLITFRAMEBUFFERPROC>(SDL_GL_GetProcAddress("glBlitFramebuffer"));
    }
    bool Works() const { return getInteger && disable && bind && blit; }
};

// The surface that the window's picture is drawn in, where SDL's renderer draws through EGL.
struct Window::Egl {
    using Display = void*;
    using Surface = void*;

    void* library = nullptr;
    Display (*currentDisplay)() = nullptr;
    Surface (*currentSurface)(int32_t) = nullptr;
    unsigned (*setAttribute)(Display, Surface, int32_t, int32_t) = nullptr;
    unsigned (*query)(Display, Surface, int32_t, int32_t*) = nullptr;
    const char* (*queryString)(Display, int32_t) = nullptr;

    explicit Egl(SDL_Renderer* renderer) {
        if (!IsOpenGl(renderer) || !(library = SDL_LoadObject("libEGL.so.1"))) return;
        currentDisplay =
            reinterpret_cast<decltype(currentDisplay)>(SDL_LoadFunction(library, "eglGetCurrentDisplay"));
        currentSurface =
            reinterpret_cast<decltype(currentSurface)>(SDL_LoadFunction(library, "eglGetCurrentSurface"));
        setAttribute =
            reinterpret_cast<decltype(setAttribute)>(SDL_LoadFunction(library, "eglSurfaceAttrib"));
        query = reinterpret_cast<decltype(query)>(SDL_LoadFunction(library, "eglQuerySurface"));
        queryString = reinterpret_cast<decltype(queryString)>(SDL_LoadFunction(library, "eglQueryString"));
    }
    ~Egl() {
        if (library) SDL_UnloadObject(library);
    }
    Egl(const Egl&) = delete;
    Egl& operator=(const Egl&) = delete;

    // Where SDL drew with GLX instead, no EGL surface is current.
    Surface Current() const {
        return currentDisplay && currentSurface && setAttribute && query && queryString
                   ? currentSurface(kEglDraw)
                   : nullptr;
    }

    // Whether the window's buffer keeps what was drawn in it from one frame to the next, so that a frame can
    // paint what changed straight in it. The software renderer's surface on X11 keeps it when asked, and the
    // off-screen window's is one that SDL makes as a pbuffer, whose single buffer always does.
    bool KeepsItsPicture(Kind kind) const {
        const Surface surface = Current();
        return surface &&
               (setAttribute(currentDisplay(), surface, kEglSwapBehavior, kEglBufferPreserved) == 1 ||
                kind == Kind::OffScreen);
    }

    // How many buffers the picture goes through on its way to the screen: a back and a front, but for a
    // pbuffer or a surface drawn in as it is shown.
    int Buffers(Kind kind) const {
        int32_t drawnIn = 0;
        if (kind == Kind::OffScreen) return 1;
        const Surface surface = Current();
        return surface && query(currentDisplay(), surface, kEglRenderBuffer, &drawnIn) == 1 &&
                       drawnIn == kEglSingleBuffer
                   ? 1
                   : 2;
    }

    // Whether the surface tells how many frames ago its buffer was last drawn in.
    bool TellsAge() const {
        const Surface surface = Current();
        const char* extensions = surface ? queryString(currentDisplay(), kEglExtensions) : nullptr;
        if (!extensions) return false;
        const std::string_view names = extensions, name = "EGL_EXT_buffer_age";
        for (size_t at = names.find(name); at != names.npos; at = names.find(name, at + 1)) {
            const size_t end = at + name.size();
            if ((at == 0 || names[at - 1] == ' ') && (end == names.size() || names[end] == ' ')) return true;
        }
        return false;
    }

    // Whether the buffer that the next frame is drawn in holds no picture that can be trusted: it is new, or
    // its age cannot be had.
    bool BufferIsNew() const {
        int32_t age = 0;
        const Surface surface = Current();
        return !surface || query(currentDisplay(), surface, kEglBufferAge, &age) != 1 || age == 0;
    }
};

namespace {

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP:
        case SDLK_HOME: return Key::Up;
        case SDLK_DOWN:
        case SDLK_END: return Key::Down;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        default: return std::nullopt;
    }
}

void HandleKey(const SDL_Keysym& key, InputRouter& input) {
    if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
        if (pasted) input.Type(pasted.get());
    } else if (const auto known = KeyOf(key.sym)) {
        input.Press(*known);
    }
}

void HandleWindowEvent(uint8_t kind, Stage& stage) {
    switch (kind) {
        case SDL_WINDOWEVENT_MINIMIZED: return stage.SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return stage.SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_LOST: return stage.input().Release();
        case SDL_WINDOWEVENT_EXPOSED: return stage.Redraw();
    }
}

}  // namespace

Window::Window(const std::string& title, glm::ivec2 size, Kind kind,
               const std::function<void()>& videoStarted) {
    if (kind == Kind::OffScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // With EGL, the window's buffer can be asked to keep its picture.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    const unsigned cores = std::thread::hardware_concurrency();
    SDL_setenv("LP_NUM_THREADS",
               std::to_string(cores == 0 ? kRasterThreads : std::min(cores, kRasterThreads)).c_str(), 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open a window");
    // With no display SDL falls back on a window that nobody can see.
    if (kind == Kind::OnScreen && !SDL_getenv("SDL_VIDEODRIVER") &&
        std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        throw std::runtime_error("cannot open a window: there is no display");
    }
    if (videoStarted) videoStarted();

    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) Fail("cannot open a window");
    if (kind == Kind::OnScreen) SDL_SetWindowMinimumSize(_window, kSmallestWindow.x, kSmallestWindow.y);
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED);
    if (!_renderer) Fail("cannot draw in the window");
    _egl = std::make_unique<Egl>(_renderer);
    _drawsInWindow = _egl->KeepsItsPicture(kind);
    _buffers = _egl->Buffers(kind);
    // Only the age of the window's buffer is asked for from then on.
    if (!_drawsInWindow || !_egl->TellsAge()) _egl.reset();
    if (IsOpenGl(_renderer)) _finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    _framebufferCopy = std::make_unique<FramebufferCopy>(_renderer);
    if (!_framebufferCopy->Works()) _framebufferCopy.reset();
}

void Window::Distrust() {
    if (_drawsInWindow) _kept.Forget(_buffers);
}

void Window::UseCanvas() {
    _drawsInWindow = false;
    RepaintWhole();
}

Window::~Window() {
    if (_canvas) SDL_DestroyTexture(_canvas);
    if (_held) SDL_DestroyTexture(_held);
    _egl.reset();
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Fit(Stage& stage) {
    glm::ivec2 pixels;
    SDL_GetRendererOutputSize(_renderer, &pixels.x, &pixels.y);
    if (std::exchange(_pixels, pixels) == pixels) return;
    // The window's buffer comes back new, and where the canvas is narrower than the window, the bands may
    // move it in the window though it keeps its size.
    Distrust();
    stage.FitCanvasTo(pixels);
    _pixelsPerUnit = pixels.x / stage.Root().Width();
    _band = static_cast<int>(std::lround((pixels.y - Stage::kCanvasHeight * _pixelsPerUnit) / 2));
}

Vec2 Window::ToCanvas(int x, int y) const {
    glm::ivec2 points;
    SDL_GetWindowSize(_window, &points.x, &points.y);
    const Vec2 pixel = Vec2(x, y) * Vec2(_pixels) / Vec2(points);
    return {pixel.x / _pixelsPerUnit, Stage::kCanvasHeight - (pixel.y - _band) / _pixelsPerUnit};
}

void Window::PumpEvents(Stage& stage) {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, stage);
    Fit(stage);
    // This is what raises an on-screen keyboard or an input method.
    const bool typing = stage.input().ExpectsTyping();
    if (typing != bool(SDL_IsTextInputActive())) typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

// SDL reports the first finger as the left mouse button.
void Window::Handle(const SDL_Event& event, Stage& stage) {
    InputRouter& input = stage.input();
    switch (event.type) {
        case SDL_QUIT: return stage.Quit();
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            RepaintWhole();
            Distrust();
            return stage.Redraw();
        case SDL_WINDOWEVENT:
            // The window may have lost its picture, though the canvas holds it still.
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                _showAgain = true;
                Distrust();
            }
            return HandleWindowEvent(event.window.event, stage);
        case SDL_MOUSEMOTION: return input.PointerMove(ToCanvas(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL: return input.Wheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_KEYDOWN: return HandleKey(event.key.keysym, input);
        case SDL_TEXTINPUT: return input.Type(event.text.text);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return;
            const Vec2 position = ToCanvas(event.button.x, event.button.y);
            return event.type == SDL_MOUSEBUTTONDOWN ? input.PointerDown(position)
                                                     : input.PointerUp(position);
        }
    }
}

// A texture that has gone gives its renderer texture to a new one of the same size, such as the atlas page of
// a new stage. The rest are destroyed before any new texture is made, so that the pictures of a panel that
// has closed are not held beside those of the next one to open.
void Window::Upload(const DrawList& list) {
    // The software renderer keeps each texture's pixels in memory of its own. By default the C library raises
    // the size that it maps apart each time such a block is freed, and so keeps later textures in its heap,
    // which does not shrink when they go: a fixed size hands every large one back when it is freed.
    static const bool largeBlocksMappedApart = mallopt(M_MMAP_THRESHOLD, 256 * 1024) == 1;
    (void)largeBlocksMappedApart;
    std::erase_if(_textures, [this](const auto& entry) {
        if (entry.second.source.expired()) _spares.push_back(entry.second.texture);
        return entry.second.source.expired();
    });
    bool makesTextures = false;
    for (const DrawList::Batch& batch : list.Batches()) {
        Uploaded& uploaded = _textures[batch.texture.get()];
        if (uploaded.texture) continue;
        uploaded = {batch.texture, TakeSpare(batch.texture->Size())};
        makesTextures = makesTextures || !uploaded.texture;
    }
    if (!_spares.empty()) {
        for (SDL_Texture* spare : std::exchange(_spares, {})) SDL_DestroyTexture(spare);
        LetGo();
    }
    // The heap keeps what the screens before freed, and a texture, mapped apart, never takes it: that memory
    // is handed back to the system before textures are made, or the two would add up.
    if (makesTextures) malloc_trim(0);
    for (const DrawList::Batch& batch : list.Batches()) Upload(batch.texture);
}

void Window::Upload(const std::shared_ptr<Texture>& texture) {
    Uploaded& uploaded = _textures[texture.get()];
    if (!uploaded.texture) {
        uploaded = {texture, SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                               texture->Size().x, texture->Size().y)};
    }
    const auto put = [&](glm::ivec2 corner, const Bitmap& pixels) {
        const SDL_Rect area{corner.x, corner.y, pixels.size.x, pixels.size.y};
        SDL_UpdateTexture(uploaded.texture, &area, pixels.pixels.data(), pixels.size.x * int(sizeof(Pixel)));
    };
    for (auto& [corner, pixels, sprite] : texture->TakePatches()) {
        if (sprite) {
            // A band at a time, so that a large sprite is not held whole beside the renderer's copy.
            sprite->UnpackBands([&](int top, const Bitmap& band) { put(corner + glm::ivec2(0, top), band); });
            _kept.Written(*texture, corner, sprite->pixelSize + 2);
        } else {
            Premultiply(pixels);
            put(corner, pixels);
            _kept.Written(*texture, corner, pixels.size);
        }
    }
}

// The software renderer frees a deleted texture's pixels once the frames queued before it are drawn and a
// draw has bound other textures in its place. A window's present waits for the drawing; off screen a present
// only queues the frame, and nothing would wait for it until the picture is read. Waiting here frees them by
// the next draw.
void Window::LetGo() {
    if (_finish) _finish();
}

SDL_Texture* Window::TakeSpare(glm::ivec2 size) {
    const auto found = std::ranges::find_if(_spares, [size](SDL_Texture* spare) {
        glm::ivec2 spareSize;
        SDL_QueryTexture(spare, nullptr, nullptr, &spareSize.x, &spareSize.y);
        return spareSize == size;
    });
    if (found == _spares.end()) return nullptr;
    SDL_Texture* spare = *found;
    _spares.erase(found);
    return spare;
}

// Where the window's buffer keeps its picture, a frame paints in it only where the picture changed. Elsewhere
// the picture is kept in a canvas, a texture of its own, which the window takes in one opaque copy.
bool Window::Render(bool toWindow) {
    Painter::PaintScene(_pixelsPerUnit, _drawList);
    const Region& solid = PerRun<Atlas>().Solid();
    Upload(_drawList);
    Upload(solid.texture);

    const glm::ivec2 size{_pixels.x, _pixels.y - 2 * _band};
    if (!KeepCanvas(size)) RepaintWhole();
    if (_drawsInWindow && _egl && _egl->BufferIsNew()) Distrust();
    if (!_kept.Compare(_drawList, size) && !std::exchange(_showAgain, false) && !toWindow) {
        _drawList.Clear();
        return false;
    }
    _kept.Paint(_drawList, solid, *this);
    if (_canvas) CopyCanvas();
    // What was drawn keeps no texture alive, so that a page let go of by the atlas is freed at the next
    // upload.
    _drawList.Clear();
    return true;
}

void Window::CopyCanvas() {
    int canvasFramebuffer = 0;
    if (_framebufferCopy) {
        SDL_RenderFlush(_renderer);
        _framebufferCopy->getInteger(GL_FRAMEBUFFER_BINDING, &canvasFramebuffer);
    }
    SDL_SetRenderTarget(_renderer, nullptr);

    if (_band > 0 || canvasFramebuffer == 0) {
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
    }
    if (canvasFramebuffer != 0) {
        // The canvas lies upside down to the renderer's own rows, as the window does, so it goes across as it
        // is.
        SDL_RenderFlush(_renderer);
        // SDL turns the clipping of the last area off only at its next drawing, and a copy is clipped too.
        _framebufferCopy->disable(GL_SCISSOR_TEST);
        _framebufferCopy->bind(GL_READ_FRAMEBUFFER, canvasFramebuffer);
        _framebufferCopy->blit(0, 0, _canvasSize.x, _canvasSize.y, 0, _band, _canvasSize.x,
                               _band + _canvasSize.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        _framebufferCopy->bind(GL_READ_FRAMEBUFFER, 0);
    } else {
        CopyBack(_canvas, {{0, 0}, Vec2(_canvasSize)}, nullptr);
    }
}

// Turned the right way up in the window, as drawing it upside down left it; as it lies into a texture laid as
// it is.
void Window::CopyBack(SDL_Texture* from, const Box& area, SDL_Texture* into) {
    const Vec2 size(_canvasSize);
    Vertex corners[] = {{area.min}, {{area.max.x, area.min.y}}, {area.max}, {{area.min.x, area.max.y}}};
    for (Vertex& corner : corners) {
        const Vec2 laid{corner.position.x, size.y - corner.position.y};
        corner = {into ? laid : corner.position + Vec2(0, _band), laid / size, kOpaque};
    }
    const int order[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometryRaw(_renderer, from, &corners[0].position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&corners[0].color), sizeof(Vertex),
                          &corners[0].uv.x, sizeof(Vertex), 4, order, 6, sizeof(int));
}

bool Window::KeepCanvas(glm::ivec2 size) {
    if (_canvasSize == size && (_canvas || _drawsInWindow)) return true;
    if (_canvas) SDL_DestroyTexture(std::exchange(_canvas, nullptr));
    if (_held) SDL_DestroyTexture(std::exchange(_held, nullptr));
    _canvasSize = size;
    if (_drawsInWindow) return false;
    _canvas = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
    if (!_canvas) Fail("cannot make the canvas");
    SDL_SetTextureBlendMode(_canvas, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(_canvas, SDL_ScaleModeNearest);
    return false;
}

void Window::Clear() {
    SDL_SetRenderTarget(_renderer, _canvas);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
}

void Window::Draw(const DrawList& list, Layer into, const std::optional<Box>& clip) {
    SDL_Texture* target = into == Layer::Held ? _held : _canvas;
    SDL_SetRenderTarget(_renderer, target);
    if (!clip) return Draw(list, target);
    const SDL_Rect rect{int(clip->min.x),
                        int(target ? float(_canvasSize.y) - clip->max.y : clip->min.y + float(_band)),
                        int(clip->Size().x), int(clip->Size().y)};
    SDL_RenderSetClipRect(_renderer, &rect);
    Draw(list, target);
    SDL_RenderSetClipRect(_renderer, nullptr);
}

void Window::CopyBack(const Box& area) {
    SDL_SetRenderTarget(_renderer, _canvas);
    CopyBack(_held, area, _canvas);
}

bool Window::MakeHeld() {
    if (_held) return true;
    _held = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, _canvasSize.x,
                              _canvasSize.y);
    if (!_held) return false;
    SDL_SetTextureBlendMode(_held, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(_held, SDL_ScaleModeNearest);
    return true;
}

void Window::LetGoOfHeld() {
    if (!_held) return;
    SDL_DestroyTexture(std::exchange(_held, nullptr));
    LetGo();
}

// The renderer lays a texture it draws in upside down to the window, and an edge that runs through the middle
// of a row of pixels takes the row on one side only. So the picture is drawn upside down in a texture, and
// copied back, to take the very pixels that drawing in the window does.
void Window::Draw(const DrawList& list, SDL_Texture* into) {
    for (const DrawList::Batch& batch : list.Batches()) {
        _flipped.assign(batch.vertices.begin(), batch.vertices.end());
        for (Vertex& vertex : _flipped) {
            vertex.position.y =
                into ? float(_canvasSize.y) - vertex.position.y : vertex.position.y + float(_band);
        }
        const Vertex& first = _flipped.front();
        const Uploaded& uploaded = _textures.at(batch.texture.get());
        // Opaque pixels drawn at full strength need no blending, which costs the software renderer a read of
        // every pixel beneath.
        const bool covers =
            batch.texture->IsOpaque() &&
            std::ranges::all_of(batch.vertices, [](const Vertex& vertex) { return vertex.color.a == 255; });
        SDL_SetTextureBlendMode(uploaded.texture, covers ? SDL_BLENDMODE_NONE : kPremultiplied);
        SDL_RenderGeometryRaw(_renderer, uploaded.texture, &first.position.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x,
                              sizeof(Vertex), int(_flipped.size()), batch.indices.data(),
                              int(batch.indices.size()), sizeof(int));
    }
}

void Window::Show(Stage& stage, const std::function<bool()>& isDone) {
    FramePacer pacer(stage.platform());
    for (;;) {
        pacer.Begin();
        PumpEvents(stage);
        stage.Frame();
        if (!stage.IsPaused() && stage.TakeRedraw()) Present(stage);
        if (stage.IsQuitting() || (isDone && isDone())) return;
        pacer.Rest();
    }
}

void Window::Present(Stage& stage) {
    Fit(stage);
    // A frame that changed nothing leaves the window showing the last one, and costs the renderer nothing.
    if (Render(false)) SDL_RenderPresent(_renderer);
}

Bitmap Window::Capture(Stage& stage) {
    Fit(stage);
    // Text that was being scaled comes to rest, and so into focus, on being drawn a second time.
    Painter::PaintScene(_pixelsPerUnit, _drawList);
    Render(true);
    Bitmap picture(_pixels);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                             _pixels.x * int(sizeof(Pixel))) != 0) {
        Fail("cannot read the picture");
    }
    for (Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

}  // namespace cardhall
