/*
 * Plays the chosen chapters one after another, once per language, and turns what goes wrong into
 * lines on standard error and a single result. A chapter that fails doesn't stop the ones after
 * it.
 */
#include "tools/drive/tour.h"

#include "tools/drive/tour/chapters.h"

namespace cardhall {
namespace {

constexpr std::pair<int, const char*> kLanguages[] = {{1, "en"}, {2, "hi"}};

// An exception ends the chapter at that step, and its message is then the only fault returned:
// errors logged before it are not taken.
std::vector<std::string> Play(const tour::Chapter& chapter, Tour& tour) {
    try {
        chapter.play(tour);
        return tour.TakeErrors();
    } catch (const std::exception& failure) {
        return {failure.what()};
    }
}

}  // namespace

bool PlayTour(const Settings& settings, uint32_t seed, const std::filesystem::path& folder,
              std::string_view only) {
    // Every chapter begins as a first run against its own stand-in.
    Settings fresh = settings;
    fresh.dataDir.clear();
    fresh.serverGiven = false;

    // A name that matches no chapter leaves played false, so a misspelt one fails instead of
    // passing with nothing done.
    bool played = false, sound = true;
    for (const tour::Chapter& chapter : tour::kChapters) {
        if (!only.empty() && only != chapter.name) continue;
        played = true;
        for (const auto& [language, code] : kLanguages) {
            // Pictures are kept apart by language, as in hi/UIMain.png under the given folder.
            Tour tour(fresh, seed, folder / code, language);
            for (const std::string& fault : Play(chapter, tour)) {
                fmt::print(stderr, "tour: {} ({}): {}\n", chapter.name, code, fault);
                sound = false;
            }
        }
    }
    if (!played) fmt::print(stderr, "tour: there is no chapter {}\n", only);
    return played && sound;
}

}  // namespace cardhall
