#pragma once

#include "engine/engine.h"
#include "shop/rewards/digit_row.h"
#include "ui/shop_links.h"

namespace cardhall {

// The bonus popup: a burst of stars around an amount of gold. It either offers the unclaimed game bonuses one
// after another, or shows a jackpot win until it is tapped.
class UILottery : public Component, public IBonusPanel {
public:
    void Open(uint64_t value) override;

private:
    bool IsWin() const { return _scratchMoney != 0; }
    void Check();
    void Present(uint64_t amount);
    void Init();
    void PlayAnim();
    void OnClickGet();
    void closeWindow();

    Ref<Node> Black = Bind("Black");
    Ref<Image> Back = Bind("Back");
    Ref<Node> Star1 = Bind("Star1");
    Ref<Image> Star2 = Bind("Star2");
    Ref<Image> Star3 = Bind("Star3");
    Ref<Node> JeckPot = Bind("JeckPot");
    Ref<DigitRow> Group = Bind("Group");
    Ref<Node> GetBtn = Bind("GetBtn");

    uint64_t _scratchMoney = 0;
    // The guid of the bonus on offer.
    uint32_t _reward = 0;
    Task _anim, _backRotaAnim;
};

}  // namespace cardhall
