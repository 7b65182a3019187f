#include <algorithm>
#include <chrono>
#include <thread>

#include "tools/bench/meter/raster_meter.h"
#include "tools/bench/summary/gauges.h"
#include "tools/bench/summary/probes.h"
#include "tools/drive/tour/chapters.h"

namespace cardhall::bench {
namespace {

constexpr int kHindi = 2;
// Frames drawn before measuring, for the textures of the place to be uploaded.
constexpr int kWarmFrames = 3;
constexpr int kRasterFrames = 40;
constexpr double kBusySeconds = 5;

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// Reached by playing a chapter of the tour up to one of its pictures.
struct Place {
    std::string_view chapter, picture;
};

// The popup notice lies over the lobby as a player first sees it; each table at its busiest, as the cards are
// dealt and the chips fly. Andar Bahar and the wheel are busier still as they take bets, with their areas
// alight and the chips of the others flying in.
constexpr Place kPlaces[] = {
    {"lobby", "UIPopupNotice"},
    {"lobby", "UIMain"},
    {"teen-patti", "UITeenPattiPanel-boot"},
    {"rummy", "UIRummyPanel-deal"},
    {"poker", "UIPokerPanel-deal"},
    {"andar-bahar", "UIAbPanel"},
    {"andar-bahar", "UIAbPanel-deal"},
    {"wheel", "UIDwcpPanel"},
    {"wheel", "UIDwcpPanel-spin"},
};

// Stops a chapter once its last place is measured.
struct Measured {};

// Plays a chapter, and measures at its places on the real renderer instead of taking their pictures.
class PlaceTour : public Tour {
public:
    // The figures of place i go to figures[i].
    PlaceTour(Window& window, PlaceMeasure measure, std::vector<std::vector<double>>& figures)
        : Tour({}, 1, {}, kHindi), _window(window), _measure(measure), _figures(figures) {}

    void Measure(size_t place) { _places.push_back(place); }

    void Picture(std::string_view name) override {
        const auto found =
            std::ranges::find_if(_places, [&](size_t place) { return kPlaces[place].picture == name; });
        if (found == _places.end()) return;
        _figures[*found] = _measure == PlaceMeasure::Raster ? MeasureRaster() : MeasureBusy();
        _places.erase(found);
        if (_places.empty()) throw Measured{};
    }

private:
    // Frames in quick succession, each drawn if it changed: the median share of the canvas that a frame's
    // triangles cover, and the median time from painting to the end of the present.
    std::vector<double> MeasureRaster() {
        for (int i = 0; i < kWarmFrames; ++i) DrawFrame();
        std::vector<double> screens, milliseconds;
        for (int i = 0; i < kRasterFrames; ++i) {
            TakeRasterCount();
            const double began = MachineSeconds();
            if (!DrawFrame()) continue;
            milliseconds.push_back(1000 * (MachineSeconds() - began));
            screens.push_back(TakeRasterCount().pixels / (double(_canvas.width) * _canvas.height));
        }
        return {Median(screens), Median(milliseconds)};
    }

    // The frames in real time, as the window shows them: the process's processor time, in percent of a core.
    std::vector<double> MeasureBusy() {
        for (int i = 0; i < kWarmFrames; ++i) DrawFrame();
        const double used = ProcessSeconds(), began = MachineSeconds();
        for (double due = began; MachineSeconds() - began < kBusySeconds;) {
            StepFrame();
            if (stage().TakeRedraw()) _window.Present(stage());
            due += Stage::kFrameSeconds;
            std::this_thread::sleep_for(std::chrono::duration<double>(std::max(due - MachineSeconds(), 0.)));
        }
        return {100 * (ProcessSeconds() - used) / (MachineSeconds() - began)};
    }

    bool DrawFrame() {
        StepFrame();
        if (!stage().TakeRedraw()) return false;
        _window.Present(stage());
        return true;
    }

    Window& _window;
    const Settings _canvas;
    PlaceMeasure _measure;
    std::vector<std::vector<double>>& _figures;
    std::vector<size_t> _places;
};

}  // namespace

std::vector<std::string_view> PlaceNames() {
    std::vector<std::string_view> names;
    for (const Place& place : kPlaces) names.push_back(place.picture);
    return names;
}

std::vector<double> ProbePlaces(PlaceMeasure measure) {
    const Settings settings;
    Window window("", {settings.width, settings.height}, Window::Kind::OffScreen);
    std::vector<std::vector<double>> figures(std::size(kPlaces));
    for (const tour::Chapter& chapter : tour::kChapters) {
        PlaceTour tour(window, measure, figures);
        bool hasPlaces = false;
        for (size_t place = 0; place < std::size(kPlaces); ++place) {
            if (kPlaces[place].chapter != chapter.name) continue;
            tour.Measure(place);
            hasPlaces = true;
        }
        if (!hasPlaces) continue;
        try {
            chapter.play(tour);
        } catch (const Measured&) {
        }
    }
    std::vector<double> all;
    for (size_t place = 0; place < figures.size(); ++place) {
        if (figures[place].empty())
            throw std::runtime_error(fmt::format("{} was not reached", kPlaces[place].picture));
        all.insert(all.end(), figures[place].begin(), figures[place].end());
    }
    return all;
}

}  // namespace cardhall::bench
