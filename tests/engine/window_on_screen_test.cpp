#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/window.h"
#include "tests/engine/scene_test.h"

// Last, as Xlib's macros would change what comes after.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace cardhall {
namespace {

// An X server of the test's own, on the first display that is free, so that the test runs where there is no
// display, and beside others that start one at the same time. It ends with the test's process.
class OwnDisplay {
public:
    OwnDisplay() {
        int ready[2];
        if (pipe(ready) != 0) throw std::runtime_error("cannot start an X server");
        const std::string fd = std::to_string(ready[1]);
        _server = fork();
        if (_server == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            close(ready[0]);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1600x900x24", "-nolisten",
                   "tcp", nullptr);
            _exit(127);
        }
        close(ready[1]);
        // The server writes its display's number once it takes clients.
        std::string number;
        for (char c; read(ready[0], &c, 1) == 1 && c != '\n';) number += c;
        close(ready[0]);
        if (_server < 0 || number.empty()) throw std::runtime_error("cannot start an X server");
        setenv("DISPLAY", (":" + number).c_str(), 1);
        // Nor a session bus. With none named, libdbus would start one for the new display, and where nothing
        // is installed to start it, what it took for that stays unfreed.
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    }
    ~OwnDisplay() {
        kill(_server, SIGTERM);
        waitpid(_server, nullptr, 0);
    }
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;

private:
    pid_t _server = -1;
};

// A real window, in which the client paints straight into the window's buffer, resized as a player does with
// the mouse. What the X server shows of it must be the frame painted whole, whatever the size.
class WindowOnScreen : public SceneTest, public testing::WithParamInterface<bool> {
protected:
    WindowOnScreen() : window(OneWindow()) {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &info) || info.subsystem != SDL_SYSWM_X11) {
            throw std::runtime_error("the window is not on X11");
        }
        _clients = info.info.x11.display;
        _window = info.info.x11.window;
        _own = XOpenDisplay(nullptr);
    }
    ~WindowOnScreen() override { XCloseDisplay(_own); }

    // For the whole run and never closed: closing unloads the renderer's libraries, and what they hold would
    // then count as leaked.
    static Window& OneWindow() {
        static OwnDisplay display;
        static Window& window = *new Window("on screen", {1280, 720}, Window::Kind::OnScreen);
        return window;
    }

    void Resize(glm::ivec2 size) {
        XResizeWindow(_own, _window, unsigned(size.x), unsigned(size.y));
        XSync(_own, False);
    }

    // Another window over ours, and gone again.
    void CoverAndUncover() {
        const ::Window cover = XCreateSimpleWindow(_own, DefaultRootWindow(_own), 100, 100, 600, 400, 0, 0,
                                                   WhitePixel(_own, DefaultScreen(_own)));
        XMapRaised(_own, cover);
        XSync(_own, False);
        Show(2, {});
        XDestroyWindow(_own, cover);
        XSync(_own, False);
    }

    // Runs the window's own frames, events and all, on the stage's clock; `pose` changes the scene before
    // each frame but the first.
    void Show(int frames, const std::function<void(int)>& pose) {
        int frame = 0;
        window.Show(stage, [&] {
            platform.Advance(Stage::kFrameSeconds);
            if (++frame == frames) return true;
            if (pose) pose(frame);
            return false;
        });
    }

    // What the X server shows in the window, once all that the client drew has reached it.
    Bitmap Shown() {
        XSync(_clients, False);
        XWindowAttributes attributes;
        XGetWindowAttributes(_own, _window, &attributes);
        XImage* image = XGetImage(_own, _window, 0, 0, unsigned(attributes.width),
                                  unsigned(attributes.height), AllPlanes, ZPixmap);
        if (!image) throw std::runtime_error("cannot read the window");
        Bitmap shown({attributes.width, attributes.height});
        for (int y = 0; y < shown.size.y; ++y) {
            for (int x = 0; x < shown.size.x; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                shown.At(x, y) = {uint8_t((pixel & image->red_mask) >> 16),
                                  uint8_t((pixel & image->green_mask) >> 8),
                                  uint8_t(pixel & image->blue_mask), 255};
            }
        }
        XDestroyImage(image);
        return shown;
    }

    // How many pixels of what the window shows differ from the frame painted whole, and by how much at most.
    std::string WrongPixels() {
        const Bitmap shown = Shown();
        window.RepaintWhole();
        window.Present(stage);
        const Bitmap whole = Shown();
        if (shown.size != whole.size) return "the window changed size";
        int wrong = 0, most = 0, at = 0;
        for (size_t i = 0; i < shown.pixels.size(); ++i) {
            const Pixel a = shown.pixels[i], b = whole.pixels[i];
            const int difference = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            if (difference > 1) ++wrong;
            if (difference > most) most = difference, at = int(i);
        }
        return wrong == 0 ? ""
                          : fmt::format("{} of {} pixels wrong, by up to {} at ({}, {})", wrong,
                                        shown.pixels.size(), most, at % shown.size.x, at / shown.size.x);
    }

    Window& window;

private:
    Display* _clients = nullptr;
    Display* _own = nullptr;
    ::Window _window = 0;
};

INSTANTIATE_TEST_SUITE_P(Scenes, WindowOnScreen, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Animated" : "Still"; });

// Narrower than the canvas can be, the window has bands above and below, and a change of its height alone
// leaves the canvas as it was. After each resize, a still screen shows something new in a part of it, as a
// clock that ticks.
TEST_P(WindowOnScreen, ShowsTheWholeFrameAfterAResize) {
    const bool animated = GetParam();
    const Ref<Node> scene = Load(R"(
        <Node size="1280 720">
          <Image sprite="kit/backdrop_violet" size="1280 720"/>
          <Image sprite="kit/coin" size="300 300" at="-300 0"/>
          <Image name="Light" sprite="kit/glow" size="260 200" at="250 100" additive="true" color="#80ff40"/>
          <Image name="Mover" sprite="kit/coin" size="80 80" at="0 -200"/>
          <Text name="Count" text="0" at="0 260" size="400 60"/>
        </Node>)");
    int count = 0;
    const auto pose = [&](int frame) {
        if (frame == 4) scene->Require<Text>("Count").SetText(std::to_string(++count));
        if (!animated) return;
        scene->Require("Light").SetGroupAlpha(0.3f + 0.1f * float(frame % 6));
        scene->Require("Mover").SetAnchoredPosition({-300 + 37.f * float(frame % 16), -200});
    };
    Show(3, pose);
    ASSERT_EQ(WrongPixels(), "") << "before any resize";

    const struct {
        std::string_view what;
        glm::ivec2 size;
    } steps[] = {
        {"narrower", {1100, 720}},
        {"shorter", {1100, 680}},
        {"shorter again", {1100, 640}},
        {"narrower again", {1000, 640}},
        {"wider than the canvas", {1280, 600}},
        {"back", {1280, 720}},
    };
    for (const auto& [what, size] : steps) {
        Resize(size);
        Show(8, pose);
        EXPECT_EQ(WrongPixels(), "") << what;
    }
    CoverAndUncover();
    Show(8, pose);
    EXPECT_EQ(WrongPixels(), "") << "covered and uncovered";
}

}  // namespace
}  // namespace cardhall
