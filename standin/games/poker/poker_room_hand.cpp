/*
 * Takes a hand from one timed step to the next. GetReady leads to BeginHand, Deal, BeginLooking
 * and NextTurn; then Play and NextTurn alternate until EndBettingRound turns more cards or goes to
 * ShowDown, which leads back to GetReady. Holdem decides what each move costs, and the room takes
 * the same chips off the player's stack. Moves by people, robots and the turn clock all go through
 * Play.
 */
#include <stdexcept>

#include "standin/games/poker/poker_game.h"
#include "standin/games/poker/strategy.h"

namespace cardhall::standin {

using Phase = cs_poker_room_state;
using Push = cs_poker_push_type;
using Setting = E_g_global_var;

poker::Holdem& PokerRoom::Running() {
    if (!_hand) throw std::logic_error("no hand is under way");
    return *_hand;
}

void PokerRoom::SetState(Phase state) {
    _state = state;
    Broadcast(Push::state_update, cs_com_uint8{.value = ToByte(state)});
}

void PokerRoom::GetReady() {
    // With the hand gone first, ContenderOf finds nobody, so the records sent below carry no old
    // bets and MayGo holds no one back.
    _hand.reset();
    _audit = {};
    _dealerId = 0;
    // Robots must have their new chips, and broke players their mark, before the table is
    // regrouped and counted.
    SeeOffTheBroke();
    Regroup();
    const bool canPlay = Playing().size() > 1;
    SetState(canPlay ? Phase::ready : Phase::waiting);
    AnnounceAll();
    // No step is due now. OnArrived starts the table again once two are seated.
    if (!canPlay) return StopClock();
    Await(Setting::poker_ready_dur, [this] { BeginHand(); });
}

void PokerRoom::BeginHand() {
    // Players can go during the ready time, so the count is taken again.
    if (Playing().size() < 2) return GetReady();
    const Player& dealer = *Playing(_dealerPos).front();
    _dealerPos = dealer.pos;
    _dealerId = dealer.Id();

    std::vector<poker::Contender> contenders;
    // Asked for again with the new dealer's place, because Holdem needs its players from the
    // dealer's left, with the dealer last.
    for (Player* player : Playing(_dealerPos)) {
        player->hasLooked = false;
        contenders.push_back({.id = player->Id(), .stack = player->stack});
    }
    _hand.emplace(std::move(contenders), _game.Deck.Shuffle(FullDeck(), _server.Dice), _row.min_bet);

    // Only a snapshot can tell the clients who the dealer is.
    SetState(Phase::default_bet);
    Await(Setting::poker_default_bet_dur, [this] { Deal(); });
    // Sent before the blinds are paid, so the snapshot shows whole stacks and the blinds follow as
    // a change of their own.
    for (Player* player : Everyone()) SendSnapshot(*player);

    const cs_poker_default_bet blinds = _hand->PostBlinds();
    // Takes what was really paid, which is less than the blind when the stack was short, so both
    // copies of the stack agree.
    for (const cs_poker_bet& blind : blinds.bets) Find(blind.player_id)->stack -= blind.bet;
    Broadcast(Push::default_bet_update, blinds);
}

void PokerRoom::Deal() {
    for (const Player* player : Playing()) {
        player->account->Push(Push::deal_cards,
                              cs_poker_cards{.player_id = player->Id(), .cards = ContenderOf(*player)->hole});
    }
    SetState(Phase::deal);
    Await(Setting::poker_deal_dur, [this] { BeginLooking(); });
}

void PokerRoom::BeginLooking() {
    SetState(Phase::look);
    Await(Setting::poker_look_dur, [this] {
        // When time runs out, everyone is made to look. For those who already have, Look does
        // nothing.
        for (Player* player : Playing()) Look(*player);
    });
    for (const Player* player : Playing()) {
        if (player->IsRobot()) Think([this, id = player->Id()] { Look(*Find(id)); }, 0.8, 2.5);
    }
}

void PokerRoom::Look(Player& player) {
    // The exchange stands last, so a look at the wrong time is not remembered, and a second look
    // sends no second push.
    if (_state != Phase::look || !ContenderOf(player) || std::exchange(player.hasLooked, true)) return;
    Broadcast(Push::look_end, cs_com_uint32{.value = player.Id()});
    // The last player to look starts the betting without waiting for the clock.
    if (std::ranges::all_of(Playing(), &Player::hasLooked)) NextTurn();
}

void PokerRoom::NextTurn() {
    if (_state != Phase::bet) SetState(Phase::bet);
    const poker::Contender* next = Running().ToAct();
    GiveTurnTo(next ? next->id : 0);
    if (!next) {
        // The last chips land before the cards come.
        constexpr double kBreath = 0.8;
        return Await(kBreath, [this] { EndBettingRound(); });
    }

    // A raise that the client sends by itself at the last moment needs time to arrive.
    constexpr double kGrace = 0.4;
    // The turn clock is set for robots as well; their own move normally comes well before it.
    Await(_server.Setting(Setting::poker_bet_dur) + kGrace, [this] { MissTurn(); });
    if (!Find(_bettorId)->IsRobot()) return;
    Think(
        [this] {
            Play(_bettorId, RobotsPlay ? RobotsPlay(Running()) : poker::Decide(Running(), _server.Dice));
        },
        1, 2.6);
}

void PokerRoom::GiveTurnTo(uint32_t playerId) {
    _bettorId = playerId;
    Broadcast(Push::bet_player_update, cs_com_uint32{.value = playerId});
}

void PokerRoom::Play(uint32_t playerId, poker::Decision decision) {
    if (playerId != _bettorId || !_hand) return;
    // A refusal does not reach NextTurn, so the turn clock runs on and the player gains no time by
    // it.
    const std::optional<cs_poker_bet> bet = _hand->Play(decision);
    // The reply ends the turn on the client, so a refused move has to hand it back.
    if (!bet) return GiveTurnTo(playerId);

    // This is what the move added, not the player's total for the round.
    Find(playerId)->stack -= bet->bet;
    Broadcast(Push::bet_update, *bet);
    NextTurn();
    // A fold may free a player who asked to go. They are released last, when the turn has already
    // passed on.
    ReleaseLeavers();
}

void PokerRoom::MissTurn() {
    // Counted before Play, which moves _bettorId on to the next player.
    ++Find(_bettorId)->missedTurns;
    const poker::Holdem& hand = Running();
    // Holdem refuses a check when chips are owed, so the choice made here is one it accepts.
    const bool owes = hand.ToAct()->bet < hand.Level();
    Play(_bettorId, {owes ? poker::Move::Fold : poker::Move::Check});
}

void PokerRoom::EndBettingRound() {
    const poker::Holdem& hand = Running();
    // With everyone all in, ToAct stays null, and the board fills up through this method without
    // any bets.
    if (hand.Standing() < 2 || hand.BoardIsFull()) return ShowDown();
    TurnCards();
}

void PokerRoom::TurnCards() {
    // The board must grow before the loop, since HandTypeOf reads it for each player.
    const std::vector<cs_com_card> cards = Running().TurnCards();
    SetState(Phase::flop);
    for (const Player* player : Everyone()) {
        const poker::Contender* contender = ContenderOf(*player);
        const uint8_t type = contender ? HandTypeOf(*contender) : 0;
        player->account->Push(Push::flop_cards,
                              cs_poker_cards{.player_id = player->Id(), .cards = cards, .card_type = type});
    }
    Await(Setting::poker_flop_dur, [this] { NextTurn(); });
}

void PokerRoom::ShowDown() {
    poker::Holdem& hand = Running();
    const poker::Payout payout = hand.Settle();
    for (const poker::Contender& contender : hand.Players()) {
        if (contender.Folded()) {
            RecordResult(contender, false, 0);
        } else {
            _audit.players.push_back(Pay(contender, payout));
        }
    }
    // When all others folded there is no contest to show, and the empty list also shortens the
    // wait in ShowdownSeconds.
    if (hand.Standing() > 1) {
        for (const std::vector<uint32_t>& winners : payout.pots) _audit.list.push_back({.list = winners});
    }
    ++_handsPlayed;

    SetState(Phase::audit);
    Broadcast(Push::audit_update, _audit);
    Await(ShowdownSeconds(), [this] { GetReady(); });
    Banter(*Find(payout.pots.front().front()));
}

cs_poker_audit_info PokerRoom::Pay(const poker::Contender& contender, const poker::Payout& payout) {
    const uint64_t chips = payout.won.contains(contender.id) ? payout.won.at(contender.id) : 0;
    // Chips that merely come back are no win: a player who paid 500, loses the main pot and gets
    // 200 back has lost. A share of the main pot counts as a win even if it is smaller than what
    // was paid.
    const bool won = chips > contender.paid || std::ranges::count(payout.pots.front(), contender.id) > 0;
    Find(contender.id)->stack += chips;
    RecordResult(contender, won, won ? chips : 0);

    cs_poker_audit_info entry{.player_id = contender.id,
                              .win_num = static_cast<uint32_t>(std::min<uint64_t>(chips, UINT32_MAX))};
    const poker::Holdem& hand = Running();
    // A player left alone wins without showing cards, so the entry carries only the chips, and the
    // tally skips the hand.
    if (hand.Standing() < 2) return entry;

    const poker::BestHand best = poker::BestOf(contender.hole, hand.Board());
    entry.cards = contender.hole;
    entry.card_type = ToByte(best.rank.type);
    for (const cs_com_card& card : best.cards) {
        (std::ranges::count(contender.hole, card) > 0 ? entry.own_cards : entry.flop_cards).push_back(card);
    }
    _game.Tally.Record(entry.card_type, won);
    return entry;
}

void PokerRoom::RecordResult(const poker::Contender& contender, bool won, uint64_t chips) {
    const Player* player = Find(contender.id);
    // Someone who folded may have left the table before the showdown.
    if (!player) return;
    Account& account = *player->account;
    account.RecordRound(E_g_game_type::poker, won, chips, _row.player_exp);
    if (!won) return;

    // The type must match exactly, so a full house does not count as three of a kind. A win before
    // the flop has type 0.
    const uint8_t type = HandTypeOf(contender);
    if (type == E_g_poker_card_type::two_pair) account.AdvanceTask(E_g_task::poker_two_pair);
    if (type == E_g_poker_card_type::three_kind) account.AdvanceTask(E_g_task::poker_three_kind);
    if (type == E_g_poker_card_type::straight) account.AdvanceTask(E_g_task::poker_straight);
}

// The clients show each hand in turn and then pay each pot, with a growing pause between the pots.
double PokerRoom::ShowdownSeconds() const {
    const double perPot = _server.Setting(Setting::poker_audit_gold_dur);
    if (_audit.list.empty() || !_hand) return perPot;

    double seconds = _hand->Standing() * _server.Setting(Setting::poker_audit_flop_dur);
    // With perPot at 2, three pots take 2, 2.5 and 3 seconds, 7.5 in all.
    for (size_t pot = 0; pot < _audit.list.size(); ++pot) seconds += perPot + 0.5 * static_cast<double>(pot);
    return seconds;
}

}  // namespace cardhall::standin
