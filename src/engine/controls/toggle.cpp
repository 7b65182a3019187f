/*
 * Flips a state on each click and keeps the toggles of a group exclusive. Clicks and code both end
 * in Switch, which first switches the rest of the group off, then stores and shows the new state,
 * and announces it last.
 */
#include "engine/controls/toggle.h"

namespace cardhall {
namespace {

constexpr std::string_view kGroup = "toggle-group";

}  // namespace

std::unique_ptr<Node> Toggle::CopyAlone() const {
    return std::unique_ptr<Node>(new Toggle(*this));
}

void Toggle::OnAssembled() {
    Button::OnAssembled();
    ShowState();
}

void Toggle::OnClick() {
    const Node* group = Group();
    // Binds clicks only: code can still switch the last toggle of a group off.
    const bool mustStayOn = _on && group && group->Settings().String(kGroup) != "optional";
    if (!mustStayOn) SetOn(!_on);
    if (IsAlive()) Button::OnClick();
}

Node* Toggle::Group() const {
    Node* node = Parent();
    while (node && !node->Settings().Has(kGroup)) node = node->Parent();
    return node;
}

void Toggle::Switch(bool on, bool announce) {
    if (on == _on) return;
    // This toggle is still off here, so the walk through its group passes over it without effect.
    if (const Node* group = on ? Group() : nullptr) SwitchOthersOff(*group, announce);
    _on = on;
    ShowState();
    if (announce && IsAlive()) Changed.Emit(on);
}

void Toggle::SwitchOthersOff(const Node& within, bool announce) {
    for (const Ref<Node>& child : within.Children()) {
        // A nested group looks after its own toggles.
        if (!child || child->Settings().Has(kGroup)) continue;
        if (Toggle* other = child->Get<Toggle>()) {
            other->Switch(false, announce);
        } else {
            SwitchOthersOff(*child, announce);
        }
    }
}

void Toggle::ShowState() {
    if (Node* on = FindChild("On")) on->SetActive(_on);
    if (Node* off = FindChild("Off")) off->SetActive(!_on);
}

}  // namespace cardhall
