#pragma once

#include "protocol/andar_bahar.h"
#include "standin/games/card_game.h"
#include "standin/games/deck.h"

namespace cardhall::standin {

struct AbPlayer : Member {
    // At most one for each side.
    std::vector<cs_ab_bet> bets;
    // Has bet or skipped in the running phase.
    bool hasActed = false;
};

// A table of Andar Bahar, played against the bank. After the middle card and the first bets one card goes to
// andar and one to bahar; a match among these pays the room's first multiple. Otherwise everyone may bet once
// more, and the cards fall on until one matches.
class AbRoom : public RoomFor<AbPlayer> {
public:
    AbRoom(CardGame& game, const g_ab_room_type& row, Stakes stakes, Shuffler<cs_com_card>& shuffler);

    cs_ab_room_state State() const { return _state; }

    // The moves.
    void Bet(Player& player, const cs_ab_bet& bet);
    void Skip(Player& player);
    void Watch(Player& player);
    void Sit(Player& player);

private:
    void SendSnapshot(Member& to) override;
    void SendMember(const Member& about, Member& to) override;
    void OnArriving(Member& member) override;
    void OnArrived() override;
    bool MayGo(const Member& member) const override;
    void OnLeft() override { CloseBetsIfAllActed(); }
    void StandUp(Member& member) override;

    void SetState(cs_ab_room_state state);
    void GetReady();
    void DealMiddleCard();
    void OpenBets(cs_ab_room_state phase);
    void CloseBetsIfAllActed();
    void CloseBets();
    void DealSideCard();
    void Settle();

    bool IsBetting() const;
    bool MayAct(const Player& player) const { return IsBetting() && !player.waiting && !player.hasActed; }
    void PlayRobot(uint32_t id);
    uint64_t Payout(uint64_t stake, bool isFirst) const;

    const g_ab_room_type& _row;
    Shuffler<cs_com_card>& _shuffler;
    bool _hasStarted = false;
    cs_ab_room_state _state{};
    std::deque<cs_com_card> _deck;
    cs_com_card _middle;
    std::vector<cs_ab_card> _sideCards;
};

// The rooms of Andar Bahar.
class AbGame : public CardGameOf<AbRoom> {
public:
    explicit AbGame(Server& server);

    // A stacked deck deals the middle card, then andar and bahar in turn.
    Shuffler<cs_com_card> Deck;

private:
    std::optional<Stakes> StakesOf(uint8_t type) const override;
    std::unique_ptr<Room> NewRoom(uint8_t type, Stakes stakes) override;
};

}  // namespace cardhall::standin
