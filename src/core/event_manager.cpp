/*
 * Keeps the subscribers of each event in a registry obtained through PerRun and calls them in the
 * order in which they subscribed. Add, Remove, Deliver and Count all reach a list through
 * LiveSubscribers, which first drops the entries whose owner is gone, so owners need not
 * unsubscribe before they go.
 */
#include "core/event_manager.h"

#include <map>
#include <vector>

#include "engine/log.h"
#include "engine/services.h"

namespace cardhall {
namespace {

using Subscribers = std::vector<std::shared_ptr<EventManager::Subscriber>>;

struct Registry {
    std::map<SCEvent, Subscribers> m_subscribers;
};

Subscribers& LiveSubscribers(SCEvent name) {
    // An event not seen before gets an empty list here.
    Subscribers& subscribers = PerRun<Registry>().m_subscribers[name];
    std::erase_if(subscribers, [](const auto& entry) { return !entry->owner; });
    return subscribers;
}

}  // namespace

void detail::ThrowWrongEventArg(size_t index, const std::type_info& wanted) {
    throw std::logic_error(fmt::format("argument {} is no {}", index, wanted.name()));
}

void EventManager::Subscriber::UnSubscribe() {
    // Compares addresses, so another subscription with the same owner and method stays.
    std::erase_if(LiveSubscribers(name), [this](const auto& entry) { return entry.get() == this; });
}

std::shared_ptr<EventManager::Subscriber> EventManager::Add(Subscriber subscriber) {
    Subscribers& subscribers = LiveSubscribers(subscriber.name);
    for (const auto& entry : subscribers) {
        // Only named methods can be duplicates; entries with an empty name are added every time.
        // For a duplicate the existing subscription is returned and the new handler is dropped.
        if (entry->method.empty() || entry->method != subscriber.method || entry->owner != subscriber.owner)
            continue;
        Log::Warning("重复注册事件: {}", EventName(subscriber.name));
        return entry;
    }
    return subscribers.emplace_back(std::make_shared<Subscriber>(std::move(subscriber)));
}

void EventManager::Remove(SCEvent name, const Owner& owner, const std::string& method) {
    std::erase_if(LiveSubscribers(name),
                  [&](const auto& entry) { return entry->owner == owner && entry->method == method; });
}

void EventManager::Deliver(SCEvent name, EventArgs args) {
    // A snapshot: handlers may subscribe and unsubscribe.
    const Subscribers subscribers = LiveSubscribers(name);
    if (subscribers.empty()) return;
    Log::Info("<color=#FF1493>{0} {1}</color>", "Notify:    ", EventName(name));

    for (const auto& entry : subscribers) {
        // An earlier handler may have ended this owner since the snapshot was taken. A subscriber
        // merely removed in the meantime is still in the snapshot and is called this once.
        if (!entry->owner || !entry->handler) continue;
        // Each handler has its own try block, so a failure, such as an argument of the wrong type,
        // does not keep the event from the rest.
        try {
            entry->handler(args);
        } catch (const std::exception& failure) {
            Log::Error("<color=red>事件错误: {}</color>{}", EventName(name), failure.what());
        }
    }
}

size_t EventManager::Count() {
    size_t count = 0;
    // LiveSubscribers shortens the lists but adds no key here, as each name already exists, so the
    // loop over the map stays valid.
    for (const auto& [name, subscribers] : PerRun<Registry>().m_subscribers)
        count += LiveSubscribers(name).size();
    return count;
}

}  // namespace cardhall
