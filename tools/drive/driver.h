#pragma once

#include <deque>

#include "app/hall.h"
#include "engine/log.h"
#include "engine/platform/window.h"
#include "standin/in_process.h"

namespace cardhall {

// A step that could not be done: the node is hidden or covered, or a wait ran out.
struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Plays the whole client off screen, by real input. Unless the settings name a server, the stand-in runs in
// the same process on a virtual clock, so a run is repeatable and takes no real time.
//
// A path is names joined by '/', each the nearest visible descendant of that name: "UIMain/ShopBtn".
class Driver {
public:
    static constexpr int kFramesOfADrag = 20;

    // Without a data folder in the settings, the run gets an empty one of its own.
    explicit Driver(Settings settings = {}, uint32_t seed = 1);
    virtual ~Driver();

    // Starts the client again with the same data folder and server.
    void Restart();

    Stage& stage() { return _hall->stage(); }
    bool IsInProcess() const { return _server != nullptr; }
    // These three exist only in process.
    standin::Server& server() { return *_server; }
    standin::InProcess& link() { return *_link; }
    VirtualPlatform& platform() { return dynamic_cast<VirtualPlatform&>(*_platform); }

    // Time.

    void StepFrame(double seconds = Stage::kFrameSeconds);
    void Step(double seconds);
    // Until the node is visible and, if it is a control, enabled.
    void Until(std::string_view path, double seconds = kPatience);
    void UntilGone(std::string_view path, double seconds = kPatience);
    void Until(std::string_view what, const std::function<bool()>& holds, double seconds = kPatience);

    // Looking.

    // Null if it is not visible.
    Node* Find(std::string_view path);
    Node& At(std::string_view path);
    bool Sees(std::string_view path) { return Find(path) != nullptr; }
    bool IsEnabled(std::string_view path);
    // Of the node, or of the first visible text inside it.
    std::string TextOf(std::string_view path);
    // "set/name", or empty.
    std::string SpriteOf(std::string_view path);
    // The node and everything visible inside it, in drawing order.
    std::vector<Node*> VisibleNodes(std::string_view path = {});
    // Whether a press at that spot of the node, in fractions of its rectangle, would reach it.
    bool CanReach(Node& node, Vec2 spot = Vec2(0.5f));
    void Shot(const std::filesystem::path& file);

    // Acting. Each fails if the node is hidden or covered.

    // A second click on one node first waits until it would not count as a double tap.
    void Click(std::string_view path, Vec2 spot = Vec2(0.5f)) { Click(At(path), spot); }
    void Click(Node& node, Vec2 spot = Vec2(0.5f));
    // Waits until the node is enabled and uncovered, and clicks it.
    void ClickWhenReady(std::string_view path, double seconds = kPatience);
    void Drag(std::string_view path, Vec2 by, Vec2 spot = Vec2(0.5f)) { Drag(At(path), by, spot); }
    void Drag(Node& node, Vec2 by, Vec2 spot = Vec2(0.5f));
    void Type(std::string_view path, std::string text);
    // On the canvas, whatever lies there.
    void Tap(Vec2 position);
    // The pointer moves over `frames` frames: few make a fling.
    void Swipe(Vec2 from, Vec2 to, int frames = kFramesOfADrag);

    // The log.

    // The latest entries.
    const std::deque<LogEntry>& RecentLog() const { return _recentLog; }
    bool Logged(std::string_view text) const;
    // The errors and exceptions since this was last asked.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    static constexpr double kPatience = 30;

protected:
    virtual void RunFrame() { stage().Frame(); }

private:
    void Record(const LogEntry& entry);
    Vec2 Aim(Node& node, Vec2 spot);
    [[noreturn]] void Fail(std::string what) const;

    Settings _settings;
    bool _ownsDataDir;
    std::deque<LogEntry> _recentLog;
    std::vector<std::string> _errors;
    Log::Listener _listener{[this](const LogEntry& entry) { Record(entry); }};

    std::unique_ptr<standin::Server> _server;
    std::unique_ptr<Platform> _platform;
    std::unique_ptr<standin::InProcess> _link;
    std::unique_ptr<Hall> _hall;
    // Opened for the first picture.
    std::unique_ptr<Window> _window;
    std::vector<std::pair<Ref<Node>, double>> _recentClicks;
};

}  // namespace cardhall
