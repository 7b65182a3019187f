#pragma once

#include "standin/games/poker/holdem.h"
#include "standin/games/room.h"

namespace cardhall::standin {

class PokerGame;

struct PokerPlayer : Member {
    // Bought with the account's gold, and cashed in on standing up.
    uint64_t stack = 0;
    bool hasLooked = false;
};

// One Poker table. People come in as watchers and buy a seat; robots sit down at once.
// poker_room.cpp has the seats and the snapshot, and poker_room_hand.cpp the course of a hand.
class PokerRoom : public RoomFor<PokerPlayer> {
public:
    PokerRoom(PokerGame& game, const g_poker_room_type& row, Stakes stakes);

    void Sit(Player& player, const cs_com_uint64& buyIn);
    void Watch(Player& player);
    void Look(Player& player);
    void Fold(Player& player) { Play(player.Id(), {poker::Move::Fold}); }
    void Check(Player& player) { Play(player.Id(), {poker::Move::Check}); }
    void Call(Player& player) { Play(player.Id(), {poker::Move::Call}); }
    void Raise(Player& player, const cs_com_uint64& chips) {
        Play(player.Id(), {poker::Move::Raise, chips.value});
    }
    void AllIn(Player& player) { Play(player.Id(), {poker::Move::AllIn}); }

    cs_poker_room_state State() const { return _state; }
    // From the blinds until the next hand gets ready.
    const std::optional<poker::Holdem>& Hand() const { return _hand; }
    // 0 between turns.
    uint32_t Bettor() const { return _bettorId; }
    int HandsPlayed() const { return _handsPlayed; }

    // For tests: how the robots play, in place of their own judgement.
    std::function<poker::Decision(const poker::Holdem&)> RobotsPlay;

private:
    void SendSnapshot(Member& to) override;
    void SendMember(const Member& about, Member& to) override;
    void OnArriving(Member& member) override;
    void OnArrived() override;
    bool MayGo(const Member& member) const override;
    void OnLeaving(Member& member) override;
    void StandUp(Member& member) override;
    bool CanAffordRound(const Member& member) const override;

    // Null for anyone who was not dealt into the running hand.
    const poker::Contender* ContenderOf(const Member& member) const;
    cs_poker_player RecordOf(const Player& player, const Member& viewer) const;
    uint8_t HandTypeOf(const poker::Contender& contender) const;
    uint64_t MaxBuyIn(const Player& player) const;
    void BuyChips(Player& player, uint64_t chips);
    void TopUpRobot(Player& robot);
    void SeeOffTheBroke();

    // The steps of a hand come only while there is one: GetReady drops it and resets the clock at once,
    // which calls off whichever step was due.
    poker::Holdem& Running();
    void SetState(cs_poker_room_state state);
    void GetReady();
    void BeginHand();
    void Deal();
    void BeginLooking();
    void NextTurn();
    void GiveTurnTo(uint32_t playerId);
    void Play(uint32_t playerId, poker::Decision decision);
    void MissTurn();
    void EndBettingRound();
    void TurnCards();
    void ShowDown();
    cs_poker_audit_info Pay(const poker::Contender& contender, const poker::Payout& payout);
    void RecordResult(const poker::Contender& contender, bool won, uint64_t chips);
    double ShowdownSeconds() const;

    PokerGame& _game;
    const g_poker_room_type& _row;
    cs_poker_room_state _state{};
    std::optional<poker::Holdem> _hand;
    cs_poker_audit _audit;
    uint8_t _dealerPos = 0;
    uint32_t _dealerId = 0, _bettorId = 0;
    int _handsPlayed = 0;
};

}  // namespace cardhall::standin
