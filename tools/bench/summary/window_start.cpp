/*
 * Times how long a program takes from its spawn to its first present on an X display, taking the
 * display that is set or starting an Xvfb for as long as the XDisplay lives. The program runs with
 * the meter preloaded, and its standard error comes back through a pipe that is read until it
 * closes or patience runs out. The process is then reaped, and the moment found in that text is
 * turned into a duration.
 */
#include "tools/bench/summary/window_start.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "engine/assets.h"
#include "tools/bench/summary/gauges.h"

extern char** environ;

namespace cardhall::bench {
namespace {

// How long a start may take before it is given up.
constexpr double kPatience = 10;

// The screen of the client's window, in true colour.
constexpr const char* kXvfb =
    "command -v Xvfb >/dev/null || exit 1; echo $$; "
    "exec Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp -noreset 2>/dev/null";

// Ours, with those variables given, in place of any of the same name.
std::vector<std::string> Environment(const std::vector<std::string>& given) {
    std::vector<std::string> all = given;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry = *variable;
        const auto named = [&](const std::string& set) {
            // The equals sign is compared too, so DISPLAY=:0 gives way to a given DISPLAY=:99, but
            // a longer name that begins alike stays.
            return entry.substr(0, entry.find('=') + 1) == set.substr(0, set.find('=') + 1);
        };
        if (std::ranges::none_of(given, named)) all.emplace_back(entry);
    }
    return all;
}

// The pointers lead into the strings themselves, which must outlive the call and stay unchanged.
// The null at the end is how posix_spawn finds the end of each array.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    pointers.reserve(strings.size() + 1);
    for (std::string& string : strings) pointers.push_back(string.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

XDisplay::XDisplay() {
    if (const char* set = std::getenv("DISPLAY"); set && *set) {
        _name = set;
        return;
    }
    _xvfb = popen(kXvfb, "r");
    int number = 0;
    // The shell prints its own process id and then becomes Xvfb by exec, so the first number is
    // the server's id. The second is its display: 99 gives ":99".
    if (_xvfb && std::fscanf(_xvfb, "%d %d", &_id, &number) == 2) {
        _name = fmt::format(":{}", number);
    } else if (_xvfb) {
        // With an id but no display number the server may still run, and pclose would wait for it.
        if (_id) kill(_id, SIGTERM);
        pclose(std::exchange(_xvfb, nullptr));
    }
}

XDisplay::~XDisplay() {
    if (!_xvfb) return;
    kill(_id, SIGTERM);
    pclose(_xvfb);
}

std::string_view XDisplay::Kind() const {
    return _name.empty() ? "none" : _xvfb ? "Xvfb" : "DISPLAY";
}

double SecondsToFirstPresent(const XDisplay& display, std::string_view program,
                             const std::vector<std::string>& arguments, const Awaited& awaited) {
    const auto built = AssetRoot().parent_path();
    std::vector<std::string> argv{(built / "bin" / program).string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> given{"DISPLAY=" + display.Name(),
                                   "LD_PRELOAD=" + (built / "lib/libcardhall-meter.so").string(),
                                   "CARDHALL_METER_FIRST_PRESENT=1"};
    if (!awaited.text.empty()) {
        given.push_back("CARDHALL_METER_LOG=" + awaited.log.string());
        given.push_back("CARDHALL_METER_SHOWN=" + awaited.text);
    }
    std::vector<std::string> environment = Environment(given);

    // The meter says the moment on standard error; what the program prints besides is left out.
    int output[2];
    // The child keeps neither end of the pipe, only the copy made as its standard error, which
    // dup2 leaves open across exec.
    if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], 2);

    pid_t id = 0;
    const double began = MachineSeconds();
    const int failed = posix_spawn(&id, argv[0].c_str(), &actions, nullptr, Pointers(argv).data(),
                                   Pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    // While this end stayed open here, the read below would never meet the end of the output.
    close(output[1]);
    std::string said;
    bool late = false;
    for (char buffer[4096]; !failed;) {
        pollfd readable{output[0], POLLIN, 0};
        const double left = began + kPatience - MachineSeconds();
        // Rounded up, so that 0.4 ms left waits 1 ms instead of counting as late at once.
        const int ready = left > 0 ? poll(&readable, 1, int(left * 1000) + 1) : 0;
        if (ready < 0) continue;
        if (ready == 0) {
            late = true;
            kill(id, SIGKILL);
            break;
        }
        const ssize_t read = ::read(output[0], buffer, sizeof buffer);
        // The end of the output, normally because the program has exited; patience therefore
        // covers its whole run.
        if (read <= 0) break;
        said.append(buffer, size_t(read));
    }
    close(output[0]);
    int status = 0;
    // Also reaps a process that was just killed, before the throw.
    if (!failed) waitpid(id, &status, 0);
    if (late)
        throw std::runtime_error(fmt::format("{} showed nothing in {} s: {}", program, kPatience, said));

    constexpr std::string_view kSaid = "meter: first present at ";
    const size_t at = said.find(kSaid);
    if (failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) {
        throw std::runtime_error(fmt::format("{} showed nothing on {}: {}", program, display.Name(), said));
    }
    return std::strtod(said.c_str() + at + kSaid.size(), nullptr) - began;
}

}  // namespace cardhall::bench
