#pragma once

#include "engine/component.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/preferences.h"
#include "engine/task.h"

namespace cardhall {

// One run of the scene: its nodes, clocks, jobs and input. There is one stage at a time, and everything that
// the run has made ends with it.
class Stage {
public:
    static constexpr float kCanvasHeight = 720;
    static constexpr float kMinCanvasWidth = 1280;
    static constexpr double kFrameSeconds = 1.0 / 60;
    static constexpr double kTickSeconds = 1.0 / 50;

    explicit Stage(Platform& platform);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    static Stage& Current();

    Platform& platform() { return _platform; }
    // What has been logged since the stage began, times by the platform's wall clock, for whoever writes the
    // run's log; after that, nothing is kept. Whatever nobody has taken by the end of the first frame is let
    // go.
    std::vector<Log::Backlog::Kept> TakeEarlyLog() { return _earlyLog.Take(); }
    Preferences& preferences() { return _preferences; }
    Scheduler& scheduler() { return _scheduler; }
    InputRouter& input() { return _input; }

    // The canvas: its pivot is the bottom left corner.
    Node& Root() { return _root; }
    // Widens the canvas to the shape of a window.
    void FitCanvasTo(Vec2 windowSize);

    // Brings everything up to the platform's clock: starts, ticks, frame callbacks, jobs, then layout.
    void Frame();
    uint64_t FrameNumber() const { return _frameNumber; }
    // Settles the rows, columns and grids that have changed.
    void Arrange();

    // The application goes to the background or comes back.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }

    // Asks whoever runs the frames to stop.
    void Quit() { _quitting = true; }
    bool IsQuitting() const { return _quitting; }

    void Redraw() { _needsRedraw = true; }
    // Whether the picture has changed since this was last asked.
    bool TakeRedraw() { return std::exchange(_needsRedraw, false); }
    // Lets go of the large pictures that the next drawing does not use.
    void UnloadUnusedAssets();

    // The clocks, as clock.h shows them.
    struct Times {
        double real = 0, game = 0;
        float delta = 0, scale = 1;
    };
    Times times;

private:
    friend class Component;
    friend class Node;
    friend struct PerRunKeeper;

    void Enlist(Component& component) { _components.push_back(&component); }
    void ArrangeLater(Node& node) { _toArrange.emplace_back(node); }
    void DestroyAtFrameEnd(Node& node) { _toDestroy.emplace_back(node); }
    void FreeAtFrameEnd(std::unique_ptr<Tracked> object) { _toFree.push_back(std::move(object)); }

    void AdvanceClocks();
    void RunComponents(std::string_view name, void (Component::*callback)());
    void EndFrame();

    Platform& _platform;
    Log::Backlog _earlyLog;
    Preferences _preferences;
    Scheduler _scheduler;
    Node _root;
    InputRouter _input{_root};

    // In order of creation. Ended ones leave the list before their memory goes.
    std::vector<Component*> _components;
    std::vector<Ref<Node>> _toArrange, _toDestroy;
    std::vector<std::unique_ptr<Tracked>> _toFree;
    std::vector<std::shared_ptr<void>> _perRun;

    double _startedAt;
    double _nextTick = kTickSeconds;
    uint64_t _frameNumber = 0;
    bool _paused = false, _quitting = false, _needsRedraw = true;
};

}  // namespace cardhall
