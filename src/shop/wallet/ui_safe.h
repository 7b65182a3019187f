#pragma once

#include "engine/engine.h"

namespace cardhall {

// Moves gold into and out of the safe box, by an amount typed on a keypad.
class UISafe : public Component {
private:
    void OnCreate() override;
    void ShowBalances();
    void EnterMode(bool isInput);
    void OnKey(char key);
    void SetValue(std::string digits);
    void Confirm();

    Ref<Toggle> InputToggle = Bind("InputToggle");
    Ref<Toggle> OutputToggle = Bind("OutputToggle");
    Ref<Text> InputToggleLabel = Bind("InputToggleLabel");
    Ref<Text> OutputToggleLabel = Bind("OutputToggleLabel");
    Ref<Text> CurrentLabel = Bind("CurrentLabel");
    Ref<Text> SafeLabel = Bind("SafeLabel");
    Ref<Text> InputLabel = Bind("InputLabel");
    Ref<Text> MostLabel = Bind("MostLabel");
    Ref<Node> InputBtn = Bind("InputBtn");
    Ref<Node> OutputBtn = Bind("OutputBtn");
    // Each key is named after what it types; "X" deletes and "O" clears.
    std::vector<Ref<Node>> Btns = Bind("Btns");

    bool _isInput = true;
    std::string _value;
};

}  // namespace cardhall
