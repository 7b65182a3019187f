/*
 * Carries out the moves of a Teen Patti turn: bet, look, pack, show and side show. Each public
 * move first checks the state and the player, and returns silently when it doesn't fit, so timers,
 * robots and people can go through the same methods. A paid move passes CanPay and then Pay, which
 * leaves the price for the next player in _lastBet and _lastBetWasSeen. Moves that use up the turn
 * end in NextTurn or Settle, at once or by a timer.
 */
#include "standin/games/teen_patti/game.h"

namespace cardhall::standin::teenpatti {
namespace {

using Push = cs_game_tp_push_type;
using CardState = cs_game_tp_card_state;

}  // namespace

std::vector<Gambler*> Table::Active(uint8_t pos) const {
    std::vector<Gambler*> players = Playing(pos);
    std::erase_if(players, [](const Gambler* player) { return !player->IsActive(); });
    return players;
}

// A seen player pays twice what a blind one does, so the last bet is converted when the two
// differ. After a blind bet of 100, a blind player owes 100 and a seen one 200, or 150 if _maxBet
// is 150. After a seen bet of 200, a blind player owes 100.
uint32_t Table::StakeOf(const Gambler& player) const {
    if (player.HasSeen() == _lastBetWasSeen) return _lastBet;
    return player.HasSeen() ? std::min(_lastBet * 2, _maxBet) : _lastBet / 2;
}

// A raise doubles the player's own stake, and both the cap and the gold must cover the result.
// With _maxBet at 1000 and a blind bet of 400, a seen player may pay 800 but not raise to 1600.
bool Table::CanPay(const Gambler& player, bool isRaise) const {
    return StakeOf(player) * (isRaise ? 2 : 1) <= std::min<uint64_t>(_maxBet, player.account->Gold());
}

Gambler* Table::SideShowRival(const Gambler& player) const {
    // The player is the last of these.
    const std::vector<Gambler*> active = Active(player.pos);
    // With only two left the way to compare hands is Show. The rival is the nearest active player
    // before this one, and both must have seen their cards.
    if (active.size() < 3 || !player.HasSeen()) return nullptr;
    Gambler* before = active[active.size() - 2];
    return before->HasSeen() ? before : nullptr;
}

// The balance is pushed with each bet, since the client's buttons go by it.
void Table::Pay(Gambler& player, bool isRaise) {
    // StakeOf reads _lastBet and _lastBetWasSeen as the previous player left them, so the stake is
    // worked out before either is overwritten.
    _lastBet = StakeOf(player) * (isRaise ? 2 : 1);
    _lastBetWasSeen = player.HasSeen();
    player.account->SpendGold(_lastBet);
    player.staked += _lastBet;
    ++player.bets;
    _pot += _lastBet;
    TellBet(player.Id(), _lastBet, player.staked, isRaise);
}

void Table::TellBet(uint32_t playerId, uint32_t amount, uint64_t staked, bool isRaise) {
    // Needs _lastBetWasSeen to describe this amount already. A seen bet of 200 and a blind bet of
    // 100 both announce 100 for blind players and 200 for seen ones.
    const uint32_t blindStake = _lastBetWasSeen ? amount / 2 : amount;
    Broadcast(Push::bet_info_update, cs_game_tp_bet_info{.bet_player_id = playerId,
                                                         .bet_num_cur = amount,
                                                         .bet_num_acc = staked,
                                                         .look_bet_num = blindStake * 2,
                                                         .no_look_bet_num = blindStake,
                                                         .total_bet_num = static_cast<uint32_t>(_pot),
                                                         .is_double = isRaise,
                                                         .cur_bet_num = amount,
                                                         .is_look = _lastBetWasSeen});
}

void Table::SetCardState(Gambler& player, CardState state) {
    player.cardState = state;
    Broadcast(Push::card_state_update, cs_com_uint32_double{.value1 = player.Id(), .value2 = ToByte(state)});
}

// The cards stay in the player's hand until GetReady, so RecordResult can still evaluate them
// here.
void Table::Fold(Gambler& player) {
    SetCardState(player, CardState::give_up);
    RecordResult(player, false);
}

void Table::Bet(Gambler& player, const cs_com_bool& isRaise) {
    if (!HasTurn(player) || !CanPay(player, isRaise.b)) return;
    Pay(player, isRaise.b);
    NextTurn();
}

// Anyone may look at any time. On their own turn the table waits for them.
void Table::Look(Gambler& player) {
    if (!IsRoundRunning() || player.cardState != CardState::no_look) return;
    if (HasTurn(player)) {
        // Taken before Await starts the timer for looking, after which SecondsLeft no longer tells
        // what remained of the turn.
        _turnLeft = SecondsLeft();
        SetState(State::look_card);
        // Runs at the deadline, and sooner for a robot. Whichever call comes second finds the
        // state changed, and EndLook ignores it.
        const auto end = [this] { EndLook(*Find(_turnId)); };
        Await(E_g_global_var::tp_look_card_dur, end);
        if (player.IsRobot()) Think(end, 0.8, 1.6);
    }
    player.account->Push(Push::send_card, HandOf(player));
    SetCardState(player, CardState::look);
    Broadcast(Push::look_card);
}

void Table::EndLook(Gambler& player) {
    if (_state != State::look_card || player.Id() != _turnId) return;
    // Gives back what was left of the turn, but at least the setting's seconds: with 2 left and a
    // setting of 5, the player gets 5.
    AwaitMove(std::max<double>(_turnLeft, _server.Setting(E_g_global_var::tp_look_card_operation_dur)));
}

void Table::Pack(Gambler& player) {
    if (!HasTurn(player)) return;
    // Folding comes before NextTurn, which counts the active players to decide whether the round
    // is over.
    Fold(player);
    Banter(player);
    NextTurn();
}

void Table::Show(Gambler& player) {
    if (!HasTurn(player) || Active().size() != 2 || !CanPay(player, false)) return;
    Pay(player, false);
    // Active from the caller's own seat puts the caller last, and Settle gives a tie to the first,
    // so the caller loses with equal hands. A blind player may call a show too.
    Settle(Active(player.pos));
}

void Table::AskSideShow(Gambler& player) {
    const Gambler* rival = HasTurn(player) ? SideShowRival(player) : nullptr;
    if (!rival || !CanPay(player, false)) return;
    // AnswerSideShow checks the rival's id against this pair, and MayGo keeps both at the table
    // until NextTurn clears it.
    _sideShow = {.value1 = player.Id(), .value2 = rival->Id()};
    SetState(State::side_card_request);
    // The asker pays the normal stake for asking, whatever the answer is.
    Pay(player, false);
    Broadcast(Push::side_show_request, _sideShow);

    // Silence counts as a refusal. A robot's answer may come first, and then the state check in
    // AnswerSideShow stops a second one.
    Await(E_g_global_var::tp_side_card_dur,
          [this] { AnswerSideShow(*Find(_sideShow.value2), {.b = false}); });
    if (!rival->IsRobot()) return;
    Think([this] {
        Gambler& robot = *Find(_sideShow.value2);
        AnswerSideShow(robot, {.b = _game.RobotAccepts(ValueOf(robot.cards), _server.Dice)});
    });
}

// With equal hands the one who asked loses. Only the two of them are sent the cards.
void Table::AnswerSideShow(Gambler& player, const cs_com_bool& accepts) {
    if (_state != State::side_card_request || player.Id() != _sideShow.value2) return;
    Gambler& asker = *Find(_sideShow.value1);
    const bool askerWins = ValueOf(asker.cards) > ValueOf(player.cards);
    SetState(State::side_card_result);

    for (Gambler* viewer : Everyone()) {
        cs_game_tp_side_result result{.is_agree = accepts.b,
                                      .initiator = {.player_id = asker.Id()},
                                      .acceptor = {.player_id = player.Id()}};
        if (accepts.b) result.win_player_id = (askerWins ? asker : player).Id();
        if (accepts.b && (viewer == &asker || viewer == &player)) {
            result.initiator.card_list = HandOf(asker);
            result.acceptor.card_list = HandOf(player);
        }
        viewer->account->Push(Push::side_show_result, result);
    }
    // _turnPos still holds the asker's seat, so play goes on after the asker, whoever folded.
    if (accepts.b) Fold(askerWins ? player : asker);
    Await(accepts.b ? E_g_global_var::tp_side_card_result_show_time
                    : E_g_global_var::tp_side_card_initiator_wait_time,
          [this] { NextTurn(); });
}

}  // namespace cardhall::standin::teenpatti
