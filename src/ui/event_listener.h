#pragma once

#include "core/callback.h"
#include "engine/component.h"

namespace cardhall {

// Turns the gestures on a node into plain callbacks, and guards its clicks against double taps.
// A gesture with no callback goes on to the node's ancestors, so a row still drags its list.
class UIEventListener : public Component {
public:
    using Plain = std::function<void(Node&)>;
    using WithEvent = std::function<void(Node&, const GestureEvent&)>;

    static constexpr double INVIDE_TIME = 0.2;

    // The node's listener, added if it has none.
    static UIEventListener& Get(const Ref<Node>& element) { return element->GetOrAdd<UIEventListener>(); }

    Plain onClick, onDown, onUp, onEnter, onExit, onDrop, onInitializePotenitialDrag, onScroll;
    WithEvent onBeginDrag, onDrag, onEndDrag;
    WithEvent onSelect, onUpdateSelect, onDeselect, onMove, onSubmit, onCancel;

    bool Wants(Gesture kind) const override;
    void OnGesture(const GestureEvent& event) override;

private:
    const Plain* PlainFor(Gesture kind) const;
    const WithEvent* WithEventFor(Gesture kind) const;
    bool AcceptClick();

    // The real time before which clicks are ignored.
    double _time = 0;
};

// Binds a node's or control's click, replacing the one before. The silent form leaves out the click sound;
// with an empty callback, the sound is all that a click does.
void OnClick(const Ref<Node>& element, Callback<> call);
void OnSilentClick(const Ref<Node>& element, Callback<> call);

// OnClick(OkBtn, this, &UISafe::Confirm), or with a lambda in place of the method.
template <class T, class Call>
void OnClick(const Ref<Node>& element, T* owner, Call call) {
    OnClick(element, Callback<>(owner, std::move(call)));
}

template <class T, class Call>
void OnSilentClick(const Ref<Node>& element, T* owner, Call call) {
    OnSilentClick(element, Callback<>(owner, std::move(call)));
}

}  // namespace cardhall
