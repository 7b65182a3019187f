#pragma once

#include <filesystem>
#include <optional>

#include "core/game_define.h"

namespace CLI {
class App;
}

namespace cardhall {

// The user's data folder for this program, by the XDG rules.
std::filesystem::path DefaultDataDir();

// What the command line and the settings file say.
struct Settings {
    // Becomes GameDefine::Instance() at start-up.
    GameDefine game;
    // Whether a server was named, rather than left at the default.
    bool serverGiven = false;
    // Empty when none was named.
    std::filesystem::path dataDir;
    int width = 1280;
    int height = 720;
};

// Reads the client's options. Gives the exit code when the program is to end at once: after
// --help, or after one line on standard error about a bad option or file.
std::optional<int> ParseSettings(Settings& settings, int argc, const char* const* argv);

// The same for a program that has declared options of its own on `options`.
std::optional<int> ParseSettings(Settings& settings, CLI::App& options, int argc, const char* const* argv);

}  // namespace cardhall
