/*
 * Handles who is at a Teen Patti table and what each of them is told about it. Arrivals and
 * departures feed the round: a second member gets a waiting table ready, and a departure can send
 * it back to waiting or on to the next turn. Snapshots and player records are built for one viewer
 * at a time, so that hands stay hidden from the others.
 */
#include "standin/games/teen_patti/room.h"

#include "standin/games/teen_patti/game.h"

namespace cardhall::standin::teenpatti {
namespace {

using Push = cs_game_tp_push_type;

}  // namespace

Table::Table(Game& game, const g_tp_room_type& stakes, uint32_t number)
    : RoomFor(game, number == 0 ? stakes.id : ToByte(E_g_tp_room_type::friend_room), StakesOfRow(stakes)),
      Number(number),
      Limits(stakes),
      _game(game),
      _maxBet(_server.Tables.TpRoomTypeTable.GetRoom(Type)->max_bet_per_round) {}

// A public table is given up as soon as no people are left. A friend room is kept for a set time
// after the last departure, so that its players can come back.
bool Table::IsAbandoned() const {
    const double keptUntil = _lastLeave + _server.Setting(E_g_global_var::friend_room_effective_time);
    return !HasPeople() && (IsPublic() || _server.Clock.Now() > keptUntil);
}

cs_game_tp_card_list Table::HandOf(const Gambler& player) {
    return {.cards = player.cards, .type = ToByte(ValueOf(player.cards).Type())};
}

cs_game_tp_room_player Table::RecordOf(const Gambler& player, const Member& viewer) {
    // Even the owner gets no cards here before looking, and none after folding, since HasSeen is
    // true in the look state alone.
    const bool knowsHand = player.Id() == viewer.Id() && player.HasSeen();
    return {.player = player.account->Info(),
            .gold = player.account->Gold(),
            .pos = player.pos,
            .bet_num_acc = player.staked,
            .card_list = knowsHand ? HandOf(player) : cs_game_tp_card_list{},
            .card_state = player.cardState,
            .status = player.status,
            .is_wait = player.waiting};
}

void Table::SendMember(const Member& about, Member& to) {
    to.account->Push(Push::player_update, RecordOf(static_cast<const Gambler&>(about), to));
}

void Table::SendSnapshot(Member& to) {
    // Brings the last bet back to the blind price, as TellBet does: a seen bet of 200 is sent as
    // 100 blind and 200 seen.
    const uint32_t blindStake = _lastBetWasSeen ? _lastBet / 2 : _lastBet;
    cs_game_tp_room_info room{
        .room_id = Number,
        .room_type = Type,
        .status = _state,
        .banker_player_id = _bankerId,
        .cur_bet_player_id = _turnId,
        .total_bet_num = _pot,
        .look_bet_num = blindStake * 2,
        .no_look_bet_num = blindStake,
        .cur_bet_num = _lastBet,
        .is_look = _lastBetWasSeen,
        .side_player_info = _sideShow,
        .bet_left_time = static_cast<uint32_t>(_state == State::look_card ? _turnLeft : SecondsLeft()),
        .remain_dur = static_cast<uint8_t>(SecondsLeft())};
    for (const Gambler* player : Everyone()) room.players.push_back(RecordOf(*player, to));
    to.account->Push(Push::init_room_info, room);
}

void Table::OnArriving(Member& member) {
    // Relies on the order of the states: whoever arrives after ready sits out the round that is
    // under way.
    member.waiting = _state > State::ready;
}

void Table::OnArrived() {
    if (_state == State::waiting && _members.size() >= 2) GetReady();
}

// Nobody in the round slips away while the cards are dealt, or out of their own side show.
bool Table::MayGo(const Member& member) const {
    // Those who wait or have folded are free to go, even the loser of a side show whose result is
    // still on screen.
    if (!static_cast<const Gambler&>(member).IsActive()) return true;
    if (_state == State::first_bet || _state == State::deal_card) return false;
    return member.Id() != _sideShow.value1 && member.Id() != _sideShow.value2;
}

void Table::OnLeaving(Member& member) {
    auto& player = static_cast<Gambler&>(member);
    // Leaving in the middle of a round counts as a loss. Once the state is audit, Settle has
    // recorded the result, so it isn't recorded again. The gold already staked stays in the pot.
    if (IsRoundRunning() && player.IsActive()) RecordResult(player, false);
    _lastLeave = _server.Clock.Now();
}

void Table::OnLeft() {
    if (_state == State::ready && _members.size() < 2) return GetReady();
    const bool isBetting = _state == State::bet || _state == State::look_card;
    // Goes on at once if one player is left or the one to move has gone, since the timers of a
    // turn look up _turnId and use the result unchecked. In a side show the pair can't leave, and
    // its own timer leads to NextTurn.
    if (isBetting && (Active().size() < 2 || !Find(_turnId))) NextTurn();
}

}  // namespace cardhall::standin::teenpatti
