#pragma once

#include <deque>

#include "standin/games/rummy/rummy_player.h"

namespace cardhall::standin {

class RummyGame;

// One table of points Rummy. A show must be backed by the player's groups; if it is, the others declare
// theirs and pay for what is left over, and the winner takes the pool less the house's share.
//
// rummy_room.cpp: the room between deals, and what it tells. rummy_deal.cpp: a deal, from the cut to the
// pool.
class RummyRoom : public RoomFor<RummyPlayer> {
public:
    RummyRoom(RummyGame& game, uint8_t type, Stakes stakes);

    // The moves. One that is not legal now is ignored.
    void DrawCard(Player& player, const cs_com_uint8& pile);
    void Discard(Player& player, const cs_com_uint8& card);
    void Drop(Player& player);
    void Show(Player& player, const cs_com_uint8& card);
    void Confirm(Player& player, const cs_rummy_group_list& groups);
    void UpdateGroups(Player& player, const cs_rummy_group_list& groups);

    // For tests.
    cs_rummy_room_state State() const { return _state; }
    // Only while a deal is under way: the cut card sets the jokers.
    const RummyJudge& Judge() const;
    const RummyCards& Pile() const { return _deal.pile; }
    bool MayTakeOpenCard() const;
    bool MustDraw(const Player& player) const { return IsAt(player, Step::Draw); }
    bool MustDiscard(const Player& player) const { return IsAt(player, Step::Discard); }
    bool MustConfirm(const Player& player) const;
    // Throws away all but that many cards of the stock.
    void ShortenStock(size_t count) { _deal.stock.resize(std::min(count, _deal.stock.size())); }

private:
    using Push = cs_rummy_push_type;
    using Phase = cs_rummy_room_state;

    // What the player whose turn it is has to do.
    enum class Step { Nothing, Draw, Discard };

    struct Deal {
        std::optional<RummyJudge> judge;
        std::deque<uint8_t> stock;
        // The top card first.
        RummyCards pile;
        uint8_t cutCard = 0, showCard = 0, drawnCard = 0;
        bool isFirst = true, isDecided = false;
        uint32_t turnId = 0, showId = 0, winnerId = 0;
        uint8_t turnPos = 0;
        Step step = Step::Nothing;
        uint64_t pool = 0;
        // The losers' lines of the result, which outlast those who leave.
        std::vector<cs_rummy_audit> losses;
    };

    void SendSnapshot(Member& to) override;
    void SendMember(const Member& about, Member& to) override;
    void SendLeave(const Member& about, Reason reason, Member& to) override;
    void OnArriving(Member& member) override;
    void OnArrived() override;
    bool MayGo(const Member& member) const override;
    void OnLeaving(Member& member) override;
    void OnLeft() override;

    cs_rummy_player RecordOf(const Player& player, const Member& viewer) const;
    RummyGroups GroupsOf(const Player& player) const;
    void EnterPhase(Phase phase);
    void GetReady();

    void BeginDeal();
    std::vector<Player*> Contenders() const;
    bool IsAt(const Player& player, Step step) const {
        return _deal.turnId == player.Id() && _deal.step == step;
    }
    void EndTurn(double pause);
    void NextTurn();
    void Reshuffle();
    void MissTurn();
    void PutDown(Player& player, uint8_t card, bool isShow);
    void JudgeShow();
    void FailShow(Player& player);
    void Win(Player& winner);
    void Declare(Player& player);
    void SettleIfAllDeclared();
    void Settle();
    uint8_t DropPoints(const Player& player) const;
    uint8_t HandPoints(const Player& player) const;
    void Charge(Player& player, uint8_t points);
    void Lose(Player& player, uint8_t points, cs_rummy_loss_type why);

    // Runs the move after a pause, if that player is a robot and still there.
    void LetRobot(const Player& player, void (RummyRoom::*move)(Player&), double least, double most);
    void RobotDraws(Player& robot);
    void RobotDiscards(Player& robot);
    void RobotConfirms(Player& robot);

    RummyGame& _game;
    const g_rummy_room_type& _rules;
    Phase _state = Phase::waiting;
    uint32_t _bankerId = 0;
    uint8_t _bankerPos = 0;
    Deal _deal;
};

}  // namespace cardhall::standin
