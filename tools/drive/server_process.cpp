/*
 * Runs the server as a child process behind a pipe, takes its process id and ports from its first
 * output, and ends it with a signal.
 */
#include "tools/drive/server_process.h"

#include <fmt/format.h>

#include <csignal>
#include <utility>

#include "engine/assets.h"

namespace cardhall {

ServerProcess::ServerProcess() {
    const auto program = AssetRoot().parent_path() / "bin/cardhall-server";
    // The shell says its own process id, which the program then takes over.
    _output =
        popen(fmt::format("echo $$; exec '{}' --game-port 0 --web-port 0", program.string()).c_str(), "r");
    // All three numbers must be read; the blank after %d also matches the line end that echo
    // prints.
    if (!_output || std::fscanf(_output, "%d listening on 127.0.0.1, game port %hu, web port %hu", &_id,
                                &settings.game.GAME_PORT, &settings.game.WEB_PORT) != 3) {
        throw std::runtime_error("the server did not start");
    }
    settings.serverGiven = true;
}

bool ServerProcess::Stop() {
    // A second call, such as the destructor's after an explicit Stop, does nothing.
    if (!_output) return true;
    kill(_id, SIGTERM);
    // pclose waits for the process to end; a server killed by the signal, not exiting with 0,
    // counts as unclean.
    return pclose(std::exchange(_output, nullptr)) == 0;
}

}  // namespace cardhall
