#pragma once

#include "engine/engine.h"

namespace cardhall {

// The buy-in dialog: a watcher chooses how much gold to take to the table, and asks for a seat.
class UIPokerJoinTable : public Component {
public:
    // The player would rather watch.
    Signal<> Declined;

private:
    void OnCreate() override;
    void OnEnable() override;

    void ShowAmount(float position);
    void Sit();
    void Decline();

    Ref<Text> tableBlindsValue = Bind("tableBlindsValue"), chooseMoney = Bind("chooseMoney");
    Ref<Text> minValue = Bind("minValue"), maxValue = Bind("maxValue");
    Ref<Text> remainingChaipsValue = Bind("remainingChaipsValue");
    Ref<Slider> slider = Bind("slider");
    Ref<Button> joinBtn = Bind("joinBtn"), closeBtn = Bind("closeBtn");
    uint64_t joinMoney = 0;
};

}  // namespace cardhall
