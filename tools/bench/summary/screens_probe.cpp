#include <algorithm>
#include <map>
#include <set>

#include "engine/render/painter.h"
#include "tools/bench/summary/gauges.h"
#include "tools/bench/summary/probes.h"
#include "tools/drive/tour/chapters.h"
#include "ui/ui_manager.h"

namespace cardhall::bench {
namespace {

constexpr const char* kTables[] = {UIManager::UITeenPatti, UIManager::UIRummyPanel, UIManager::UIPokerPanel,
                                   UIManager::UIAbPanel, UIManager::UIDwcpPanel};
constexpr int kHindi = 2;

struct TableFigures {
    std::vector<double> frames;
    size_t drawCalls = 0;
    // In the frame of the most draw calls: how many textures they drew from. Fewer textures than calls means
    // that the order of drawing kept switching between them.
    size_t textures = 0;

    double Percentile99() {
        std::ranges::sort(frames);
        return frames[frames.size() * 99 / 100];
    }
};

struct Figures {
    std::map<std::string, TableFigures> tables;
    std::map<std::string, double> openings;
};

// A chapter of the tour that builds the draw list of every frame, and times that.
class TimedTour : public Tour {
public:
    TimedTour(Window& window, Figures& figures)
        : Tour({}, 1, {}, kHindi), _window(window), _figures(figures) {}

    void Picture(std::string_view) override {
        _window.Present(stage());
        _lastFrameEnded = ThreadSeconds();
    }

private:
    void RunFrame() override {
        const double began = ThreadSeconds();
        stage().Frame();
        if (stage().TakeRedraw()) Painter::PaintScene(1, _drawList);
        const double ended = ThreadSeconds();

        NoteTable(ended - began);
        // A panel may have opened in a click's handler, before the frame.
        NoteOpenings(ended - _lastFrameEnded);
        // The renderer frees a texture once a drawing has bound others in its place, so a frame that changes
        // the textures is drawn, as the window draws every frame that changed.
        if (ChangesTextures()) {
            _window.Present(stage());
        } else {
            _window.Upload(_drawList);
        }
        _lastFrameEnded = ThreadSeconds();
    }

    // Whether this frame draws from other textures than the last did. What the last drew from is not held
    // alive for it, but is told apart from a texture made since in its place.
    bool ChangesTextures() {
        const auto batches = _drawList.Batches();
        const auto same = [](const DrawList::Batch& batch, const std::weak_ptr<Texture>& texture) {
            return !batch.texture.owner_before(texture) && !texture.owner_before(batch.texture);
        };
        const bool changes = !std::ranges::equal(batches, _textures, same);
        if (changes) {
            _textures.assign(batches.size(), {});
            std::ranges::transform(batches, _textures.begin(),
                                   [](const DrawList::Batch& batch) { return batch.texture; });
        }
        return changes;
    }

    void NoteTable(double seconds) {
        for (const char* name : kTables) {
            if (!UIManager::Instance().GetPanel(name)) continue;
            TableFigures& table = _figures.tables[name];
            table.frames.push_back(seconds);
            if (_drawList.Batches().size() <= table.drawCalls) continue;
            table.drawCalls = _drawList.Batches().size();
            std::set<const Texture*> textures;
            for (const DrawList::Batch& batch : _drawList.Batches()) textures.insert(batch.texture.get());
            table.textures = textures.size();
        }
    }

    void NoteOpenings(double seconds) {
        const auto before = std::exchange(_panels, stage().Root().Require("Panels").Children());
        for (const Ref<Node>& panel : _panels) {
            if (std::ranges::find(before, panel) != before.end()) continue;
            double& slowest = _figures.openings[panel->Name()];
            slowest = std::max(slowest, seconds);
        }
    }

    Window& _window;
    Figures& _figures;
    DrawList _drawList;
    std::vector<Ref<Node>> _panels;
    std::vector<std::weak_ptr<Texture>> _textures;
    double _lastFrameEnded = ThreadSeconds();
};

}  // namespace

std::vector<double> ProbeScreens() {
    const Settings settings;
    Window window("", {settings.width, settings.height}, Window::Kind::OffScreen);
    Figures figures;
    for (const tour::Chapter& chapter : tour::kChapters) {
        TimedTour tour(window, figures);
        // The window lets go of the last chapter's textures as it shows this one.
        tour.Picture({});
        chapter.play(tour);
    }

    double busiest = 0, drawCalls = 0, slowestOpening = 0;
    for (auto& [name, table] : figures.tables) {
        fmt::print(stderr, "{}: {:.2f} ms a frame, {} draw calls from {} textures\n", name,
                   table.Percentile99() * 1000, table.drawCalls, table.textures);
        busiest = std::max(busiest, table.Percentile99());
        drawCalls = std::max(drawCalls, static_cast<double>(table.drawCalls));
    }
    for (const auto& [name, seconds] : figures.openings) {
        fmt::print(stderr, "{}: opens in {:.1f} ms\n", name, seconds * 1000);
        slowestOpening = std::max(slowestOpening, seconds);
    }
    return {PeakMegabytes(), busiest * 1000, drawCalls, slowestOpening * 1000};
}

}  // namespace cardhall::bench
