/*
 * Drives the life of a component through its callbacks. Refresh compares the present state with
 * what ShouldRun says and makes the calls that are due; SetEnabled and End go through it. Remove
 * ends the component first and only then takes it from its node.
 */
#include "engine/component.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/stage.h"

namespace cardhall {
namespace {

Node& Checked(Node* node) {
    if (!node) throw std::logic_error("a component is made by Node::Add");
    return *node;
}

}  // namespace

Component::Component() : _node(Checked(Node::Attaching::current)) {}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

void Component::Remove() {
    if (_ended) return;
    End();
    MarkDestroyed();
    auto& all = _node._components;
    // Searched for after End, whose callbacks may have changed the list.
    const auto self = std::ranges::find(all, this, &std::unique_ptr<Component>::get);
    // The stage holds the object until the frame ends, so a component that removes itself in a
    // callback still exists when the callback goes on.
    Stage::Current().FreeAtFrameEnd(std::move(*self));
    all.erase(self);
}

// Any callback may change what should happen next, so every step looks at the state again.
void Component::Refresh() {
    if (!_created && ShouldRun()) {
        _created = true;
        Stage::Current().Enlist(*this);
        Log::Guarded("OnCreate", [this] { OnCreate(); });
    }
    if (!_created || _running == ShouldRun()) return;
    // Flipped before the callback, so a Refresh from inside it does not repeat the call.
    _running = !_running;
    if (_running) {
        Log::Guarded("OnEnable", [this] { OnEnable(); });
    } else {
        Log::Guarded("OnDisable", [this] { OnDisable(); });
    }
}

void Component::End() {
    // The flag is set first, so an End from within the callbacks below returns at once.
    if (std::exchange(_ended, true)) return;
    Refresh();
    if (_created) Log::Guarded("OnDestroy", [this] { OnDestroy(); });
}

}  // namespace cardhall
