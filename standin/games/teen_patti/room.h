#pragma once

#include "protocol/teen_patti.h"
#include "standin/games/room.h"
#include "standin/games/teen_patti/robot.h"

namespace cardhall::standin::teenpatti {

class Game;

struct Gambler : Member {
    bool IsActive() const { return !waiting && cardState != cs_game_tp_card_state::give_up; }
    bool HasSeen() const { return cardState == cs_game_tp_card_state::look; }

    std::vector<cs_com_card> cards;
    cs_game_tp_card_state cardState{};
    // In this round: the gold, and the number of bets after the boot.
    uint64_t staked = 0;
    int bets = 0;
};

// A Teen Patti table. A round goes from the boot through the deal and the turns to the settlement.
class Table : public RoomFor<Gambler> {
public:
    using State = cs_game_tp_room_state;

    // A friend room has a `number`, and plays for the boot and the pot limit of `stakes`.
    Table(Game& game, const g_tp_room_type& stakes, uint32_t number = 0);

    const uint32_t Number;
    const g_tp_room_type& Limits;

    State GetState() const { return _state; }
    uint64_t Pot() const { return _pot; }
    bool IsPublic() const override { return Number == 0; }
    bool IsAbandoned() const override;

    // The moves. One that isn't legal now is ignored.
    void Bet(Gambler& player, const cs_com_bool& isRaise);
    void Look(Gambler& player);
    void EndLook(Gambler& player);
    void Pack(Gambler& player);
    void Show(Gambler& player);
    void AskSideShow(Gambler& player);
    void AnswerSideShow(Gambler& player, const cs_com_bool& accepts);

private:
    // Who is at the table, and what they are told.
    void SendSnapshot(Member& to) override;
    void SendMember(const Member& about, Member& to) override;
    static cs_game_tp_room_player RecordOf(const Gambler& player, const Member& viewer);
    static cs_game_tp_card_list HandOf(const Gambler& player);
    void OnArriving(Member& member) override;
    void OnArrived() override;
    bool MayGo(const Member& member) const override;
    void OnLeaving(Member& member) override;
    void OnLeft() override;
    int RobotsWanted() const override { return IsPublic() ? Room::RobotsWanted() : 0; }

    // The course of a round.
    void SetState(State state);
    void GetReady();
    void TakeBoot();
    void Deal();
    void NextTurn();
    void AwaitMove(double seconds);
    void PlayRobot();
    void Settle(const std::vector<Gambler*>& contenders);
    void PayJackpot(Gambler& winner, E_g_tp_card_type hand);
    void RecordResult(Gambler& player, bool won, uint64_t winnings = 0);

    // Betting.
    bool IsRoundRunning() const { return _state > State::ready && _state < State::audit; }
    bool HasTurn(const Gambler& player) const { return _state == State::bet && player.Id() == _turnId; }
    // From the seat after `pos` on.
    std::vector<Gambler*> Active(uint8_t pos = 0) const;
    uint32_t StakeOf(const Gambler& player) const;
    bool CanPay(const Gambler& player, bool isRaise) const;
    // Null unless the player may ask for a side show.
    Gambler* SideShowRival(const Gambler& player) const;
    void Pay(Gambler& player, bool isRaise);
    void TellBet(uint32_t playerId, uint32_t amount, uint64_t staked, bool isRaise);
    void SetCardState(Gambler& player, cs_game_tp_card_state state);
    void Fold(Gambler& player);

    Game& _game;
    // The client knows a friend room only as such, so the cap of one bet is that type's.
    const uint32_t _maxBet;
    State _state = State::waiting;
    uint32_t _bankerId = 0, _turnId = 0;
    uint8_t _bankerPos = 0, _turnPos = 0;
    uint64_t _pot = 0;
    uint32_t _lastBet = 0;
    bool _lastBetWasSeen = false;
    // What is left of a turn while its player looks at the cards.
    double _turnLeft = 0;
    // Who asks for the side show, and who is asked.
    cs_com_uint32_double _sideShow;
    double _lastLeave = 0;
};

}  // namespace cardhall::standin::teenpatti
