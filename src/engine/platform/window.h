#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/draw_list.h"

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

    // Hands the stage the input that has come, and the window's shape, minimising and closing.
    void PumpEvents(Stage& stage);
    // Shows the stage as it stands.
    void Present(Stage& stage);
    // The pixels that Present would show.
    Bitmap Capture(Stage& stage);

private:
    struct Uploaded {
        std::weak_ptr<Texture> source;
        SDL_Texture* texture = nullptr;
    };

    void Fit(Stage& stage);
    void Handle(const SDL_Event& event, Stage& stage);
    Vec2 ToCanvas(int x, int y) const;
    void Render();
    SDL_Texture* Upload(const std::shared_ptr<Texture>& texture);
    void DropOrphanedTextures();

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unordered_map<const Texture*, Uploaded> _textures;
    DrawList _drawList;
    glm::ivec2 _pixels{};
    float _pixelsPerUnit = 1;
    // The height of the band above the canvas, in pixels.
    int _band = 0;
};

}  // namespace cardhall
