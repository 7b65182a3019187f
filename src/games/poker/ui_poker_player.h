#pragma once

#include "protocol/poker.h"
#include "tablegame/seat_cards.h"
#include "tablegame/ui_common_player.h"
#include "tablegame/winner_glow.h"

namespace cardhall {

// A seat at the Poker table. It shows its player's record in the room model: stack, bet, blind, hole cards
// and hand type.
class UIPokerPlayer : public UICommonPlayer {
public:
    // The row of hole cards.
    static constexpr float kFirstCardX = 15, kOwnSpacing = 150, kOtherSpacing = 110;

    // The button of an empty seat.
    Signal<> SitClicked;

    void InitPlayer(const cs_poker_player& player);
    void UpdatePlayer(const cs_poker_player& player);
    void UpdateGold();
    void UpdateBet();
    // Marks, says or acts out the player's last action.
    void UpdateState();
    void HideBigAndSmall();
    void ShowCardType(uint8_t type);

    float CardX(size_t index) const;
    // Gives the cards the faces in the player's record: as they lie, or laid face up.
    void InitCards();
    void FontCard();

    // `seconds` is what is left of the turn, or 0 for all of it.
    void StartBet(float seconds = 0);
    void StopBet();
    float GetBetSurplueTime() const;

    // Takes the hand off the seat, with the chips that it has in the pot.
    void Clear();
    void Hide() override;
    // Empties the seat, but leaves its chips in the pot.
    void Vacate();

    Ref<SeatCards> cardParent = Bind("cardParent");
    // The seat's chips are its children, wherever they lie.
    Ref<Node> betPos = Bind("betPos");
    Ref<WinnerGlow> winObj = Bind("WinObj");

private:
    void OnCreate() override;

    std::shared_ptr<cs_poker_player> Record() const;
    void InitPlayerCards(const cs_poker_player& player);
    void InitState(cs_poker_bet_state state);
    void PlayGiveUpAmim();
    float FoldedSpacing() const { return IsSelf() ? 70 : 50; }
    void ClearHand();

    Ref<Node> betObj = Bind("betObj"), big = Bind("big"), small = Bind("small");
    Ref<Node> cardTypeObj = Bind("cardTypeObj");
    Ref<Text> betNum = Bind("betNum"), cardContent = Bind("cardContent");
    Task _blink, _giveUpAnim;
};

}  // namespace cardhall
