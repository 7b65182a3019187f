#include <fmt/format.h>

#include <algorithm>

#include "engine/assets.h"
#include "tools/bench/summary/gauges.h"
#include "tools/bench/summary/probes.h"
#include "tools/drive/server_process.h"
#include "tools/drive/steps.h"

namespace cardhall::bench {
namespace {

constexpr int kStarts = 7;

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
    fmt::print(stderr, "the bare window: {:.0f} ms, {:.0f} MB; the lobby: {:.0f} ms\n",
               Median(bareStarts) * 1000, bareMegabytes, Median(starts) * 1000);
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

    fmt::print(R"({{"start_ratio":{:.2f},"extra_memory_mb":{:.1f},"frame_p99_ms":{:.3f},"draw_calls":{:.0f},)"
               R"("open_panel_ms":{:.1f},"idle_cpu_percent":{:.2f},"overdraw":{:.2f},"raster_ms":{:.1f},)"
               R"("busy_cpu_percent":{:.0f},"places":{{{}}}}})"
               "\n",
               Median(starts) / Median(bareStarts), screens.at(0) - bareMegabytes, screens.at(1),
               screens.at(2), screens.at(3), idle, overdraw, rasterMilliseconds, busyPercent, places);
}

}  // namespace cardhall::bench
