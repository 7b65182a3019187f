#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/assets.h"
#include "tools/bench/summary/gauges.h"
#include "tools/bench/summary/probes.h"
#include "tools/bench/summary/window_start.h"
#include "tools/drive/server_process.h"
#include "tools/drive/steps.h"

namespace cardhall::bench {
namespace {

constexpr int kStarts = 7;
// In a real window, where the figures spread wider.
constexpr int kWindowStarts = 21;
// What the client's log says as it opens the lobby, in the frame that first draws it.
constexpr const char* kLobbyOpened = "Open panel >>>> :   UIMain";

// Runs one of our programs, and reads the numbers that it prints.
std::vector<double> Run(std::string_view program, std::string_view arguments = {},
                        std::string_view environment = {}) {
    const auto file = AssetRoot().parent_path() / "bin" / program;
    FILE* output =
        popen(fmt::format("exec env {} '{}' {}", environment, file.string(), arguments).c_str(), "r");
    std::vector<double> numbers;
    for (double number = 0; output && std::fscanf(output, "%lf", &number) == 1;) numbers.push_back(number);
    if (!output || pclose(output) != 0 || numbers.empty()) {
        throw std::runtime_error(fmt::format("{} {} failed", program, arguments));
    }
    return numbers;
}

double SecondsToFirstNumber(std::string_view program, std::string_view arguments = {}) {
    const double began = MachineSeconds();
    return Run(program, arguments).front() - began;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// The player's start, in a real window: from the start of the process to the return of the present that first
// shows the lobby, against the same for the bare window, in alternating starts. Gives the kind of the
// display, and no ratio if there is none.
std::pair<std::string, std::optional<double>> WindowStartRatio(const Settings& server,
                                                               const std::filesystem::path& dataDir) {
    const XDisplay display;
    if (display.Name().empty()) {
        fmt::print(stderr, "no X display and no Xvfb: the start is taken off screen alone\n");
        return {std::string(display.Kind()), std::nullopt};
    }
    const Awaited lobby{dataDir / "LogTextFile.txt", kLobbyOpened};
    const std::vector<std::string> player{"--game-port", std::to_string(server.game.GAME_PORT),
                                          "--web-port",  std::to_string(server.game.WEB_PORT),
                                          "--data-dir",  dataDir.string()};
    std::vector<double> bareWindows, lobbies;
    for (int i = 0; i < kWindowStarts; ++i) {
        bareWindows.push_back(SecondsToFirstPresent(display, "cardhall-bare-window", {"--window"}));
        std::filesystem::remove(lobby.log);
        lobbies.push_back(SecondsToFirstPresent(display, "cardhall", player, lobby));
    }
    fmt::print(stderr, "in a window on {} ({}), the bare window: {:.0f} ms; the lobby: {:.0f} ms\n",
               display.Name(), display.Kind(), Median(bareWindows) * 1000, Median(lobbies) * 1000);
    return {std::string(display.Kind()), Median(lobbies) / Median(bareWindows)};
}

}  // namespace

void PrintSummary() {
    const ServerProcess server;
    // A first run leaves the language and the login in a data folder, for the probes to start from.
    Driver firstRun(server.settings);
    steps::ReachLobby(firstRun);
    const std::string client =
        fmt::format("--game-port {} --web-port {} --data-dir '{}'", server.settings.game.GAME_PORT,
                    server.settings.game.WEB_PORT, firstRun.stage().platform().DataDir().string());

    std::vector<double> bareStarts, starts;
    for (int i = 0; i < kStarts; ++i) {
        bareStarts.push_back(SecondsToFirstNumber("cardhall-bare-window"));
        starts.push_back(SecondsToFirstNumber("cardhall-bench", "--probe start " + client));
    }
    const double bareMegabytes = Run("cardhall-bare-window").at(1);
    const double startRatioOffScreen = Median(starts) / Median(bareStarts);
    fmt::print(stderr, "off screen, the bare window: {:.0f} ms, {:.0f} MB; the lobby: {:.0f} ms\n",
               Median(bareStarts) * 1000, bareMegabytes, Median(starts) * 1000);

    const auto [startDisplay, windowRatio] =
        WindowStartRatio(server.settings, firstRun.stage().platform().DataDir());
    const double startRatio = windowRatio.value_or(startRatioOffScreen);
    const double idle = Run("cardhall-bench", "--probe idle " + client).front();
    const auto screens = Run("cardhall-bench", "--probe screens");
    // One raster thread steadies the figures, and is what a player's machine of few cores comes near.
    const auto raster = Run("cardhall-bench", "--probe raster", "LP_NUM_THREADS=1");
    const auto busy = Run("cardhall-bench", "--probe busy");

    double overdraw = 0, rasterMilliseconds = 0, busyPercent = 0;
    std::string places;
    const auto names = PlaceNames();
    for (size_t i = 0; i < names.size(); ++i) {
        overdraw = std::max(overdraw, raster.at(2 * i));
        rasterMilliseconds = std::max(rasterMilliseconds, raster.at(2 * i + 1));
        busyPercent = std::max(busyPercent, busy.at(i));
        places += fmt::format(R"({}"{}":{{"overdraw":{:.2f},"raster_ms":{:.1f},"busy_cpu_percent":{:.0f}}})",
                              i ? "," : "", names[i], raster[2 * i], raster[2 * i + 1], busy[i]);
    }

    fmt::print(R"({{"start_ratio":{:.2f},"start_ratio_offscreen":{:.2f},"start_display":"{}",)"
               R"("extra_memory_mb":{:.1f},"frame_p99_ms":{:.3f},"draw_calls":{:.0f},)"
               R"("open_panel_ms":{:.1f},"idle_cpu_percent":{:.2f},"overdraw":{:.2f},"raster_ms":{:.1f},)"
               R"("busy_cpu_percent":{:.0f},"places":{{{}}}}})"
               "\n",
               startRatio, startRatioOffScreen, startDisplay, screens.at(0) - bareMegabytes, screens.at(1),
               screens.at(2), screens.at(3), idle, overdraw, rasterMilliseconds, busyPercent, places);
}

}  // namespace cardhall::bench
