#pragma once

#include "protocol/andar_bahar.h"
#include "tablegame/ui_common_player.h"

namespace cardhall {

// A seat at the Andar Bahar table, with the player's stakes on the two sides and what a round brought them.
class UIAbPlayer : public UICommonPlayer {
public:
    void UpdatePlayer(const cs_ab_player& record);
    // Leaves the button to sit down.
    void Hide() override;

    // These two show what the record says.
    void UpdateGold();
    void UpdateBetInfo();
    // A thrown chip has landed. For the own pending bet, `num` is the total to show.
    void UpdateBet(uint64_t num, cs_ab_side_type side, bool isSelfClick);
    void ClearAndHideBet();

    void ShowWin(uint64_t amount);
    void ShowLoss(uint64_t amount);
    void HideWinAndLoss();

    // The ring that turns while the own player may bet.
    void PlayEffect();
    void StopEffect();

    // Where thrown chips start.
    Ref<Node> ChipAnchor = Bind("emojiParent");

private:
    void OnCreate() override;
    void OnClickSide();
    // Null for an empty seat.
    const cs_ab_player* GetServerPlayer() const;
    void ShowStake(cs_ab_side_type side, uint64_t amount);

    Ref<Node> betEffect = Bind("betEffect"), betObj = Bind("betObj"), winObj = Bind("winObj"),
              lossObj = Bind("lossObj");
    Ref<Text> betAText = Bind("betAText"), betBText = Bind("betBText"), winText = Bind("winText"),
              lossText = Bind("lossText");
    Task _effect;
};

}  // namespace cardhall
