#pragma once

#include <optional>

#include "engine/ref.h"
#include "net/body_of.h"
#include "protocol/frame.h"
#include "ui/spinner_hold.h"

namespace cardhall {

// What becomes of a request's reply. The callback takes the reply's message type, or nothing, and runs
// only if its owner still lives. A payload that is too short is delivered as far as it could be read.
class Reply {
public:
    Reply() = default;

    template <class Callback>
    Reply(Owner owner, Callback callback) : _owner(std::move(owner)) {
        _callback = [callback]([[maybe_unused]] ByteSpan payload) mutable {
            if constexpr (std::is_same_v<BodyOf<Callback>, NoBody>) {
                callback();
            } else {
                BodyOf<Callback> body;
                Decode(payload, body);
                callback(body);
            }
        };
    }

    template <class Object, class Class, class... Body>
    Reply(Object* owner, void (Class::*method)(Body...)) : Reply(owner, Bound(owner, method)) {}

    void HoldSpinner() { _spinner.emplace(); }

    void Execute(ByteSpan payload) {
        _spinner.reset();
        if (_owner) _callback(payload);
    }

private:
    Owner _owner;
    std::function<void(ByteSpan)> _callback;
    std::optional<SpinnerHold> _spinner;
};

// A Reply that the player waits for: the spinner stays until the request is answered, dropped or replaced,
// whether or not the owner still lives. Without arguments it does nothing else.
template <class... Args>
Reply Awaited(Args... ownerAndCallback) {
    Reply reply(ownerAndCallback...);
    reply.HoldSpinner();
    return reply;
}

// A request, from the send operation to the wire and back to its callback.
struct Packet {
    FrameCodes codes;
    Bytes body;
    Reply reply;
};

}  // namespace cardhall
