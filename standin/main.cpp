/*
 * Builds one server from the built assets and runs it on the network until the process is
 * interrupted or terminated. The ports printed are the ones really taken, so a caller can ask for
 * port 0 and read the answer from standard output. Log messages and failures go to standard error,
 * and a failure also ends the process with status 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "engine/assets.h"
#include "engine/log.h"
#include "standin/network.h"
#include "standin/server.h"

using namespace cardhall;

int main(int argc, char** argv) {
    std::string address = "127.0.0.1";
    standin::Ports ports;
    uint64_t seed = std::random_device()();

    CLI::App options("A stand-in for the game server: play money, all state in memory.");
    options.add_option("--address", address, "The IP address to listen on")->capture_default_str();
    options.add_option("--game-port", ports.game, "The TCP port; 0 takes a free one")->capture_default_str();
    options.add_option("--web-port", ports.web, "The HTTP port; 0 takes a free one")->capture_default_str();
    options.add_option("--seed", seed, "Makes the shuffles repeatable");
    CLI11_PARSE(options, argc, argv);

    const Log::Listener printer([](const LogEntry& entry) { fmt::print(stderr, "{}\n", entry.message); });
    try {
        standin::Server server(seed, AssetRoot());
        standin::Serve(server, address, ports, [&address](standin::Ports taken) {
            fmt::print("listening on {}, game port {}, web port {}\n", address, taken.game, taken.web);
            // Output into a pipe is buffered in blocks, so without this a program waiting for the
            // line would not see it yet.
            std::fflush(stdout);
        });
    } catch (const std::exception& failure) {
        fmt::print(stderr, "cardhall-server: {}\n", failure.what());
        return 1;
    }
}
