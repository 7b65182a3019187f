/*
 * Drives one run, a frame for each call of Frame. The clocks move first, so that input, ticks,
 * frame callbacks and jobs all see the same time, and OnFrameEnd comes after the jobs have moved
 * things. EndFrame then destroys the queued nodes, settles the layout, drops ended jobs and frees
 * what was given up, in that order, because each step can leave work for the next. The Clock
 * functions read the current stage and throw when there is none.
 */
#include "engine/stage.h"

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/render/atlas.h"
#include "engine/services.h"

namespace cardhall {
namespace {

Stage* current = nullptr;

// After a long stall the ticks that were missed are dropped rather than all run at once.
constexpr int kMostTicksInAFrame = 16;

}  // namespace

struct PerRunKeeper {
    static void Keep(std::shared_ptr<void> object) { Stage::Current()._perRun.push_back(std::move(object)); }
};

void detail::KeepUntilStageEnds(std::shared_ptr<void> object) {
    PerRunKeeper::Keep(std::move(object));
}

Stage::Stage(Platform& platform)
    : _platform(platform),
      _earlyLog([&platform] { return platform.WallClock(); }),
      _preferences(platform.DataDir() / "preferences.json"),
      _startedAt(platform.Now()) {
    if (current) throw std::logic_error("there is a stage already");
    current = this;
    _root._isRoot = true;
    _root.RefreshActivation();
    _root.SetPivot({0, 0});
    _root.SetSize({kMinCanvasWidth, kCanvasHeight});
}

Stage::~Stage() {
    // The last to come goes first, so screens end while the services that they use still live.
    while (_root.ChildCount() > 0) _root.Child(_root.ChildCount() - 1)->Destroy();
    _root.Destroy();
    EndFrame();
    _root._components.clear();
    // The jobs die in a temporary once the scheduler is already empty, so a job that begins
    // another as it goes adds to a whole list.
    std::exchange(_scheduler, {});
    while (!_perRun.empty()) {
        const auto last = std::move(_perRun.back());
        _perRun.pop_back();
    }
    current = nullptr;
}

Stage& Stage::Current() {
    if (!current) throw std::logic_error("there is no stage");
    return *current;
}

void Stage::FitCanvasTo(Vec2 windowSize) {
    if (windowSize.y <= 0) return;
    // A 2400 by 1080 window gives 720 * 2400 / 1080 = 1600 units; a 1024 by 768 one gives 960,
    // which is raised to 1280.
    _root.SetWidth(std::max(kMinCanvasWidth, kCanvasHeight * windowSize.x / windowSize.y));
    Redraw();
}

void Stage::Frame() {
    ++_frameNumber;
    AdvanceClocks();
    _platform.Poll();
    _input.Frame();

    // If the next tick is due at 1.02 and the clock leaps to 5, ticks resume from 5 - 16 * 0.02 =
    // 4.68. The ticks of one frame all see the same game time and delta.
    _nextTick = std::max(_nextTick, times.game - kMostTicksInAFrame * kTickSeconds);
    for (; _nextTick <= times.game; _nextTick += kTickSeconds) RunComponents("OnTick", &Component::OnTick);
    RunComponents("OnFrame", &Component::OnFrame);
    _scheduler.Advance();
    RunComponents("OnFrameEnd", &Component::OnFrameEnd);
    EndFrame();
    if (_frameNumber == 1) _earlyLog.Take();
}

void Stage::AdvanceClocks() {
    const double real = _platform.Now() - _startedAt;
    const double passed = (real - std::exchange(times.real, real)) * times.scale;
    times.game += passed;
    times.delta = static_cast<float>(passed);
}

// A component created during the walk is reached by it, so it starts before it is first drawn.
void Stage::RunComponents(std::string_view name, void (Component::*callback)()) {
    // By index, with the size read anew, because a callback may add to the list and move its
    // storage.
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        if (component._running && !std::exchange(component._started, true)) {
            Log::Guarded("OnStart", [&] { component.OnStart(); });
        }
        // Asked again, since OnStart may have stopped the component.
        if (component._running) Log::Guarded(name, [&] { (component.*callback)(); });
    }
}

void Stage::Arrange() {
    while (!_toArrange.empty()) {
        for (const Ref<Node>& node : std::exchange(_toArrange, {})) {
            if (node && node->_awaitsArranging) node->ArrangeNow();
        }
    }
}

void Stage::EndFrame() {
    for (const Ref<Node>& node : std::exchange(_toDestroy, {})) {
        if (node) node->Destroy();
    }
    Arrange();
    _scheduler.DropEnded();
    // Freeing one batch may queue another. Ended components leave the list before each batch goes,
    // or it would hold dangling pointers.
    while (!_toFree.empty()) {
        std::erase_if(_components, [](const Component* component) { return component->_ended; });
        std::exchange(_toFree, {});
    }
}

void Stage::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused) return;
    if (paused) _input.Release();
    for (size_t i = 0, count = _components.size(); i < count; ++i) {
        Component& component = *_components[i];
        if (component._running) Log::Guarded("OnPause", [&] { component.OnPause(paused); });
    }
    Redraw();
}

void Stage::UnloadUnusedAssets() {
    PerRun<Atlas>().DropUnusedSoon();
}

double Clock::Real() {
    return Stage::Current().times.real;
}

double Clock::Game() {
    return Stage::Current().times.game;
}

float Clock::Delta() {
    return Stage::Current().times.delta;
}

double Clock::Wall() {
    return Stage::Current().platform().WallClock();
}

float Clock::TimeScale() {
    return Stage::Current().times.scale;
}

void Clock::SetTimeScale(float scale) {
    Stage::Current().times.scale = scale;
}

}  // namespace cardhall
