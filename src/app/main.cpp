/*
 * Reads the settings, launches the client and shows its stage in the window. The exit code comes
 * from ParseSettings if it gives one, and is otherwise 0, or 1 after an exception.
 */
#include "app/launch.h"
#include "engine/log.h"

namespace cardhall {
namespace {

void Play(const Settings& settings) {
    // Declared before the launch, so it hears the building and outlives the client.
    const Log::Listener terminal([&](const LogEntry& entry) {
        if (entry.severity >= Severity::Error || settings.game.IS_DEBUG) {
            fmt::print(stderr, "{} {}\n", entry.message, entry.trace);
        }
    });
    Launch launch(settings, Window::Kind::OnScreen);
    launch.window().Show(launch.hall().stage());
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
