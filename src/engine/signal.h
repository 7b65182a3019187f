#pragma once

#include <functional>
#include <vector>

#include "engine/log.h"
#include "engine/ref.h"

namespace cardhall {

// What a control announces. Each owner has one handler: connecting again replaces it, and it ends with
// its owner.
template <class... Args>
class Signal {
public:
    Signal() = default;
    // A copied control starts with no listeners.
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) = delete;

    void Connect(Owner owner, std::function<void(Args...)> handler) {
        Disconnect(owner);
        _slots.push_back({std::move(owner), std::move(handler)});
    }

    void Disconnect(const Owner& owner) {
        std::erase_if(_slots, [&](const Slot& slot) { return !slot.owner || slot.owner == owner; });
    }

    void Emit(Args... args) const {
        for (const Slot& slot : std::vector(_slots)) {
            if (slot.owner) Log::Guarded("a control's handler", [&] { slot.handler(args...); });
        }
    }

private:
    struct Slot {
        Owner owner;
        std::function<void(Args...)> handler;
    };

    std::vector<Slot> _slots;
};

}  // namespace cardhall
