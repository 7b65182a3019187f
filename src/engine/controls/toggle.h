#pragma once

#include "engine/controls/control.h"

namespace cardhall {

// A button that is on or off, and shows its child "On" or "Off" accordingly. Of the toggles under a node that
// its layout marks as a group one is on at a time: the old one goes off before the new one goes on.
class Toggle : public Button {
public:
    explicit Toggle(const Attributes& attributes) : Button(attributes), _on(attributes.Flag("on")) {}

    // Only when the state really changes.
    Signal<bool> Changed;

    bool IsOn() const { return _on; }
    void SetOn(bool on) { Switch(on, true); }
    // Announces nothing, for this toggle or the rest of its group.
    void SetOnQuietly(bool on) { Switch(on, false); }

protected:
    Toggle(const Toggle&) = default;

    std::unique_ptr<Node> CopyAlone() const override;
    void OnAssembled() override;
    void OnClick() override;

private:
    Node* Group() const;
    void Switch(bool on, bool announce);
    void SwitchOthersOff(const Node& within, bool announce);
    void ShowState();

    bool _on;
};

}  // namespace cardhall
