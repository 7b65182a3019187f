#include "app/hall.h"
#include "engine/log.h"
#include "engine/platform/system_platform.h"
#include "engine/platform/window.h"

namespace cardhall {
namespace {

void Play(const Settings& settings) {
    const Log::Listener terminal([&](const LogEntry& entry) {
        if (entry.severity >= Severity::Error || settings.game.IS_DEBUG) {
            fmt::print(stderr, "{} {}\n", entry.message, entry.trace);
        }
    });
    // The window first: the platform begins to open the sound device as it is made, and SDL must not start
    // its video and its sound at once.
    Window window("Card Hall", {settings.width, settings.height}, Window::Kind::OnScreen);
    SystemPlatform platform(settings.dataDir.empty() ? DefaultDataDir() : settings.dataDir);
    Hall hall(platform, settings);
    window.Show(hall.stage());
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
