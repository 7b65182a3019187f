#include "engine/log.h"

#include <map>
#include <memory>

namespace cardhall::Log {
namespace {

using Handler = std::function<void(const LogEntry&)>;

std::map<int, std::shared_ptr<Handler>> handlers;
int lastId = 0;

}  // namespace

void Write(const LogEntry& entry) {
    // Handlers come and go during the walk, so each is looked up afresh and held while it runs.
    for (auto next = handlers.begin(); next != handlers.end();) {
        const auto [id, handler] = *next;
        (*handler)(entry);
        next = handlers.upper_bound(id);
    }
}

Listener::Listener(Handler handler) : _id(++lastId) {
    handlers[_id] = std::make_shared<Handler>(std::move(handler));
}

Listener::~Listener() {
    handlers.erase(_id);
}

}  // namespace cardhall::Log
