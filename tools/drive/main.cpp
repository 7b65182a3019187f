/*
 * Reads the options, then either plays the tour or answers commands from standard input until it
 * ends. Both drive a client that draws off screen. The exit code is 0 for success and 1 for a
 * failed tour or an exception that gets this far; a command that fails is only reported in its
 * answer, and the conversation goes on.
 */
#include <SDL.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/drive/commands.h"
#include "tools/drive/tour.h"

namespace {

constexpr const char* kCommands = R"(Reads one command a line, and answers each with one line of JSON:
  step SECONDS          lets time pass
  until PATH [SECONDS]  waits until the node is visible and, if a control, enabled
  click PATH            clicks its centre
  drag PATH DX DY       drags from its centre, y up
  type PATH TEXT        clicks it and types
  tree [PATH]           lists the visible nodes; a rect is left, bottom, width, height
  shot FILE             saves a PNG
A PATH is names joined by '/', such as UIMain/ShopBtn.
Without --server the stand-in runs in this process, on a virtual clock.
Without --data-dir the run has an empty data folder of its own.)";

void Converse(const cardhall::Settings& settings, uint32_t seed) {
    cardhall::Driver driver(settings, seed);
    // Runs one frame ahead of the first command, since some commands, such as tree, run none
    // themselves.
    driver.StepFrame();
    for (std::string line; std::getline(std::cin, line);) {
        // Blank lines get no answer. The \r covers input with Windows line ends.
        if (line.find_first_not_of(" \t\r") == line.npos) continue;
        // std::endl flushes, so a program at the other end of a pipe gets each answer before it
        // sends its next command.
        std::cout << RunCommand(driver, line) << std::endl;
        // Errors go to the other stream, which keeps standard output at one line per command.
        for (const std::string& error : driver.TakeErrors()) std::cerr << error << '\n';
    }
}

// The graphics library keeps what it has allocated until the process ends. Were it unloaded with the last
// window, a leak checker would find that memory held by nobody, so it stays loaded for the whole run.
void KeepGraphicsLoaded() {
    // The override priority makes this win over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) SDL_GL_LoadLibrary(nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    uint32_t seed = 1;
    std::string tourFolder, chapter;
    CLI::App options("Plays the client off screen.");
    options.footer(kCommands);
    options.add_option("--seed", seed, "Seed of the client's and the stand-in's random numbers");
    auto* tour = options.add_option("--tour", tourFolder,
                                    "Play through every screen, and save pictures in this folder");
    options.add_option("--chapter", chapter, "Play only this chapter of the tour")->needs(tour);

    cardhall::Settings settings;
    // A value means that the program should end now with that code.
    if (const auto exitCode = ParseSettings(settings, options, argc, argv)) return *exitCode;
    // Has to come before a Driver opens its first window.
    KeepGraphicsLoaded();
    try {
        if (!tourFolder.empty()) return PlayTour(settings, seed, tourFolder, chapter) ? 0 : 1;
        Converse(settings, seed);
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "cardhall-drive: " << failure.what() << '\n';
        return 1;
    }
}
