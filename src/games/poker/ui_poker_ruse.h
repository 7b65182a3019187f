#pragma once

#include "engine/engine.h"

namespace cardhall {

// The raise dialog: a slider and presets for the amount, and a countdown that sends the chosen amount by
// itself when the turn runs out.
class UIPokerRuse : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void BuildPresets();
    void Choose(float fraction);
    void StartCountdown(float seconds);
    void Tick();
    void SendToServer();

    Ref<Text> timeLabel = Bind("timeLabel"), betNumText = Bind("betNumText"), maxText = Bind("maxText");
    Ref<Node> anim = Bind("anim"), btnParent = Bind("btnParent");
    Ref<Slider> slider = Bind("slider");
    Ref<Button> btnItem = Bind("btnItem"), maxBtn = Bind("maxBtn");
    Ref<Button> ruseBtn = Bind("ruseBtn"), clsoeBtn = Bind("clsoeBtn");

    // 0 while nothing is chosen.
    uint64_t _betnum = 0;
    int _secondsLeft = 0;
    Task _timeAnim;
};

}  // namespace cardhall
