#pragma once

#include "games/poker/rules.h"
#include "games/poker/ui_poker_player.h"
#include "tablegame/room_manager.h"
#include "tables/game_records.h"

namespace cardhall {

// The Poker room as the server has announced it. It books every bet on the players' records, so that the
// screen, the seats and the dialogs all read the same figures.
class PokerManager : public RoomModel<cs_poker_player, UIPokerPlayer>, public Singleton<PokerManager> {
public:
    PokerManager();

    cs_poker_room_state state{};
    // 0 for nobody.
    uint32_t bankerId = 0, betPlayerId = 0;
    // What a player must have bet in this betting round to check.
    uint64_t turnBetNum = 0;
    // The pot.
    uint64_t totalBetNum = 0;
    // As it stood when the betting round began.
    poker::StackLead lead;
    // Null for a room type without a row.
    const g_poker_room_type* roomInfo = nullptr;

    void ClearRoom() override;
    // Forgets the dealer, the turn and the pot.
    void ClearHand();
    // A new betting round: nobody has bet yet.
    void ClearBets();
    // Works `lead` out from the stacks. With fewer than two players it stays as it is.
    void CalcSecondTurnNum();

    cs_poker_bet_state GetPlayerBetState(uint32_t id) const;
    bool IsSelfSeated() const;
    bool IsSelfPlaying() const;
    // Playing, and has not folded.
    bool IsSelfInHand() const;

private:
    void RegistPush() override;

    void OnRoomUpdate(const cs_poker_room& room);
    void OnPokerDefaultBet(const cs_poker_default_bet& blinds);
    void OnBetPlayerUpdate(const cs_com_uint32& bettor);
    void OnBetUpdate(const cs_poker_bet& bet);
    void OnDealCards(const cs_poker_cards& dealt);
    void OnLookEnd(const cs_com_uint32& player);
    void OnLeaveRoom(const cs_com_uint32_double& leave);
    void Book(const cs_poker_bet& bet);
};

}  // namespace cardhall
