#include <chrono>
#include <thread>

#include "app/hall.h"
#include "engine/log.h"
#include "engine/platform/system_platform.h"
#include "engine/platform/window.h"

namespace cardhall {
namespace {

void Play(const Settings& settings) {
    using std::chrono::steady_clock;
    constexpr auto kFrame = std::chrono::duration_cast<steady_clock::duration>(
        std::chrono::duration<double>(Stage::kFrameSeconds));

    const Log::Listener terminal([&](const LogEntry& entry) {
        if (entry.severity >= Severity::Error || settings.game.IS_DEBUG) {
            fmt::print(stderr, "{} {}\n", entry.message, entry.trace);
        }
    });
    SystemPlatform platform(settings.dataDir.empty() ? DefaultDataDir() : settings.dataDir);
    Hall hall(platform, settings);
    Window window("Card Hall", {settings.width, settings.height}, Window::Kind::OnScreen);

    Stage& stage = hall.stage();
    for (auto next = steady_clock::now(); !stage.IsQuitting(); std::this_thread::sleep_until(next)) {
        window.PumpEvents(stage);
        stage.Frame();
        if (!stage.IsPaused() && stage.TakeRedraw()) window.Present(stage);
        next = std::max(next + kFrame, steady_clock::now());
    }
}

}  // namespace
}  // namespace cardhall

int main(int argc, char** argv) {
    cardhall::Settings settings;
    if (const auto exitCode = ParseSettings(settings, argc, argv)) return *exitCode;
    try {
        cardhall::Play(settings);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "cardhall: {}\n", failure.what());
        return 1;
    }
}
