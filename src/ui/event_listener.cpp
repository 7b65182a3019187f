/*
 * Routes a gesture to the callback bound for its kind. The kinds are split over two lookups, one
 * for callbacks that get the node alone and one for those that get the event too, and a kind
 * missing from one gives null there. Both click helpers at the end write the same onClick slot, so
 * the later binding wins, and silent clicks pass through AcceptClick as well.
 */
#include "ui/event_listener.h"

#include "core/sound_manager.h"
#include "engine/clock.h"
#include "engine/controls/controls.h"

namespace cardhall {

const UIEventListener::Plain* UIEventListener::PlainFor(Gesture kind) const {
    switch (kind) {
        case Gesture::Click: return &onClick;
        case Gesture::Down: return &onDown;
        case Gesture::Up: return &onUp;
        case Gesture::Enter: return &onEnter;
        case Gesture::Exit: return &onExit;
        case Gesture::Drop: return &onDrop;
        case Gesture::MayDrag: return &onInitializePotenitialDrag;
        case Gesture::Wheel: return &onScroll;
        default: return nullptr;
    }
}

const UIEventListener::WithEvent* UIEventListener::WithEventFor(Gesture kind) const {
    switch (kind) {
        case Gesture::BeginDrag: return &onBeginDrag;
        case Gesture::Drag: return &onDrag;
        case Gesture::EndDrag: return &onEndDrag;
        case Gesture::Select: return &onSelect;
        case Gesture::WhileSelected: return &onUpdateSelect;
        case Gesture::Deselect: return &onDeselect;
        case Gesture::Navigate: return &onMove;
        case Gesture::Submit: return &onSubmit;
        case Gesture::Cancel: return &onCancel;
        default: return nullptr;
    }
}

bool UIEventListener::Wants(Gesture kind) const {
    const Plain* plain = PlainFor(kind);
    const WithEvent* withEvent = WithEventFor(kind);
    return (plain && *plain) || (withEvent && *withEvent);
}

void UIEventListener::OnGesture(const GestureEvent& event) {
    // AcceptClick is asked last, and for clicks alone, because a yes starts the next waiting time.
    if (!Wants(event.kind) || (event.kind == Gesture::Click && !AcceptClick())) return;
    // The callback runs as a copy, since it may bind another in its own place.
    if (const Plain* plain = PlainFor(event.kind)) {
        const Plain call = *plain;
        call(node());
    } else {
        // Wants has found a bound callback and the first lookup gave none, so this pointer is not
        // null.
        const WithEvent call = *WithEventFor(event.kind);
        call(node(), event);
    }
}

// A click accepted at 10.0 blocks those before 10.2. A refused one leaves _time as it is, so fast
// tapping does not lengthen the wait.
bool UIEventListener::AcceptClick() {
    const Control* control = node().Get<Control>();
    if ((control && !control->IsInteractable()) || Clock::Real() < _time) return false;
    _time = Clock::Real() + INVIDE_TIME;
    return true;
}

// An empty callback asks for the sound alone; one whose owner has gone is no click at all.
void OnClick(const Ref<Node>& element, Callback<> call) {
    // Taken at binding time, because a callback whose owner has gone tests as empty too.
    const bool soundOnly = !call;
    UIEventListener::Get(element).onClick = [soundOnly, call = std::move(call)](Node&) {
        if (!soundOnly && !call) return;
        SoundManager::Instance().PlayClick();
        call();
    };
}

void OnSilentClick(const Ref<Node>& element, Callback<> call) {
    UIEventListener::Get(element).onClick = [call = std::move(call)](Node&) { call(); };
}

}  // namespace cardhall
