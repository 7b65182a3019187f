/*
 * Plays one deal of Rummy, from the shuffle to the payout. NextTurn gives the turn to a player,
 * who draws and then discards, drops or shows; EndTurn leads back to NextTurn after a pause. A
 * show is judged by JudgeShow: FailShow returns to the turns, while Win has the others declare
 * their hands, and Settle then pays the pool. All of it shares _deal, whose step and ids say whose
 * move is due, and requests that don't fit are ignored. Each stage sets the clock with Await, so a
 * silent player can't hold up the deal.
 */
#include "standin/games/rummy/rummy_game.h"
#include "standin/games/rummy/strategy.h"

namespace cardhall::standin {
namespace {

constexpr uint8_t kCardsInADeck = 54;
// A loser whose hand is complete too still pays this much.
constexpr int kLeastPoints = 2;
constexpr double kRobotGivesUp = 0.6;

// What the client's animations take, in seconds.
constexpr double kDiscardTime = 0.6, kDropTime = 1, kPenaltyTime = 2.7, kPayoutTime = 3.2;
// A stock of 30 cards takes 1.4 + 3 = 4.4 seconds.
constexpr double kReshuffleTime = 1.4, kReshuffleTimePerCard = 0.1;

}  // namespace

// The snapshot goes out before the cards: it alone names the dealer, and frees the first open card.
void RummyRoom::BeginDeal() {
    // The first in play after the last banker's seat, so the bank moves round. With turnPos on the
    // banker, the first turn goes to the player after them.
    const Player& banker = *Playing(_bankerPos).front();
    _bankerId = banker.Id();
    _deal.turnPos = _bankerPos = banker.pos;
    // The clock is set before the snapshots go out, so that TimeLeft already speaks of this phase.
    Await(E_g_global_var::rummy_deal_dur, [this] { NextTurn(); });
    EnterPhase(Phase::deal);
    for (const auto& member : _members) SendSnapshot(*member);

    RummyCards cards;
    for (const g_rummy_card& card : _server.Tables.RummyCard) {
        if (card.id <= _rules.deck_num * kCardsInADeck) cards.push_back(card.id);
    }
    _deal.stock = _game.Cards.Shuffle(cards, _server.Dice);
    // The cut card joins neither the pile nor a hand, so it stays out of play for the whole deal.
    _deal.cutCard = Draw(_deal.stock);
    _deal.pile = {Draw(_deal.stock)};
    // Needed before the hands are dealt, as a robot's cards are arranged with it.
    _deal.judge.emplace(_server.Tables, _deal.cutCard);
    for (Player* player : Playing(_bankerPos)) {
        cs_rummy_deal deal{.special_card = _deal.cutCard, .discard = _deal.pile.front()};
        while (deal.cards.size() < _rules.card_num)
            player->deal.hand.Add(deal.cards.emplace_back(Draw(_deal.stock)));
        player->deal.hand.Rearrange(player->IsRobot() ? Arrange(Judge(), deal.cards)
                                                      : RummyGroups{{.cards = deal.cards}});
        player->account->Push(Push::deal_card, deal);
    }
}

// In the order of play, from the next to move.
std::vector<RummyPlayer*> RummyRoom::Contenders() const {
    // Whoever moved last comes last: after a turn at seat 2, with players at 1, 2 and 4, the order
    // is 4, 1, 2.
    std::vector<Player*> players = Playing(_deal.turnPos);
    std::erase_if(players, [](const Player* player) { return !player->IsInDeal(); });
    return players;
}

void RummyRoom::EndTurn(double pause) {
    _deal.step = Step::Nothing;
    Await(pause, [this] { NextTurn(); });
}

void RummyRoom::NextTurn() {
    const std::vector<Player*> contenders = Contenders();
    Player& player = *contenders.front();
    if (contenders.size() == 1) return Win(player);
    // turnPos has not moved yet, so the same player is next after the reshuffle. With a single
    // open card there is nothing to shuffle, and the turn goes on with an empty stock.
    if (_deal.stock.empty() && _deal.pile.size() > 1) return Reshuffle();

    _deal.turnId = player.Id();
    _deal.turnPos = player.pos;
    _deal.step = Step::Draw;
    EnterPhase(Phase::draw);
    Broadcast(Push::draw_player_update, cs_com_uint32{.value = player.Id()});
    // Before LetRobot, because Await would drop the robot's thought.
    Await(E_g_global_var::rummy_draw_dur, [this] { MissTurn(); });
    LetRobot(player, &RummyRoom::RobotDraws, 0.7, 1.8);
}

// The front of the pile is its top card. It stays open, and the rest becomes the stock.
void RummyRoom::Reshuffle() {
    _deal.stock.assign(_deal.pile.begin() + 1, _deal.pile.end());
    _server.Dice.Shuffle(_deal.stock);
    _deal.pile.resize(1);
    Broadcast(Push::pile_update, cs_com_uint8{.value = static_cast<uint8_t>(_deal.stock.size())});
    EndTurn(kReshuffleTime + kReshuffleTimePerCard * static_cast<double>(_deal.stock.size()));
}

// A card that was drawn goes back on the pile.
void RummyRoom::MissTurn() {
    Player& player = *Find(_deal.turnId);
    if (MustDiscard(player)) PutDown(player, _deal.drawnCard, false);
    // The next turn is on the clock before the player may be removed. Remove must stay last, as it
    // destroys `player`.
    EndTurn(kDiscardTime);
    if (++player.missedTurns >= kMostMissedTurns) Remove(player, Reason::not_operation);
}

// An open joker may be taken only until the first card of the deal is put down.
bool RummyRoom::MayTakeOpenCard() const {
    return !_deal.pile.empty() && (_deal.isFirst || !Judge().IsJoker(_deal.pile.front()));
}

void RummyRoom::DrawCard(Player& player, const cs_com_uint8& pile) {
    const bool isOpen = pile.value == ToByte(cs_rummy_pile_type::discard);
    if (!MustDraw(player) || (isOpen ? !MayTakeOpenCard() : _deal.stock.empty())) return;
    _deal.drawnCard = isOpen ? _deal.pile.front() : Draw(_deal.stock);
    if (isOpen) _deal.pile.erase(_deal.pile.begin());
    _deal.step = Step::Discard;
    player.deal.hand.Add(_deal.drawnCard);
    // Stays set for the rest of the deal, and makes a later drop cost middle_drop_points.
    player.deal.hasDrawn = true;

    const cs_rummy_pile_type type = isOpen ? cs_rummy_pile_type::discard : cs_rummy_pile_type::deck;
    for (const Player* viewer : Everyone()) {
        // Only the one who drew learns the card; the others get 0.
        const uint8_t card = viewer == &player ? _deal.drawnCard : 0;
        viewer->account->Push(Push::draw_update,
                              cs_rummy_draw{.player_id = player.Id(), .type = type, .card = card});
    }
    // There is no new Await here: the draw and the discard share the time of one turn, and
    // MissTurn is still pending.
    LetRobot(player, &RummyRoom::RobotDiscards, 1.3, 2.4);
}

void RummyRoom::PutDown(Player& player, uint8_t card, bool isShow) {
    player.deal.hand.Remove(card);
    // The card of a show is kept off the pile until the show has failed.
    if (!isShow) _deal.pile.insert(_deal.pile.begin(), card);
    _deal.isFirst = false;
    _deal.step = Step::Nothing;
    Broadcast(Push::discard_update,
              cs_rummy_discard_update{.player_id = player.Id(), .card = card, .is_show = isShow});
}

void RummyRoom::Discard(Player& player, const cs_com_uint8& card) {
    if (!MustDiscard(player) || !player.deal.hand.Holds(card.value)) return;
    PutDown(player, card.value, false);
    EndTurn(kDiscardTime);
}

void RummyRoom::Drop(Player& player) {
    if (!MustDraw(player) && !MustDiscard(player)) return;
    // Set before Lose, because Charge copies it into the record of the loss.
    player.deal.hasDropped = true;
    Lose(player, DropPoints(player), cs_rummy_loss_type::drop);
    EndTurn(kDropTime);
}

void RummyRoom::Show(Player& player, const cs_com_uint8& card) {
    if (!MustDiscard(player) || !player.deal.hand.Holds(card.value)) return;
    PutDown(player, card.value, true);
    _deal.showCard = card.value;
    _deal.showId = player.Id();
    player.deal.hasShown = true;
    EnterPhase(Phase::player_confirm);
    player.account->Push(Push::confirm_group);
    Await(E_g_global_var::rummy_confirm_dur, [this] { JudgeShow(); });
    LetRobot(player, &RummyRoom::RobotConfirms, 1.5, 2.5);
}

bool RummyRoom::MustConfirm(const Player& player) const {
    if (_state == Phase::player_confirm) return player.Id() == _deal.showId;
    return _state == Phase::confirm && player.IsInDeal() && !player.deal.hasConfirmed;
}

void RummyRoom::UpdateGroups(Player& player, const cs_rummy_group_list& groups) {
    // Once confirmed, a hand is fixed, since its points have been charged by then.
    if (!player.deal.hasConfirmed) player.deal.hand.Rearrange(groups.groups);
}

void RummyRoom::Confirm(Player& player, const cs_rummy_group_list& groups) {
    if (!MustConfirm(player)) return;
    UpdateGroups(player, groups);
    if (_state == Phase::player_confirm) return JudgeShow();
    Declare(player);
    SettleIfAllDeclared();
}

// Reached by the player's Confirm or by the timer, whichever is first. If time runs out, the
// groups are judged as they stand.
void RummyRoom::JudgeShow() {
    Player& player = *Find(_deal.showId);
    if (Judge().IsWinning(player.deal.hand.Groups())) return Win(player);
    FailShow(player);
}

// The card of the show goes to the open pile, and the others play on.
void RummyRoom::FailShow(Player& player) {
    player.deal.hasDropped = true;
    player.deal.hasShown = false;
    // Lose sends showCard to everyone, so it has to come before the exchange that clears it.
    Lose(player, _rules.max_loss_points, cs_rummy_loss_type::fail_show);
    _deal.pile.insert(_deal.pile.begin(), std::exchange(_deal.showCard, 0));
    _deal.showId = 0;
    EnterPhase(Phase::draw);
    EndTurn(kDropTime);
}

// By a valid show, or as the last one in the deal.
void RummyRoom::Win(Player& winner) {
    _deal.winnerId = winner.Id();
    _deal.step = Step::Nothing;
    // Marked as confirmed, so that MustConfirm doesn't wait for the winner or charge them.
    winner.deal.hasShown = winner.deal.hasConfirmed = true;
    EnterPhase(Phase::confirm);
    Broadcast(Push::win_player, cs_rummy_point{.player_id = winner.Id()});
    Banter(winner);

    Await(E_g_global_var::rummy_confirm_dur, [this] {
        for (Player* player : Contenders()) {
            if (MustConfirm(*player)) Declare(*player);
        }
        SettleIfAllDeclared();
    });
    for (const Player* player : Contenders()) LetRobot(*player, &RummyRoom::RobotConfirms, 2, 6);
    // If all the others are out already, nobody is awaited, and the deal goes on to Settle without
    // the confirm time.
    SettleIfAllDeclared();
}

void RummyRoom::Declare(Player& player) {
    player.deal.hasConfirmed = true;
    Lose(player, HandPoints(player), cs_rummy_loss_type::loss);
}

void RummyRoom::SettleIfAllDeclared() {
    const bool isAwaited =
        std::ranges::any_of(Everyone(), [this](const Player* player) { return MustConfirm(*player); });
    // isDecided is set by the first call that finds nobody left to wait for. Any later call
    // returns here, so the penalty pause isn't started again and the pool is paid once.
    if (isAwaited || std::exchange(_deal.isDecided, true)) return;
    Await(kPenaltyTime, [this] { Settle(); });
}

void RummyRoom::Settle() {
    Player& winner = *Find(_deal.winnerId);
    // From a pool of 1000 and a charge of 0.05, the fee is 50 and the winner gets 950, or
    // max_win_num if that is less.
    const auto fee = static_cast<uint64_t>(std::llround(static_cast<double>(_deal.pool) * _rules.charge));
    const uint64_t gold = std::min<uint64_t>(std::exchange(_deal.pool, 0) - fee, _rules.max_win_num);
    winner.account->AddGold(gold, Tell::Later);
    winner.account->RecordRound(E_g_game_type::rummy, true, gold, _rules.player_exp);
    if (!winner.IsRobot()) _game.CountWin(*winner.account);

    cs_rummy_audit_list result{.list = _deal.losses};
    result.list.push_back(
        {.player = winner.account->Info(), .groups = GroupsOf(winner), .is_win = true, .gold = gold});
    Broadcast(Push::audit_update, result);
    Await(kPayoutTime, [this] { GetReady(); });
}

uint8_t RummyRoom::DropPoints(const Player& player) const {
    return player.deal.hasDrawn ? _rules.middle_drop_points : _rules.first_drop_points;
}

uint8_t RummyRoom::HandPoints(const Player& player) const {
    const int points = Judge().Penalty(player.deal.hand.Groups());
    // Clamped as an int, before the cast narrows it: 95 points under a cap of 80 become 80.
    return static_cast<uint8_t>(std::clamp<int>(points, kLeastPoints, _rules.max_loss_points));
}

void RummyRoom::Charge(Player& player, uint8_t points) {
    // Nobody pays more than they have: 40 points at 5 gold each make 200, but a player with 150
    // pays 150. The pool grows by what was really paid.
    const uint64_t gold = std::min(uint64_t{points} * _rules.per_num, player.account->Gold());
    player.account->SpendGold(gold, Tell::Later);
    player.account->RecordRound(E_g_game_type::rummy, false, 0, _rules.player_exp);
    _deal.pool += gold;
    _deal.losses.push_back({.player = player.account->Info(),
                            .is_drop = player.deal.hasDropped,
                            .groups = GroupsOf(player),
                            .point = points,
                            .gold = gold});
}

void RummyRoom::Lose(Player& player, uint8_t points, cs_rummy_loss_type why) {
    Charge(player, points);
    const uint8_t card = why == cs_rummy_loss_type::fail_show ? _deal.showCard : 0;
    Broadcast(
        Push::loss_player,
        cs_rummy_point{.player_id = player.Id(), .point = points, .loss_type = why, .fail_show_card = card});
}

void RummyRoom::LetRobot(const Player& player, void (RummyRoom::*move)(Player&), double least, double most) {
    if (!player.IsRobot()) return;
    const auto act = [this, move, id = player.Id()] {
        if (Player* robot = Find(id)) (this->*move)(*robot);
    };
    Think(act, least, most);
}

void RummyRoom::RobotDraws(Player& robot) {
    const RummyCards hand = robot.deal.hand.Cards();
    // A robot gives up only before its first draw, while the drop still costs first_drop_points.
    if (!robot.deal.hasDrawn && IsHopeless(Judge(), hand) && _server.Dice.Chance(kRobotGivesUp))
        return Drop(robot);
    const bool takesOpenCard = MayTakeOpenCard() && WantsCard(Judge(), hand, _deal.pile.front());
    DrawCard(robot,
             {.value = ToByte(takesOpenCard ? cs_rummy_pile_type::discard : cs_rummy_pile_type::deck)});
}

void RummyRoom::RobotDiscards(Player& robot) {
    RummyCards hand = robot.deal.hand.Cards();
    const cs_com_uint8 card{.value = ChooseDiscard(Judge(), hand)};
    // Taken out of the copy first, since the remaining cards alone decide between a show and a
    // plain discard.
    std::erase(hand, card.value);
    const RummyGroups groups = Arrange(Judge(), hand);
    robot.deal.hand.Rearrange(groups);
    return Judge().IsWinning(groups) ? Show(robot, card) : Discard(robot, card);
}

void RummyRoom::RobotConfirms(Player& robot) {
    // Serves a robot's own show as well as its declaration after another's win: Confirm tells them
    // apart by the phase.
    Confirm(robot, {.groups = Arrange(Judge(), robot.deal.hand.Cards())});
}

}  // namespace cardhall::standin
