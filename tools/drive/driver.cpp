/*
 * Runs the client a frame at a time and lets a caller find nodes, act on them and wait. A path
 * goes through Find to a node, Aim turns the node and a spot into a canvas position, and Tap or
 * Swipe sends pointer events there with frames in between. Every wait is a loop over StepFrame,
 * which moves time on before it runs the frame. What cannot be done ends in Fail, which throws a
 * DriveError.
 */
#include "tools/drive/driver.h"

#include <stdlib.h>

#include <algorithm>
#include <thread>

#include "engine/assets.h"
#include "engine/clock.h"
#include "engine/controls/controls.h"
#include "engine/platform/image_codec.h"
#include "engine/platform/system_platform.h"

namespace cardhall {
namespace {

constexpr size_t kLogEntriesKept = 2000;
constexpr double kDoubleTapSeconds = 0.25;

std::filesystem::path NewTemporaryFolder() {
    // mkdtemp writes the final name over the six X's, so it needs a buffer of its own that it may
    // change.
    std::string pattern = std::filesystem::temp_directory_path() / "cardhall-XXXXXX";
    if (!mkdtemp(pattern.data())) throw DriveError("cannot make a temporary folder");
    return pattern;
}

bool IsShown(const Node& node) {
    return node.IsActive() && node.GroupAlpha() > 0;
}

// Searches breadth first, so a shallower match wins over a deeper one, and the earlier sibling
// wins at equal depth. A hidden child is skipped with all that is below it. The root itself is
// never a match.
Node* NearestShown(Node& root, std::string_view name) {
    std::vector<Node*> queue{&root};
    for (size_t next = 0; next < queue.size(); ++next) {
        for (int i = 0; i < queue[next]->ChildCount(); ++i) {
            Node* child = queue[next]->Child(i);
            if (!IsShown(*child)) continue;
            if (child->Name() == name) return child;
            queue.push_back(child);
        }
    }
    return nullptr;
}

// A parent goes in before its children, and a hidden node takes its whole subtree with it.
void CollectShown(Node& node, std::vector<Node*>& nodes) {
    if (!IsShown(node)) return;
    nodes.push_back(&node);
    for (int i = 0; i < node.ChildCount(); ++i) CollectShown(*node.Child(i), nodes);
}

}  // namespace

// Whether the folder is ours is settled before a temporary one is filled in. The order of the
// members matters: _settings is initialised before _ownsDataDir reads it, and the log listener is
// in place before the client is made, so messages from its start are recorded.
Driver::Driver(Settings settings, uint32_t seed)
    : _settings(std::move(settings)), _ownsDataDir(_settings.dataDir.empty()) {
    if (_ownsDataDir) _settings.dataDir = NewTemporaryFolder();
    if (_settings.serverGiven) {
        _platform = std::make_unique<SystemPlatform>(_settings.dataDir, /*audible=*/false);
    } else {
        std::filesystem::create_directories(_settings.dataDir);
        _server = std::make_unique<standin::Server>(seed, AssetRoot());
        _platform = std::make_unique<VirtualPlatform>(_settings.dataDir, seed);
        _link = std::make_unique<standin::InProcess>(*_server, platform());
    }
    Restart();
}

Driver::~Driver() {
    // The client goes before its folder does. The error code keeps remove_all from throwing out of
    // the destructor.
    _hall.reset();
    std::error_code ignored;
    if (_ownsDataDir) std::filesystem::remove_all(_settings.dataDir, ignored);
}

// The old client is destroyed before the new one is made, so the two never share the platform and
// data folder. Remembered clicks go too, since they refer to nodes of the old stage.
void Driver::Restart() {
    _window.reset();
    _hall.reset();
    _recentClicks.clear();
    _hall = std::make_unique<Hall>(*_platform, _settings);
}

void Driver::StepFrame(double seconds) {
    if (_server) {
        // The client's clock and the server move by the same amount, and both before the frame.
        platform().Advance(seconds);
        _server->Advance(seconds);
    } else {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
    RunFrame();
}

void Driver::Step(double seconds) {
    // The end is set half a frame early so that rounding can neither add nor drop a frame. For
    // three frames it lies at 2.5: the loop runs at 0, 1 and 2 and stops at 3. Zero seconds run no
    // frame.
    for (const double end = _platform->Now() + seconds - Stage::kFrameSeconds / 2; _platform->Now() < end;) {
        StepFrame();
    }
}

void Driver::Until(std::string_view what, const std::function<bool()>& holds, double seconds) {
    // The condition is tested before the clock, so a wait that is already met runs no frame, and
    // one met by the last frame still succeeds.
    for (const double end = _platform->Now() + seconds; !holds(); StepFrame()) {
        if (_platform->Now() >= end) Fail(fmt::format("waited {} s for {}", seconds, what));
    }
}

void Driver::Until(std::string_view path, double seconds) {
    Until(
        path, [&] { return IsEnabled(path); }, seconds);
}

void Driver::UntilGone(std::string_view path, double seconds) {
    Until(
        fmt::format("{} to go", path), [&] { return !Sees(path); }, seconds);
}

Node* Driver::Find(std::string_view path) {
    Node* node = &stage().Root();
    while (node && !path.empty()) {
        // For "UIMain/ShopBtn" the slash is at 6: "UIMain" is looked up and 7 characters are
        // removed. "ShopBtn" has no slash, so its full length is used and the path becomes empty.
        // An empty path gives the root.
        const size_t slash = std::min(path.find('/'), path.size());
        node = NearestShown(*node, path.substr(0, slash));
        path.remove_prefix(std::min(slash + 1, path.size()));
    }
    return node;
}

Node& Driver::At(std::string_view path) {
    Node* node = Find(path);
    if (!node) Fail(fmt::format("{} is not visible", path));
    return *node;
}

bool Driver::IsEnabled(std::string_view path) {
    const Node* node = Find(path);
    const Control* control = node ? node->Get<Control>() : nullptr;
    // A visible node without a control counts as enabled.
    return node && (!control || control->IsInteractable());
}

std::string Driver::TextOf(std::string_view path) {
    for (const Node* node : VisibleNodes(path)) {
        if (const Text* text = node->Get<Text>()) return text->GetText();
    }
    Fail(fmt::format("{} shows no text", path));
}

std::string Driver::SpriteOf(std::string_view path) {
    const Image* image = At(path).Get<Image>();
    return image && image->GetSprite() ? image->GetSprite()->Path() : "";
}

std::vector<Node*> Driver::VisibleNodes(std::string_view path) {
    stage().Arrange();
    std::vector<Node*> nodes;
    CollectShown(At(path), nodes);
    return nodes;
}

// A label counts as reached through the control that it lies in.
bool Driver::CanReach(Node& node, Vec2 spot) {
    // The layout has to be current before positions are worked out from it.
    stage().Arrange();
    const Vec2 position = node.WorldPlacement().Apply(node.LocalBox().At(spot));
    const Node* hit = stage().input().HitTest(position);
    if (!node.IsActiveInScene() || !hit || !stage().Root().LocalBox().Contains(position)) return false;
    // A spot that a clipping ancestor cuts off, as in a scrolled list, cannot be pressed even
    // though it lies in the node's own box.
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        if (above->Clips() && !above->WorldBox().Contains(position)) return false;
    }
    // The hit may be the node or something inside it. A node with a control of its own gets no
    // credit for a hit on an enclosing one.
    return hit->IsWithin(node) || (node.IsWithin(*hit) && !node.Get<Control>());
}

Vec2 Driver::Aim(Node& node, Vec2 spot) {
    // Comes before the position is computed, because CanReach brings the layout up to date.
    const bool reachable = CanReach(node, spot);
    const Vec2 position = node.WorldPlacement().Apply(node.LocalBox().At(spot));
    if (reachable) return position;
    const Node* hit = stage().input().HitTest(position);
    Fail(hit ? fmt::format("{} is covered by {}", node.Path(), hit->Path())
             : fmt::format("{} takes no input there", node.Path()));
}

void Driver::Click(Node& node, Vec2 spot) {
    // The frames run while waiting may destroy the node, so the Ref is checked before the plain
    // reference is used again.
    const Ref<Node> target = node;
    const auto clickedLately = [&] {
        std::erase_if(_recentClicks, [](const auto& click) { return Clock::Real() > click.second; });
        return std::ranges::any_of(_recentClicks, [&](const auto& click) { return click.first == target; });
    };
    while (clickedLately()) StepFrame();
    if (!target) Fail("the node went before it could be clicked again");
    // Stores the time at which the click stops counting: one made at 10.0 holds back the next on
    // that node until the clock is past 10.25.
    _recentClicks.emplace_back(target, Clock::Real() + kDoubleTapSeconds);
    Tap(Aim(node, spot));
}

void Driver::ClickWhenReady(std::string_view path, double seconds) {
    Until(
        fmt::format("{} to take a click", path), [&] { return IsEnabled(path) && CanReach(At(path)); },
        seconds);
    Click(path);
}

void Driver::Drag(Node& node, Vec2 by, Vec2 spot) {
    // Only the start has to be reachable; the drag may end anywhere.
    const Vec2 from = Aim(node, spot);
    Swipe(from, from + by);
}

void Driver::Type(std::string_view path, std::string text) {
    Click(path);
    // The click is what gives the field the focus, so this can be asked only after it.
    if (!stage().input().ExpectsTyping()) Fail(fmt::format("{} takes no typing", path));
    stage().input().Type(std::move(text));
    StepFrame();
}

void Driver::Tap(Vec2 position) {
    stage().input().PointerDown(position);
    stage().input().PointerUp(position);
    StepFrame();
}

// The press and the release get a frame each, so 20 moves take 22 frames. The fifth of 20 is a
// quarter of the way, and the last is exactly at the end point.
void Driver::Swipe(Vec2 from, Vec2 to, int frames) {
    stage().input().PointerDown(from);
    StepFrame();
    for (int frame = 1; frame <= frames; ++frame) {
        stage().input().PointerMove(Mix(from, to, float(frame) / frames));
        StepFrame();
    }
    stage().input().PointerUp(to);
    StepFrame();
}

void Driver::Shot(const std::filesystem::path& file) {
    // The window is kept for later pictures until Restart drops it.
    if (!_window) {
        _window = std::make_unique<Window>("", glm::ivec2(_settings.width, _settings.height),
                                           Window::Kind::OffScreen);
    }
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    SavePng(_window->Capture(stage()), file);
}

void Driver::Record(const LogEntry& entry) {
    // An asset that the code asks for and the build did not make is a fault of ours, however quietly it is
    // borne.
    const bool isMissingAsset =
        entry.message.starts_with("missing sound ") || entry.message.starts_with("missing text ");
    // Missing assets join the errors whatever their severity, so TakeErrors and Fail report them
    // as well.
    if (entry.severity >= Severity::Error || isMissingAsset)
        _errors.push_back(fmt::format("{} {}", entry.message, entry.trace));
    _recentLog.push_back(entry);
    if (_recentLog.size() > kLogEntriesKept) _recentLog.pop_front();
}

bool Driver::Logged(std::string_view text) const {
    return std::ranges::any_of(_recentLog,
                               [&](const LogEntry& entry) { return entry.message.find(text) != text.npos; });
}

// A logged error is most often the reason.
void Driver::Fail(std::string what) const {
    // Names the earliest error since TakeErrors last emptied the list.
    throw DriveError(_errors.empty() ? what : fmt::format("{} (after the error: {})", what, _errors.front()));
}

}  // namespace cardhall
