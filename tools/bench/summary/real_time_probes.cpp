/*
 * Runs the client off screen in real time and takes two figures from it: the moment its lobby is
 * there, and the processor time it uses on a still screen. Both probes first play until the main
 * panel exists. The idle one then settles, puts the help panel in place of all others and settles
 * again before it reads the clocks.
 */
#include "app/launch.h"
#include "engine/clock.h"
#include "tools/bench/summary/gauges.h"
#include "tools/bench/summary/probes.h"
#include "ui/ui_manager.h"

namespace cardhall::bench {
namespace {

constexpr double kPatience = 10;
constexpr double kSettlingSeconds = 1;
constexpr double kIdleSeconds = 5;

// The client as its main function starts it, but off screen.
struct RealClient {
    explicit RealClient(const Settings& settings) : launch(settings, Window::Kind::OffScreen) {}

    void PlayUntilLobby() {
        launch.window().Show(launch.hall().stage(), [] {
            if (Clock::Real() > kPatience) throw std::runtime_error("the lobby did not come");
            return UIManager::Instance().GetPanel(UIManager::UIMain) != nullptr;
        });
    }

    void PlayFor(double seconds) {
        launch.window().Show(launch.hall().stage(),
                             [end = Clock::Real() + seconds] { return Clock::Real() >= end; });
    }

    Launch launch;
};

}  // namespace

std::vector<double> ProbeStart(const Settings& settings) {
    RealClient client(settings);
    client.PlayUntilLobby();
    // A moment on the machine's clock, from which the starting process subtracts its own earlier
    // reading.
    return {MachineSeconds()};
}

std::vector<double> ProbeIdle(const Settings& settings) {
    RealClient client(settings);
    client.PlayUntilLobby();
    client.PlayFor(kSettlingSeconds);
    UIManager::Instance().CloseAll();
    UIManager::Instance().OpenPanel(UIManager::UIHelp);
    client.PlayFor(kSettlingSeconds);

    // Processor time over elapsed time: 0.1 s used in 5 s gives 2.
    const double used = ProcessSeconds(), began = MachineSeconds();
    client.PlayFor(kIdleSeconds);
    return {100 * (ProcessSeconds() - used) / (MachineSeconds() - began)};
}

}  // namespace cardhall::bench
