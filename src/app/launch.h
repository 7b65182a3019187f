#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <optional>
#include <thread>

#include "app/hall.h"
#include "engine/platform/system_platform.h"
#include "engine/platform/window.h"

namespace cardhall {

// The client as a player starts it. Opening the window takes as long as all the rest of the way to the lobby,
// so the hall is built on a thread of its own as soon as SDL's video runs, and plays its first frames there
// unseen: the check of the version and the login go out meanwhile, and may be answered before the window
// shows. Once the window is open, the builder stops at the end of a frame and the calling thread takes the
// stage.
class Launch {
public:
    // Throws if the window cannot be opened or the hall cannot be built.
    Launch(const Settings& settings, Window::Kind kind);
    ~Launch();
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    Window& window() { return *_window; }
    SystemPlatform& platform() { return *_platform; }
    Hall& hall() { return *_hall; }

private:
    void Build(const Settings& settings);
    void StopBuilding();

    std::unique_ptr<Window> _window;
    std::optional<SystemPlatform> _platform;
    std::optional<Hall> _hall;
    std::thread _builder;
    std::atomic<bool> _windowOpen = false;
    std::exception_ptr _failure;
};

}  // namespace cardhall
