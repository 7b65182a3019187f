#pragma once

#include "protocol/common.h"
#include "shop/rewards/jackpot_reels.h"

namespace cardhall {

// A counter that asks for the jackpot pool every half minute. It rolls up to a larger value, and jumps to a
// smaller one.
class JackpotPool : public Component {
public:
    void GetJackPot();
    void SetValue(uint64_t value);
    void ChangeValue(uint64_t value);

protected:
    void PollIfDue();

private:
    static constexpr double TIMEINVIDE = 30;

    void OnStart() override { PollIfDue(); }
    void OnTick() override { PollIfDue(); }
    void OnPool(const cs_com_uint64& pool);

    Ref<JackGroup> NumberObj = Bind("NumberObj");
    // The real time of the next poll.
    double _time = 0;
    // 0 until a value has been shown.
    uint64_t _number = 0;
    Task _tween;
};

// The lobby's counter, which watches the time on every frame.
class JackpotMainPool : public JackpotPool {
private:
    void OnTick() override {}
    void OnFrame() override { PollIfDue(); }
};

// Puts the table's counter at its node.
class AutoInitJackpot : public Component {
private:
    void OnCreate() override;
};

}  // namespace cardhall
