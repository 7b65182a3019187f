/*
 * Runs a Teen Patti round as a chain of timed steps: GetReady, TakeBoot, Deal, then NextTurn again
 * and again until Settle, which leads back to GetReady. Each step sets the state, tells the
 * clients and uses Await to start the next one. The moves of the players come in between and call
 * NextTurn or Settle themselves. _bankerPos carries over from round to round, while the pot, the
 * last bet and the hands are reset in GetReady.
 */
#include "standin/games/teen_patti/game.h"
#include "standin/shop/jackpot.h"

namespace cardhall::standin::teenpatti {
namespace {

using Push = cs_game_tp_push_type;
using CardState = cs_game_tp_card_state;

constexpr int kHandSize = 3;
constexpr double kBootChipsLand = 0.8;
// A client that reveals fewer hands than this pauses for as long instead.
constexpr int kLeastReveals = 2;

// Both kinds of sequence count for the same task. The hand types that fall to the default have
// none.
std::optional<E_g_task> TaskForWinningWith(E_g_tp_card_type hand) {
    switch (hand) {
        case E_g_tp_card_type::normal: return E_g_task::tp_high_card;
        case E_g_tp_card_type::pair: return E_g_task::tp_pair;
        case E_g_tp_card_type::sequence:
        case E_g_tp_card_type::pure_sequence: return E_g_task::tp_sequence;
        default: return std::nullopt;
    }
}

}  // namespace

void Table::SetState(State state) {
    _state = state;
    Broadcast(Push::room_state_update, cs_com_uint8{.value = ToByte(state)});
}

// Starts a round over, or stops the clock when fewer than two members are left. OnArrived calls it
// again once there are two.
void Table::GetReady() {
    Regroup();
    for (Gambler* player : Everyone()) {
        player->cards.clear();
        player->cardState = CardState::none;
        player->staked = player->bets = 0;
    }
    _pot = _lastBet = _turnId = 0;
    _lastBetWasSeen = false;

    const bool hasCompany = _members.size() >= 2;
    SetState(hasCompany ? State::ready : State::waiting);
    AnnounceAll();
    if (!hasCompany) return StopClock();
    Await(E_g_global_var::tp_ready_dur, [this] { TakeBoot(); });
}

void Table::TakeBoot() {
    const std::vector<Gambler*> players = Playing(_bankerPos);
    // The full boot becomes the last bet even if someone can't cover it, so the first stakes are
    // reckoned from it.
    _lastBet = Limits.min_bet;
    for (Gambler* player : players) {
        // Whoever has less gold than the boot puts in all of it: with a boot of 100 and 60 gold,
        // 60 goes into the pot. The boot isn't counted in bets.
        player->staked = std::min<uint64_t>(_lastBet, player->account->Gold());
        player->account->SpendGold(player->staked);
        _pot += player->staked;
    }
    // Player id 0 stands for the whole table, as the boot is announced once and not per player.
    TellBet(0, _lastBet, _lastBet, false);

    SetState(State::first_bet);
    // The list starts after the old banker's seat, so the role moves on by one player each round.
    _bankerPos = players.front()->pos;
    const uint32_t oldBanker = std::exchange(_bankerId, players.front()->Id());
    Broadcast(Push::banker_changed,
              cs_game_tp_change_banker{.old_banker = oldBanker, .new_banker = _bankerId});
    Broadcast(Push::first_bet);
    // The two waits add up to tp_first_bet_dur. If that is 2 seconds, the cards are dealt 1.2
    // seconds after the first wait ends.
    Await(kBootChipsLand, [this] {
        // Clients book the boot of their room type, which is not the one that a friend room has chosen.
        if (!IsPublic()) AnnounceAll();
        Await(_server.Setting(E_g_global_var::tp_first_bet_dur) - kBootChipsLand, [this] { Deal(); });
    });
}

void Table::Deal() {
    std::deque<cs_com_card> deck = _game.Deck.Shuffle(FullDeck(), _server.Dice);
    for (Gambler* player : Playing()) {
        for (int i = 0; i < kHandSize; ++i) player->cards.push_back(Draw(deck));
        player->cardState = CardState::no_look;
    }
    // NextTurn looks from the seat after _turnPos, so the player after the banker moves first and
    // the banker last.
    _turnPos = _bankerPos;
    SetState(State::deal_card);
    Await(E_g_global_var::tp_send_card_dur, [this] { NextTurn(); });
}

void Table::NextTurn() {
    // Ends the last side show before anything else, which frees its two players to leave under
    // MayGo.
    _sideShow = {};
    const std::vector<Gambler*> active = Active(_turnPos);
    // A pot that has reached the limit ends the round with all active players comparing hands.
    // With one player left, that one wins without a comparison.
    if (active.size() < 2 || _pot >= Limits.total_bet) return Settle(active);

    Gambler& player = *active.front();
    _turnId = player.Id();
    _turnPos = player.pos;
    Broadcast(Push::bet_player_update, cs_com_uint32{.value = _turnId});
    AwaitMove(_server.Setting(E_g_global_var::tp_bet_dur));
    // After enough blind bets the cards are turned up for the player. This follows AwaitMove
    // because Look pauses the turn only if the state is already bet. Look does nothing for a
    // player who has seen them.
    if (player.bets >= _server.Setting(E_g_global_var::tp_no_look_max_times)) Look(player);
    ReleaseLeavers();
}

// Opens the turn of _turnId, either new from NextTurn or resumed from EndLook. When the time runs
// out the turn counts as missed and the player packs.
void Table::AwaitMove(double seconds) {
    SetState(State::bet);
    Await(seconds, [this] {
        Gambler& player = *Find(_turnId);
        ++player.missedTurns;
        Pack(player);
    });
    if (Find(_turnId)->IsRobot()) Think([this] { PlayRobot(); }, 1.2, 2.8);
}

// A robot is given its hand only after it has looked, and its choice goes through the same methods
// and checks as a person's. ChooseMove packs first when canPay is false, which is why canShow
// doesn't look at the gold.
void Table::PlayRobot() {
    Gambler& robot = *Find(_turnId);
    const Situation situation{.hand = robot.HasSeen() ? std::optional(ValueOf(robot.cards)) : std::nullopt,
                              .bets = robot.bets,
                              .canPay = CanPay(robot, false),
                              .canRaise = CanPay(robot, true),
                              .canShow = Active().size() == 2,
                              .canSideShow = SideShowRival(robot) != nullptr};
    switch (_game.RobotMove(situation, _server.Dice)) {
        case Move::Look: return Look(robot);
        case Move::Pack: return Pack(robot);
        case Move::Chaal: return Bet(robot, {.b = false});
        case Move::Raise: return Bet(robot, {.b = true});
        case Move::Show: return Show(robot);
        case Move::SideShow: return AskSideShow(robot);
    }
}

// Of equal hands the first wins, so whoever calls a show comes last.
void Table::Settle(const std::vector<Gambler*>& contenders) {
    Gambler& winner = **std::ranges::max_element(
        contenders, {}, [](const Gambler* player) { return ValueOf(player->cards); });
    // Fractions of a coin are dropped. From a pot of 1000, a charge of 0.125 takes 125 and leaves
    // the winner 875, while a pool_draw of 0.0625 adds 62 to the jackpot. Only the charge lowers
    // the winnings.
    const auto share = [this](float fraction) {
        return static_cast<uint64_t>(static_cast<double>(_pot) * fraction);
    };
    const uint64_t winnings = _pot - share(Limits.charge);
    _server.Get<Jackpot>().Pool += share(Limits.pool_draw);
    winner.account->AddGold(winnings, Tell::Later);

    cs_game_tp_audit audit{.win_player_id = winner.Id(), .win_gold = static_cast<uint32_t>(winnings)};
    for (Gambler* player : contenders) {
        // A winner whose rivals have all folded doesn't have to show the cards, so the list stays
        // empty.
        if (contenders.size() > 1)
            audit.players.push_back({.player_id = player->Id(), .card_list = HandOf(*player)});
        // The contenders are those still active. The others had their loss recorded when they
        // folded or left, so each player is counted once a round.
        RecordResult(*player, player == &winner, winnings);
    }
    SetState(State::audit);
    PayJackpot(winner, ValueOf(winner.cards).Type());
    Broadcast(Push::audit_update, audit);
    for (const Gambler* player : contenders) Banter(*player);

    const int reveals = std::max(static_cast<int>(audit.players.size()), kLeastReveals);
    Await(_server.Setting(E_g_global_var::tp_audit_animator_dur) +
              reveals * _server.Setting(E_g_global_var::tp_audit_flop_dur),
          [this] { GetReady(); });
    ReleaseLeavers();
}

void Table::PayJackpot(Gambler& winner, E_g_tp_card_type hand) {
    // Robots take nothing from the jackpot. The comparison relies on the order of the hand types,
    // and of those let through, trail_or_set has a share of its own.
    if (winner.IsRobot() || hand > E_g_tp_card_type::pure_sequence) return;
    const auto share = hand == E_g_tp_card_type::trail_or_set
                           ? E_g_global_var::tp_max_card_type_win_reward_scale
                           : E_g_global_var::tp_second_card_type_win_reward_scale;
    const uint64_t bonus = _server.Get<Jackpot>().Take(_server.Tables.GlobalVarTable.GetVarFloat(share));
    winner.account->AddGold(bonus, Tell::Later);
    winner.account->Push(Push::audit_bonus_reward, cs_com_uint64{.value = bonus});
}

void Table::RecordResult(Gambler& player, bool won, uint64_t winnings) {
    const E_g_tp_card_type hand = ValueOf(player.cards).Type();
    _game.Tally.Record(ToByte(hand), won);
    player.account->RecordRound(E_g_game_type::teen_patti, won, winnings, Limits.player_exp);
    if (const auto task = TaskForWinningWith(hand); won && task) player.account->AdvanceTask(*task);
}

}  // namespace cardhall::standin::teenpatti
