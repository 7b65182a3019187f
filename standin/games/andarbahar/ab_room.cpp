/*
 * Plays rounds as a chain of timed steps, each of which books the next with Await: ready, middle
 * card, first bets, two side cards, second bets, more side cards, audit, and ready again. A
 * matching side card leads straight to the audit. Players' moves change only their own record and,
 * once everyone has acted, bring the end of betting closer. The state decides which moves are
 * legal, so each step sets it before clients can act on it.
 */
#include "core/list_parsers.h"
#include "standin/games/andarbahar/ab_game.h"

namespace cardhall::standin {
namespace {

using Phase = cs_ab_room_state;
using Push = cs_ab_push_type;
using Side = cs_ab_side_type;

// One to each side, before the second bets.
constexpr size_t kOpeningCards = 2;
// Time for the last chip to land.
constexpr double kLastCall = 0.8;
constexpr double kRobotBetsAgain = 0.45;

cs_ab_player RecordOf(const Member& member) {
    const auto& player = static_cast<const AbPlayer&>(member);
    // StandUp marks watchers as waiting too, so is_wait is narrowed to those with a seat.
    return {.player = player.account->Info(),
            .pos = player.pos,
            .gold = player.account->Gold(),
            .bets = player.bets,
            .is_bet = player.hasActed,
            .is_wait = player.waiting && player.IsSeated(),
            .is_watch = !player.IsSeated(),
            .status = player.status};
}

uint64_t Staked(const AbPlayer& player) {
    uint64_t total = 0;
    for (const cs_ab_bet& bet : player.bets) total += bet.num;
    return total;
}

}  // namespace

AbRoom::AbRoom(CardGame& game, const g_ab_room_type& row, Stakes stakes, Shuffler<cs_com_card>& shuffler)
    : RoomFor(game, row.id, stakes), _row(row), _shuffler(shuffler) {}

bool AbRoom::IsBetting() const {
    return _state == Phase::first_bet || _state == Phase::second_bet;
}

void AbRoom::SendSnapshot(Member& to) {
    cs_ab_room room{
        .type = Type, .state = _state, .first_card = _middle, .side_cards = _sideCards, .timer = TimeLeft()};
    for (const Player* player : Everyone()) room.players.push_back(RecordOf(*player));
    // There is a last card to read here, because Settle, which sets the audit state, is reached
    // only after DealSideCard has added one.
    if (_state == Phase::audit) room.win_side = _sideCards.back().type;
    to.account->Push(Push::room_update, room);
}

void AbRoom::SendMember(const Member& about, Member& to) {
    to.account->Push(Push::player_update, RecordOf(about));
}

void AbRoom::OnArriving(Member& member) {
    // Outside the ready phase a newcomer sits out the round that is already running.
    member.waiting = _state != Phase::ready;
}

void AbRoom::OnArrived() {
    // Only the first arrival starts the chain of rounds. After that Settle leads back to GetReady,
    // and a second start would run two chains in one room.
    if (!std::exchange(_hasStarted, true)) GetReady();
}

// Whoever has chips on the table stays to see what becomes of them.
bool AbRoom::MayGo(const Member& member) const {
    return static_cast<const Player&>(member).bets.empty();
}

void AbRoom::Watch(Player& player) {
    if (player.IsSeated()) AskToGo(player, cs_com_player_game_status::watch);
}

void AbRoom::StandUp(Member& member) {
    member.pos = 0;
    member.waiting = true;
    Broadcast(Push::watch_room, cs_com_uint32{.value = member.Id()});
    Announce(member);
    // The player who stood up may have been the last one the others were waiting for.
    CloseBetsIfAllActed();
}

void AbRoom::Sit(Player& player) {
    // Seat is tried last, so a player who fails the other checks is not given one.
    if (player.IsSeated() || !CanAffordRound(player) || !Seat(player))
        return player.account->Push(Push::sit_error);
    // Sitting down follows the arrival rule: in the ready phase it clears the waiting flag that
    // StandUp set, and in a later phase the player waits for the next round.
    OnArriving(player);
    Announce(player);
}

void AbRoom::SetState(Phase state) {
    _state = state;
    Broadcast(Push::state_update, cs_com_uint8{.value = ToByte(state)});
}

void AbRoom::GetReady() {
    _middle = {};
    _sideCards.clear();
    // With the bets gone, MayGo lets everybody leave until they bet again.
    for (Player* player : Everyone()) {
        player->bets.clear();
        player->hasActed = false;
    }
    SetState(Phase::ready);
    Regroup();
    AnnounceAll();
    Await(E_g_global_var::ab_ready_dur, [this] { DealMiddleCard(); });
}

void AbRoom::DealMiddleCard() {
    // Any move during the round takes this back.
    for (Player* player : Playing()) player->missedTurns += player->IsRobot() ? 0 : 1;
    // A fresh deck can't run out. After the middle card 51 cards remain, 3 of them with its
    // number, so a match comes with the 49th side card at the latest.
    _deck = _shuffler.Shuffle(FullDeck(), _server.Dice);
    _middle = Draw(_deck);
    SetState(Phase::deal);
    Broadcast(Push::deal_first_card, _middle);
    Await(E_g_global_var::ab_deal_dur, [this] { OpenBets(Phase::first_bet); });
}

void AbRoom::OpenBets(Phase phase) {
    for (Player* player : Playing()) {
        // A client that came back during the first phase was told that its player had acted.
        if (std::exchange(player->hasActed, false)) SendMember(*player, *player);
    }
    SetState(phase);
    Await(E_g_global_var::ab_bet_dur, [this] { CloseBets(); });
    for (const Player* player : Playing()) {
        // The robot may be gone by the time it has thought, so the call keeps its id and PlayRobot
        // looks it up again.
        if (player->IsRobot()) Think([this, id = player->Id()] { PlayRobot(id); }, 1, 5);
    }
}

void AbRoom::Bet(Player& player, const cs_ab_bet& bet) {
    const bool isSide = bet.type == Side::andar || bet.type == Side::bahar;
    // The maximum covers both sides and both phases together: with max_bet 1000 and 700 staked, at
    // most 300 more is accepted. Accepted bets never take the total past max_bet, so the
    // subtraction can't wrap below zero.
    const bool isWithinLimits = bet.num >= _row.min_bet && bet.num <= _row.max_bet - Staked(player);
    // SpendGold comes last because it takes the gold; a bet refused for another reason must cost
    // nothing.
    if (!MayAct(player) || !isSide || !isWithinLimits || !player.account->SpendGold(bet.num)) {
        // The true record takes the refused amount off the seat.
        return SendMember(player, player);
    }
    // A player bets once per phase, so an entry found here dates from the first one. Bets of 100
    // and then 50 on andar become a single 150, which Settle pays at one multiple.
    auto same = std::ranges::find(player.bets, bet.type, &cs_ab_bet::type);
    if (same == player.bets.end()) same = player.bets.insert(same, {.type = bet.type});
    same->num += bet.num;
    player.hasActed = true;
    Broadcast(Push::bet_update, cs_ab_bet_update{.player_id = player.Id(), .bet = bet});
    CloseBetsIfAllActed();
}

void AbRoom::Skip(Player& player) {
    // Only the second phase can be skipped. In the first, a player stays out by letting the time
    // run down.
    if (_state != Phase::second_bet || !MayAct(player)) return;
    player.hasActed = true;
    Broadcast(Push::skip_update, cs_com_uint32{.value = player.Id()});
    CloseBetsIfAllActed();
}

// A robot bets one of the room's chips, a few times over.
void AbRoom::PlayRobot(uint32_t id) {
    Player* robot = Find(id);
    if (!robot) return;
    Dice& dice = _server.Dice;
    if (_state == Phase::second_bet && !dice.Chance(kRobotBetsAgain)) return Skip(*robot);

    const std::vector<int> chips = Util::Str2List(_row.bet_list);
    const uint64_t chip = chips.at(dice.Index(chips.size()));
    // Half the maximum per bet leaves room for one in each phase. With max_bet 1000, three chips
    // of 200 are cut from 600 to 500.
    const uint64_t most = std::min<uint64_t>(robot->account->Gold(), _row.max_bet / 2);
    const uint64_t amount = std::min<uint64_t>(chip * dice.Between(1, 3), most);
    Bet(*robot, {.type = dice.Chance(0.5) ? Side::andar : Side::bahar, .num = amount});
}

void AbRoom::CloseBetsIfAllActed() {
    // This also holds when nobody is playing, so an empty table doesn't wait out the phase.
    if (IsBetting() && std::ranges::all_of(Playing(), &Player::hasActed)) {
        // The minimum only ever shortens the phase: with 5 seconds left it ends in 0.8, with 0.3
        // left it still ends in 0.3.
        Await(std::min(kLastCall, SecondsLeft()), [this] { CloseBets(); });
    }
}

void AbRoom::CloseBets() {
    Broadcast(Push::all_bet);
    // Leaving the betting state makes MayAct refuse moves that arrive from now on.
    SetState(Phase::deal);
    Await(E_g_global_var::ab_pause_dur, [this] { DealSideCard(); });
}

void AbRoom::DealSideCard() {
    // The count before this card picks the side: 0 gives andar, 1 bahar, and after the second bets
    // 2 gives andar again.
    const cs_ab_card dealt{.type = _sideCards.size() % 2 == 0 ? Side::andar : Side::bahar,
                           .card = Draw(_deck)};
    _sideCards.push_back(dealt);
    Broadcast(Push::deal_card, dealt);

    const double pause = _server.Setting(E_g_global_var::ab_pause_dur);
    // The match is checked before the count, since a match on the second card must settle the
    // round and not open the second bets.
    if (dealt.card.num == _middle.num) return Await(1.5 * pause, [this] { Settle(); });
    if (_sideCards.size() == kOpeningCards)
        return Await(1.5 * pause, [this] { OpenBets(Phase::second_bet); });
    Await(pause, [this] { DealSideCard(); });
}

// In single precision, as the client books it.
uint64_t AbRoom::Payout(uint64_t stake, bool isFirst) const {
    // The cast drops fractions, and a float holds whole numbers exactly only up to 16,777,216, so
    // larger amounts may come out slightly off. Computing in integers or doubles would then
    // disagree with the client.
    const auto times = [](uint64_t amount, float factor) {
        return static_cast<uint64_t>(static_cast<float>(amount) * factor);
    };
    const uint64_t gross = isFirst ? times(stake, _row.first_multiple) : stake * _row.multiple;
    // The charge applies to the whole gross, stake included. A later win of 100 at multiple 2 and
    // charge 0.05 gives 200 gross, 10 charged and 190 paid.
    return gross - times(gross, _row.charge);
}

void AbRoom::Settle() {
    // A match within the two opening cards earns the first multiple. Past them, the second bets
    // have already been opened.
    const cs_ab_audit result{.type = _sideCards.back().type, .is_first = _sideCards.size() <= kOpeningCards};
    SetState(Phase::audit);
    Broadcast(Push::audit, result);
    for (const Player* player : Playing()) {
        if (player->bets.empty()) continue;
        const auto won = std::ranges::find(player->bets, result.type, &cs_ab_bet::type);
        // Bet already took the stakes, so the payout is all that comes back, and a stake on the
        // losing side is gone. A payout of zero is still recorded, as a lost round.
        const uint64_t payout = won != player->bets.end() ? Payout(won->num, result.is_first) : 0;
        player->account->AddGold(payout, Tell::Later);
        player->account->RecordRound(E_g_game_type::andar_bahar, payout != 0, payout, _row.player_exp);
        Banter(*player);
    }
    Await(E_g_global_var::ab_audit_dur, [this] { GetReady(); });
}

}  // namespace cardhall::standin
