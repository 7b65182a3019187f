#include "app/launch.h"

#include "engine/platform/frame_pacer.h"

namespace cardhall {

Launch::Launch(const Settings& settings, Window::Kind kind) {
    try {
        _window =
            std::make_unique<Window>("Card Hall", glm::ivec2(settings.width, settings.height), kind,
                                     [&] { _builder = std::thread([this, &settings] { Build(settings); }); });
    } catch (...) {
        StopBuilding();
        throw;
    }
    StopBuilding();
    if (_failure) std::rethrow_exception(_failure);
    _platform->WindowOpened();
}

Launch::~Launch() {
    StopBuilding();
}

void Launch::StopBuilding() {
    _windowOpen = true;
    if (_builder.joinable()) _builder.join();
}

// The frames are paced as in the window, but at least one runs, so that the hall has started when the window
// takes it.
void Launch::Build(const Settings& settings) {
    try {
        // The platform opens the sound device as it is made, which SDL must not do while it starts its video.
        _platform.emplace(settings.dataDir.empty() ? DefaultDataDir() : settings.dataDir, true, false);
        _hall.emplace(*_platform, settings);
        Stage& stage = _hall->stage();
        FramePacer pacer(*_platform);
        for (;;) {
            pacer.Begin();
            stage.Frame();
            if (stage.IsQuitting() || _windowOpen) return;
            pacer.Rest([this] { return _windowOpen.load(); });
        }
    } catch (...) {
        _failure = std::current_exception();
    }
}

}  // namespace cardhall
