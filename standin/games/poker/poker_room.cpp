/*
 * Looks after the seats of a table, the chips on them and what each viewer is told. Gold becomes a
 * stack on sitting down and turns back into gold on leaving. While a hand runs, Holdem holds its
 * own copy of each stack, and ContenderOf links a member to it. RecordOf decides what one viewer
 * may see of one player, for single updates and snapshots alike.
 */
#include "standin/games/poker/poker_room.h"

#include "standin/games/poker/poker_game.h"

namespace cardhall::standin {

using Phase = cs_poker_room_state;
using Push = cs_poker_push_type;

PokerRoom::PokerRoom(PokerGame& game, const g_poker_room_type& row, Stakes stakes)
    : RoomFor(game, row.id, stakes), _game(game), _row(row) {}

void PokerRoom::OnArriving(Member& member) {
    if (!member.IsRobot()) {
        member.pos = 0;
        return;
    }
    TopUpRobot(static_cast<Player&>(member));
    // Outside the ready phase a newcomer waits, which also keeps ContenderOf from tying them to a
    // running hand.
    member.waiting = _state != Phase::ready;
}

void PokerRoom::OnArrived() {
    // Only an idle table needs starting. One that is already getting ready or playing comes back
    // to GetReady by its own clock.
    if (_state == Phase::waiting && std::ranges::count_if(_members, &Member::IsSeated) > 1) GetReady();
}

void PokerRoom::Sit(Player& player, const cs_com_uint64& buyIn) {
    if (player.IsSeated() || buyIn.value < _row.min_limit || buyIn.value > MaxBuyIn(player)) return;
    // The seat comes before the payment, so a player who gets none spends nothing.
    if (!Seat(player)) return;
    BuyChips(player, buyIn.value);
    player.waiting = _state != Phase::ready;
    Announce(player);
    OnArrived();
}

uint64_t PokerRoom::MaxBuyIn(const Player& player) const {
    const uint64_t gold = player.account->Gold();
    // A limit of 0 means no ceiling: with 5000 gold, a limit of 2000 allows 2000, and a limit of 0
    // allows all 5000.
    return _row.max_limit == 0 ? gold : std::min<uint64_t>(gold, _row.max_limit);
}

void PokerRoom::BuyChips(Player& player, uint64_t chips) {
    if (player.account->SpendGold(chips)) player.stack += chips;
}

void PokerRoom::TopUpRobot(Player& robot) {
    const uint64_t wanted = uint64_t{_row.min_limit} * static_cast<uint64_t>(_server.Dice.Between(3, 15));
    BuyChips(robot, std::min(wanted, MaxBuyIn(robot)));
}

void PokerRoom::SeeOffTheBroke() {
    for (Player* player : Everyone()) {
        // Twice min_bet is the big blind, so with a min_bet of 10 a stack of 20 can stay.
        if (!player->IsSeated() || player->stack >= 2 * uint64_t{_row.min_bet}) continue;
        if (player->IsRobot()) {
            TopUpRobot(*player);
        } else if (player->status == cs_com_player_game_status::none) {
            // People are only marked here, not moved. A status that is already set is kept, so an
            // earlier wish to go is not overwritten.
            player->status = cs_com_player_game_status::watch;
        }
    }
}

bool PokerRoom::CanAffordRound(const Member& member) const {
    const uint64_t stack = static_cast<const Player&>(member).stack;
    // Gold counts too: with a min_limit of 1000, a stack of 5 passes if the account holds at least
    // 995.
    return stack >= 2 * uint64_t{_row.min_bet} || stack + member.account->Gold() >= _row.min_limit;
}

void PokerRoom::Watch(Player& player) {
    if (player.IsSeated()) AskToGo(player, cs_com_player_game_status::watch);
}

bool PokerRoom::MayGo(const Member& member) const {
    const poker::Contender* contender = ContenderOf(member);
    // By the audit phase ShowDown has paid the winners, so even a player who was in to the end can
    // take the whole stack along.
    return !contender || contender->Folded() || _state == Phase::audit;
}

void PokerRoom::OnLeaving(Member& member) {
    // The exchange empties the stack, so a second call for the same member adds nothing.
    member.account->AddGold(std::exchange(static_cast<Player&>(member).stack, 0), Tell::Later);
}

void PokerRoom::StandUp(Member& member) {
    OnLeaving(member);
    member.account->PushGold();
    member.pos = 0;
    // The hand may still list this player as folded, and waiting makes ContenderOf pass them over.
    member.waiting = true;
    Broadcast(Push::watch, cs_com_uint32{.value = member.Id()});
}

const poker::Contender* PokerRoom::ContenderOf(const Member& member) const {
    return _hand && !member.waiting ? _hand->Find(member.Id()) : nullptr;
}

uint8_t PokerRoom::HandTypeOf(const poker::Contender& contender) const {
    if (!_hand || _hand->Board().empty() || contender.Folded()) return 0;
    return ToByte(poker::BestOf(contender.hole, _hand->Board()).rank.type);
}

cs_poker_player PokerRoom::RecordOf(const Player& player, const Member& viewer) const {
    cs_poker_player record{.player = player.account->Info(),
                           .pos = player.pos,
                           .gold = player.account->Gold(),
                           .play_gold = player.stack,
                           .is_watch = !player.IsSeated(),
                           .is_wait = player.waiting,
                           .status = player.status};
    const poker::Contender* contender = ContenderOf(player);
    if (!contender) return record;

    record.bet_num = contender->bet;
    record.bet_state = contender->state;
    // The hand has its cards from the blinds on, so the phase test holds them back until the deal.
    // It relies on the order of the phase ids. Other viewers get no cards in the record.
    if (&player == &viewer && _state >= Phase::deal) {
        record.cards = contender->hole;
        record.card_type = HandTypeOf(*contender);
    }
    return record;
}

void PokerRoom::SendMember(const Member& about, Member& to) {
    to.account->Push(Push::player_update, RecordOf(static_cast<const Player&>(about), to));
}

void PokerRoom::SendSnapshot(Member& to) {
    cs_poker_room room{.type = Type,
                       .state = _state,
                       .banker_id = _dealerId,
                       .bet_player_id = _bettorId,
                       .audit = _audit,
                       .timer = TimeLeft()};
    for (const Player* player : Everyone()) room.players.push_back(RecordOf(*player, to));
    if (_hand) {
        room.cards = _hand->Board();
        room.turn_bet_num = _hand->Level();
        room.total_bet_num = _hand->Pot();
    }

    // The stacks as they were when this betting round began.
    std::vector<std::pair<uint64_t, uint32_t>> stacks;
    for (const cs_poker_player& record : room.players) {
        // Adding the bet back undoes this round's payments: 80 left with 20 bet counts as 100.
        if (!record.is_watch) stacks.emplace_back(record.play_gold + record.bet_num, record.player.id);
    }
    std::ranges::sort(stacks, std::greater());
    if (stacks.size() > 1) {
        room.second_gold_num = stacks[1].first;
        // A leader is named only when strictly ahead: stacks of 300 and 200 name the first player,
        // while 300 and 300 give 0.
        room.gold_max_player_id = stacks[0].first > stacks[1].first ? stacks[0].second : 0;
    }
    to.account->Push(Push::room_update, room);
}

}  // namespace cardhall::standin
