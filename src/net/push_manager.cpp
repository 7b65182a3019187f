/*
 * Carries a family's pushes from NetManager to their handlers: each payload is decoded by its
 * child code and passed to the derived manager's gate. OnFrame and PlayOutQueue drain the queue
 * through the same Excute that the gate may call directly. A push without a binding stops before
 * the gate, and Excute relies on that, as its lookup throws for an unbound child.
 */
#include "net/push_manager.h"

#include "engine/log.h"
#include "net/local_player.h"
#include "net/net_manager.h"

namespace cardhall {

uint32_t PushManager::SelfID() {
    return Me().playerID();
}

void PushManager::OnStart() {
    NetManager::Instance().RegistPush(
        PushType, [this](uint8_t child, ByteSpan payload) { ExcusePush(child, payload); });
    RegistPush();
}

void PushManager::OnDestroy() {
    if (NetManager::Exists()) NetManager::Instance().RemovePush(PushType);
}

void PushManager::AddBinding(uint8_t child, PushBinding binding) {
    if (!_bindings.emplace(child, std::move(binding)).second) Log::Error("repleace child by {}", child);
}

void PushManager::ExcusePush(uint8_t child, ByteSpan payload) {
    const auto binding = _bindings.find(child);
    if (binding != _bindings.end()) ExcutePush({child, binding->second.decode(payload)});
}

void PushManager::SaveMessage(CommonPush push) {
    if (_isCanPush) _queue.push_back(std::move(push));
}

void PushManager::OnFrame() {
    if (!_isCanPush || _queue.empty()) return;
    // Taken off the queue before it runs, so a handler can clear or extend the queue without
    // touching this push.
    const CommonPush push = std::move(_queue.front());
    _queue.pop_front();
    Excute(push);
}

void PushManager::PlayOutQueue() {
    while (_isCanPush && !_queue.empty()) PushManager::OnFrame();
}

void PushManager::Excute(const CommonPush& push) {
    if (push.child == 0) _isCanPush = true;
    _bindings.at(push.child).handler(push.body);

    std::vector<PanelCallback>& callbacks = _callbacks[push.child];
    std::erase_if(callbacks, [](const PanelCallback& callback) { return !callback.owner; });
    // Runs over a copy, since a callback may register another for this child and move the vector;
    // the owner is tested again because an earlier callback may have ended it.
    for (const PanelCallback& callback : std::vector(callbacks)) {
        if (callback.owner) callback.handler(push.body);
    }
}

}  // namespace cardhall
