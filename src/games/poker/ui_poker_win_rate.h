#pragma once

#include "protocol/poker.h"
#include "tablegame/ui_win_rate.h"

namespace cardhall {

// The win rates of the ten Poker hands.
class UIPokerWinRate : public UIWinRate {
private:
    void RefrushData() override;
    void OnCardInfo(const cs_poker_card_info_list& figures);
};

}  // namespace cardhall
