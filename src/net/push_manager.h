#pragma once

#include <any>
#include <deque>
#include <map>
#include <vector>

#include "engine/component.h"
#include "net/body_of.h"
#include "protocol/common.h"

namespace cardhall {

// A decoded push on its way to the handlers.
struct CommonPush {
    uint8_t child = 0;
    std::any body;

    template <class Child>
    bool Is(Child wanted) const {
        return child == ToByte(wanted);
    }
};

// The base of every manager that receives the pushes of one family. It binds a handler to each child code
// that it understands, and decides for every push whether to run it at once, queue it or drop it. The queue
// plays out one push a frame, so that each game event gets a frame of its own.
class PushManager : public Component {
public:
    // Adds a screen's callback, which runs after the manager's own handler for as long as its owner lives.
    // It takes the same message as that handler, or nothing.
    template <class Child, class Callback>
    void RegistPanelPush(Child child, Owner owner, Callback callback) {
        _callbacks[ToByte(child)].push_back({std::move(owner), Unwrapping(callback)});
    }

    template <class Child, class Screen, class Class, class... Body>
    void RegistPanelPush(Child child, Screen* screen, void (Class::*method)(Body...)) {
        RegistPanelPush(child, screen, Bound(screen, method));
    }

    static uint32_t SelfID();
    static bool IsSelf(uint32_t playerId) { return playerId == SelfID(); }

protected:
    explicit PushManager(cs_com_parent_protocol_type pushType) : PushType(pushType) {}

    // Binds the children, with `Regist`.
    virtual void RegistPush() = 0;
    // The gate: it calls `Excute`, `SaveMessage` or nothing.
    virtual void ExcutePush(CommonPush push) = 0;

    // The handler's parameter names the message to decode: Regist(cs_pt_push_type::mail_add, &Me::onMailAdd).
    template <class Child, class Handler>
    void Regist(Child child, Handler handler) {
        AddBinding(ToByte(child), {&DecodeAs<BodyOf<Handler>>, Unwrapping(handler)});
    }

    template <class Child, class Manager, class... Body>
    void Regist(Child child, void (Manager::*handler)(Body...)) {
        Regist(child, Bound(static_cast<Manager*>(this), handler));
    }

    // For a push that only screens listen to.
    template <class Body = NoBody, class Child>
    void Regist(Child child) {
        Regist(child, [](const Body&) {});
    }

    // Child 0 also opens the queue.
    void Excute(const CommonPush& push);
    // Drops the push while the queue is closed.
    void SaveMessage(CommonPush push);
    void ClearQueue() { _queue.clear(); }
    // Runs all that is queued now, in order.
    void PlayOutQueue();

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    const cs_com_parent_protocol_type PushType;
    // Whether the queue is open. A manager closes it when its room ends, until the next room's snapshot.
    bool _isCanPush = false;

private:
    using Handler = std::function<void(const std::any&)>;

    struct PushBinding {
        std::any (*decode)(ByteSpan);
        Handler handler;
    };

    struct PanelCallback {
        Owner owner;
        Handler handler;
    };

    template <class Body>
    static std::any DecodeAs([[maybe_unused]] ByteSpan payload) {
        Body body;
        if constexpr (!std::is_same_v<Body, NoBody>) Decode(payload, body);
        return body;
    }

    template <class Callback>
    static Handler Unwrapping(Callback callback) {
        return [callback]([[maybe_unused]] const std::any& body) mutable {
            if constexpr (std::is_invocable_v<Callback>) {
                callback();
            } else {
                callback(std::any_cast<const BodyOf<Callback>&>(body));
            }
        };
    }

    void AddBinding(uint8_t child, PushBinding binding);
    void ExcusePush(uint8_t child, ByteSpan payload);

    std::map<uint8_t, PushBinding> _bindings;
    std::map<uint8_t, std::vector<PanelCallback>> _callbacks;
    std::deque<CommonPush> _queue;
};

}  // namespace cardhall
