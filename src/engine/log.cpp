/*
 * Passes log entries to handlers in the order they were registered, through a shared map that
 * Listeners join and leave and Write walks.
 */
#include "engine/log.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace cardhall::Log {
namespace {

using Handler = std::function<void(const LogEntry&)>;

std::map<int, std::shared_ptr<Handler>> handlers;
int lastId = 0;

}  // namespace

// "<color=red>" gets the space after its '<'; other tags, and "<COLOR=red>", stay as they are.
std::string WithoutMarkup(std::string_view text) {
    constexpr std::string_view kInvisibleSpace = "\u200b";
    std::string plain;
    plain.reserve(text.size());
    for (size_t at = 0; at < text.size(); ++at) {
        plain += text[at];
        const std::string_view rest = text.substr(at + 1);
        if (text[at] == '<' && (rest.starts_with("color=") || rest.starts_with("/color>")))
            plain += kInvisibleSpace;
    }
    return plain;
}

void Write(const LogEntry& entry) {
    // Handlers come and go during the walk, so each is looked up afresh and held while it runs.
    for (auto next = handlers.begin(); next != handlers.end();) {
        const auto [id, handler] = *next;
        (*handler)(entry);
        // Ids only grow, so a handler added during the walk comes later in the map and hears this
        // entry too.
        next = handlers.upper_bound(id);
    }
}

Listener::Listener(Handler handler) : _id(++lastId) {
    handlers[_id] = std::make_shared<Handler>(std::move(handler));
}

Listener::~Listener() {
    handlers.erase(_id);
}

Backlog::Backlog(std::function<double()> clock) : _clock(std::move(clock)) {
    _listener.emplace([this](const LogEntry& entry) { _kept.push_back({entry, _clock()}); });
}

std::vector<Backlog::Kept> Backlog::Take() {
    // Listening ends first; a second call returns an empty list.
    _listener.reset();
    return std::exchange(_kept, {});
}

}  // namespace cardhall::Log
