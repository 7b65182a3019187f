#pragma once

#include "protocol/teen_patti.h"
#include "tablegame/seat_cards.h"
#include "tablegame/ui_common_player.h"
#include "tablegame/winner_glow.h"

namespace cardhall {

// A seat at the Teen Patti table: the three cards, the bet with its badge, and the countdowns of a turn.
class UITeenPattiPlayer : public UICommonPlayer {
public:
    static constexpr int kHandSize = 3;
    static constexpr float kOwnSpacing = 90, kOtherSpacing = 65;

    // Takes the seat for that player, or fills it afresh.
    void InitPlayer(const cs_game_tp_room_player& player);
    void Hide() override;

    void UpdateGold();
    void UpdateBet(uint64_t amount);
    // The badge of a bet is bright, until the next player has bet.
    void SetBetInfo(const cs_game_tp_bet_info& bet);
    void ChangeBetImage() { ShowBadge("_1"); }
    void ShowCardType();
    void HideCardType() { CardType->Hide(); }
    // Shows the hand as blind, seen or packed.
    void InitCardState();
    void OnAuit();

    void InitCards();
    // Where card `index` of the hand lies.
    float CardX(int index) const { return index * (_isOwnSeat ? kOwnSpacing : kOtherSpacing); }
    CommonCard AddCard();
    void ClearCard();
    void PlayGiveUpAmim(cs_game_tp_card_state old);

    // The countdown of a turn. Within one turn it goes on from where it was.
    void ShowBetTip();
    void HideBetTip();
    // The countdown of a peek, during which that of the turn stands still.
    void LookCardSurplueTime();
    // From a snapshot.
    void InitBetTime(float left);
    void InitLookCardTime(float peekLeft, float betLeft);
    // The own peek begins and ends. One that is refused or cut short ends without resuming anything.
    void SetLookCard() { _isLookCard = true; }
    void LookCardEnd();
    void DropLookCard() { _isLookCard = false; }
    // What is left of the running countdown.
    float GetLookTime() const;

    Ref<SeatCards> CardParent = Bind("CardParent");
    // The chips that this seat has thrown are its children.
    Ref<Node> BetPos = Bind("BetPos");
    Ref<WinnerGlow> WinObj = Bind("WinObj");

private:
    enum class BetState { None, Raise_blind, Raise_chaal, Blind, Chaal };

    void OnTick() override;

    std::shared_ptr<cs_game_tp_room_player> GetServerPlayer() const;
    void SetBetState(BetState state);
    void ShowBadge(std::string_view suffix);
    float FoldedSpacing() const { return _isOwnSeat ? 40 : 30; }

    void BetSurplueTime();
    void StartPeekTime(float seconds);
    void NewSurplueTime(float seconds, float whole, std::function<void()> then);
    void KillSurplueTime();

    Ref<Node> BetObj = Bind("BetObj"), StateObj = Bind("StateObj"), CardType = Bind("CardType");
    Ref<Node> SurplueObj = Bind("SurplueObj"), CardBack = Bind("CardBack");
    Ref<Text> BetNum = Bind("BetNum"), StateLabel = Bind("StateLabel"), TypeText = Bind("TypeText");
    Ref<Image> Time1 = Bind("Time1"), BetStateImg = Bind("BetStateImg");
    const bool _isOwnSeat = Settings().Flag("own");

    BetState _betState = BetState::None;
    bool _isLookCard = false;
    // The real time at which the running countdown ends.
    std::optional<double> _surTime;
    // Within a turn one of these is set: when its time runs out, or what a peek has left of it.
    std::optional<double> _betEnds;
    std::optional<float> _betLeft;
    Task _surplueTime, _giveUpAnim;
};

// The name of a hand type in the current language; empty for an unknown one.
std::string HandTypeName(uint8_t type);

}  // namespace cardhall
