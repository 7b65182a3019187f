#include "app/hall.h"
#include "engine/clock.h"
#include "engine/platform/system_platform.h"
#include "engine/platform/window.h"
#include "tools/bench/summary/gauges.h"
#include "tools/bench/summary/probes.h"
#include "ui/ui_manager.h"

namespace cardhall::bench {
namespace {

constexpr double kPatience = 10;
constexpr double kSettlingSeconds = 1;
constexpr double kIdleSeconds = 5;

// The client as its main function puts it together, but off screen.
struct RealClient {
    explicit RealClient(const Settings& settings)
        : window("", {settings.width, settings.height}, Window::Kind::OffScreen),
          platform(settings.dataDir),
          hall(platform, settings) {}

    void PlayUntilLobby() {
        window.Show(hall.stage(), [] {
            if (Clock::Real() > kPatience) throw std::runtime_error("the lobby did not come");
            return UIManager::Instance().GetPanel(UIManager::UIMain) != nullptr;
        });
    }

    void PlayFor(double seconds) {
        window.Show(hall.stage(), [end = Clock::Real() + seconds] { return Clock::Real() >= end; });
    }

    Window window;
    SystemPlatform platform;
    Hall hall;
};

}  // namespace

std::vector<double> ProbeStart(const Settings& settings) {
    RealClient client(settings);
    client.PlayUntilLobby();
    return {MachineSeconds()};
}

std::vector<double> ProbeIdle(const Settings& settings) {
    RealClient client(settings);
    client.PlayUntilLobby();
    client.PlayFor(kSettlingSeconds);
    UIManager::Instance().CloseAll();
    UIManager::Instance().OpenPanel(UIManager::UIHelp);
    client.PlayFor(kSettlingSeconds);

    const double used = ProcessSeconds(), began = MachineSeconds();
    client.PlayFor(kIdleSeconds);
    return {100 * (ProcessSeconds() - used) / (MachineSeconds() - began)};
}

}  // namespace cardhall::bench
