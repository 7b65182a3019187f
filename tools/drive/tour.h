#pragma once

#include "tools/drive/driver.h"

namespace cardhall {

// One chapter of the tour in one language: a fresh client, still on its boot screen, that saves pictures as
// it is played.
class Tour : public Driver {
public:
    Tour(const Settings& settings, uint32_t seed, std::filesystem::path folder, int language)
        : Driver(settings, seed), Language(language), _folder(std::move(folder)) {}

    // 1 for English, 2 for Hindi: the name of the button to choose it with.
    const int Language;

    // Saves <name>.png: a panel's name, or "<panel>-<what>" for a further picture of it.
    virtual void Picture(std::string_view name) { Shot(_folder / fmt::format("{}.png", name)); }

private:
    std::filesystem::path _folder;
};

// Plays every chapter, or only the one named, in both languages. False if a step failed or an error was
// logged; what went wrong is on standard error.
bool PlayTour(const Settings& settings, uint32_t seed, const std::filesystem::path& folder,
              std::string_view only);

}  // namespace cardhall
