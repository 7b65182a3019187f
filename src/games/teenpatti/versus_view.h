#pragma once

#include "protocol/teen_patti.h"
#include "tablegame/seat_cards.h"

namespace cardhall {

// One of the two players of a side show, with their hand.
class VersusHalf : public Component {
public:
    // With no cards, no hand's name and no mark of the winner.
    void InitPlayerInfo(uint32_t playerId);
    // Fades in on its way from `from` to `to`.
    Timeline Enter(float from, float to);
    Timeline PlayCardAnim();
    Timeline Reveal(const cs_game_tp_card_list& hand, bool hasWon);
    void ClearHand();

private:
    Ref<Picture> Icon = Bind("Icon");
    Ref<Text> Name = Bind("Name"), TypeText = Bind("TypeText");
    Ref<SeatCards> Parent = Bind("Parent");
    Ref<Node> CardType = Bind("CardType"), WinObj = Bind("WinObj");
};

// An accepted side show: the two players face each other, and the winner is crowned. Only those two see the
// cards.
class VersusView : public Component {
public:
    void PlayResultAnim(const cs_game_tp_side_result& result);
    void Stop();

private:
    Timeline PlayVersusSign();
    Timeline PlayWinAnim(const Ref<Node>& half);
    Timeline PlayStar();
    static void PlayGiveUp(const cs_game_tp_side_result& result);

    Ref<VersusHalf> InitiatorGroup = Bind("InitiatorGroup"), AcceptorGroup = Bind("AcceptorGroup");
    Ref<Node> VS = Bind("VS"), Winner = Bind("Winner");
    // The two letters, and the flash between them.
    Ref<Image> V = Bind("V"), S = Bind("S"), M = Bind("M");
    Ref<Image> Win = Bind("Winner/Win"), Back = Bind("Winner/Back");
    std::vector<Ref<Node>> Stars = Bind("Stars");
    Task _resultAnim, _backAnim;
};

}  // namespace cardhall
