#include <SDL.h>
#include <gtest/gtest.h>

#include "app/launch.h"
#include "tests/support/temp_dir.h"

namespace cardhall {
namespace {

// The graphics library keeps what it has allocated until the process ends. Were it unloaded with the window,
// a leak checker would find that memory held by nobody, so it stays loaded for the whole run.
void KeepGraphicsLoaded() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) SDL_GL_LoadLibrary(nullptr);
}

// The hall is built and runs while the window opens, and what it asks of the window is done once it is open.
TEST(Launch, TheHallStartsWhileTheWindowOpensAndTheScreenIsKeptAwakeOnceItIs) {
    KeepGraphicsLoaded();
    SDL_EnableScreenSaver();
    TempDir folder;
    Settings settings;
    settings.dataDir = folder.Path();
    // Nobody answers there.
    settings.game.GAME_PORT = settings.game.WEB_PORT = 1;

    Launch launch(settings, Window::Kind::OffScreen);
    EXPECT_GE(launch.hall().stage().FrameNumber(), 1u);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    const uint64_t frames = launch.hall().stage().FrameNumber();
    launch.window().Show(launch.hall().stage(), [&] { return launch.hall().stage().FrameNumber() > frames; });
}

}  // namespace
}  // namespace cardhall
