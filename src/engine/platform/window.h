#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/repaint.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace cardhall {

class Stage;

// The window that shows a stage and feeds it the mouse, touch and keyboard. The canvas follows its shape; one
// narrower than the canvas can be gets bands above and below.
class Window {
public:
    enum class Kind { OnScreen, OffScreen };

    // Throws if no window can be opened.
    Window(const std::string& title, glm::ivec2 size, Kind kind);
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
    void RepaintWhole() { _repaint.Forget(); }
    // Hands the renderer the new pixels of the list's textures, and frees those of textures that are gone.
    void Upload(const DrawList& list);

private:
    struct FramebufferCopy;

    struct Uploaded {
        std::weak_ptr<Texture> source;
        SDL_Texture* texture = nullptr;
    };

    void PumpEvents(Stage& stage);
    void Fit(Stage& stage);
    void Handle(const SDL_Event& event, Stage& stage);
    Vec2 ToCanvas(int x, int y) const;
    // Paints what changed in the canvas and copies it to the window, if anything changed or `toWindow` holds;
    // tells whether it did.
    bool Render(bool toWindow);
    // Makes the canvas's texture fit the canvas, and tells whether it was there and fitted already.
    bool KeepCanvas(glm::ivec2 size);
    void Draw(const DrawList& list);
    void Upload(const std::shared_ptr<Texture>& texture);
    // One of the textures let go of in this upload, if it has that size.
    SDL_Texture* TakeSpare(glm::ivec2 size);

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unordered_map<const Texture*, Uploaded> _textures;
    std::vector<SDL_Texture*> _spares;
    DrawList _drawList, _cut;
    // The picture stays here between frames, so that only what changed is painted again.
    SDL_Texture* _canvas = nullptr;
    glm::ivec2 _canvasSize{};
    Repaint _repaint;
    std::vector<Vertex> _flipped;
    std::unique_ptr<FramebufferCopy> _framebufferCopy;
    glm::ivec2 _pixels{};
    float _pixelsPerUnit = 1;
    // The height of the band above the canvas, in pixels.
    int _band = 0;
    // The next frame goes to the window even if nothing in it changed.
    bool _showAgain = false;
};

}  // namespace cardhall
