#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/render/kept_picture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace cardhall {

class Stage;

// The window that shows a stage and feeds it the mouse, touch and keyboard. The canvas follows its shape; one
// narrower than the canvas can be gets bands above and below. What it paints of each frame, and where, is the
// kept picture's to say; the window draws that on SDL's renderer.
class Window : private KeptPicture::Surface {
public:
    enum class Kind { OnScreen, OffScreen };

    // Throws if no window can be opened. `videoStarted` is called as soon as SDL's video runs, before the
    // window is made: from then on other threads may use the rest of SDL.
    Window(const std::string& title, glm::ivec2 size, Kind kind,
           const std::function<void()>& videoStarted = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Runs the stage's frames in real time, and shows those that change the picture, until the stage quits or
    // `isDone` holds after a frame.
    void Show(Stage& stage, const std::function<bool()>& isDone = {});
    // Shows the stage as it stands.
    void Present(Stage& stage);
    // The pixels that Present would show.
    Bitmap Capture(Stage& stage);
    // Paints the next picture whole, and not only where it differs from the last.
    void RepaintWhole() { _kept.Forget(); }
    // Keeps the picture in a canvas, and copies that to the window every frame, as where the window's buffer
    // may lose its picture between frames; off screen, for a test of that way.
    void UseCanvas();
    // Hands the renderer the new pixels of the list's textures, and frees those of textures that are gone.
    void Upload(const DrawList& list);

private:
    struct FramebufferCopy;
    struct Egl;

    struct Uploaded {
        std::weak_ptr<Texture> source;
        SDL_Texture* texture = nullptr;
    };

    // The window's buffers may have come back new or lost their picture: where the picture is painted in
    // them, each is painted whole before it is shown again. The canvas keeps its picture.
    void Distrust();
    void PumpEvents(Stage& stage);
    void Fit(Stage& stage);
    void Handle(const SDL_Event& event, Stage& stage);
    Vec2 ToCanvas(int x, int y) const;
    // Paints what changed in the canvas and copies it to the window, if anything changed or `toWindow` holds;
    // tells whether it did.
    bool Render(bool toWindow);
    // Makes the canvas's texture fit the canvas, and tells whether it was there and fitted already.
    bool KeepCanvas(glm::ivec2 size);
    void CopyCanvas();
    // Copies an area of a texture laid as the canvas is to the window, or to another such texture.
    void CopyBack(SDL_Texture* from, const Box& area, SDL_Texture* into);
    // Into the window, or a texture laid as the canvas is.
    void Draw(const DrawList& list, SDL_Texture* into);
    // What the kept picture has drawn, into the canvas or the window, or into the picture it holds.
    void Clear() override;
    void Draw(const DrawList& list, Layer into, const std::optional<Box>& clip) override;
    void CopyBack(const Box& area) override;
    bool MakeHeld() override;
    void LetGoOfHeld() override;
    void Upload(const std::shared_ptr<Texture>& texture);
    // One of the textures let go of in this upload, if it has that size.
    SDL_Texture* TakeSpare(glm::ivec2 size);
    // Has the renderer free the pixels of the textures destroyed so far.
    void LetGo();

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unordered_map<const Texture*, Uploaded> _textures;
    std::vector<SDL_Texture*> _spares;
    DrawList _drawList;
    // The window's buffer keeps its picture between frames, which is then painted in it directly.
    bool _drawsInWindow = false;
    // Otherwise the picture stays here between frames, so that only what changed is painted again.
    SDL_Texture* _canvas = nullptr;
    glm::ivec2 _canvasSize{};
    // How many buffers the picture goes through on its way to the screen.
    int _buffers = 1;
    // Asks the window's surface whether the buffer to paint in is new, where it can tell.
    std::unique_ptr<Egl> _egl;
    KeptPicture _kept;
    // What lies under pieces that change frame after frame, laid as the canvas is, while the kept picture
    // holds any.
    SDL_Texture* _held = nullptr;
    std::vector<Vertex> _flipped;
    std::unique_ptr<FramebufferCopy> _framebufferCopy;
    // Waits until the renderer has drawn all that it was handed; null where it is not OpenGL.
    void (*_finish)() = nullptr;
    glm::ivec2 _pixels{};
    float _pixelsPerUnit = 1;
    // The height of the band above the canvas, in pixels.
    int _band = 0;
    // The next frame goes to the window even if nothing in it changed.
    bool _showAgain = false;
};

}  // namespace cardhall
