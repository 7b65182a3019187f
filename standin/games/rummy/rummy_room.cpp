/*
 * Runs a rummy table between deals and tells the clients about it. An arrival at a waiting table
 * leads to GetReady, which clears the last deal and, with two players or more, starts the
 * countdown to BeginDeal. A departure passes through two steps: OnLeaving charges the member while
 * they can still be found, and OnLeft then moves the table on with those who remain. _state and
 * _deal are shared by all of this, and the comparisons with Phase::ready rely on the order of the
 * enum.
 */
#include "standin/games/rummy/rummy_room.h"

#include <stdexcept>

#include "standin/games/rummy/rummy_game.h"

namespace cardhall::standin {
namespace {

constexpr size_t kFewestPlayers = 2;

}  // namespace

// The room refers to its table row and does not copy it, so the type must have a row and the row
// must outlive the room.
RummyRoom::RummyRoom(RummyGame& game, uint8_t type, Stakes stakes)
    : RoomFor(game, type, stakes), _game(game), _rules(*_server.Tables.RummyRoomTable.GetRummyRoom(type)) {}

const RummyJudge& RummyRoom::Judge() const {
    if (!_deal.judge) throw std::logic_error("no deal is under way");
    return *_deal.judge;
}

RummyGroups RummyRoom::GroupsOf(const Player& player) const {
    RummyGroups groups = player.deal.hand.Groups();
    uint8_t id = 0;
    for (cs_rummy_group& group : groups) {
        group.id = id++;
        // GetReady clears the hands as well as the judge, so between deals there are no groups
        // here and Judge() is not asked.
        group.type = Judge().KindOf(group.cards);
    }
    return groups;
}

// The groups go only to the player they belong to; other viewers get an empty list, so no client
// learns another's cards from it. The test compares addresses, so the viewer must be the room's
// own object and not a copy.
cs_rummy_player RummyRoom::RecordOf(const Player& player, const Member& viewer) const {
    return {.player = player.account->Info(),
            .pos = player.pos,
            .gold = player.account->Gold(),
            .groups = &viewer == &player ? GroupsOf(player) : RummyGroups(),
            .is_wait = player.waiting,
            .is_draw = player.deal.hasDrawn,
            .is_drop = player.deal.hasDropped,
            .is_show = player.deal.hasShown,
            .is_confirm = player.deal.hasConfirmed};
}

void RummyRoom::SendSnapshot(Member& to) {
    cs_rummy_room room{
        .type = Type,
        .state = _state,
        .banker_id = _bankerId,
        .special_card = _deal.cutCard,
        .draw_player_id = _deal.step != Step::Nothing || _state == Phase::player_confirm ? _deal.turnId : 0,
        .discard_pile = _deal.pile,
        .show_card = _deal.showCard,
        .gold_pool = static_cast<uint32_t>(_deal.pool),
        .win_player_id = _deal.winnerId,
        .show_player_id = _deal.showId,
        .is_first = _deal.isFirst,
        .timer = TimeLeft()};
    for (const Player* player : Everyone()) room.players.push_back(RecordOf(*player, to));
    to.account->Push(Push::room_update, room);
}

void RummyRoom::SendMember(const Member& about, Member& to) {
    to.account->Push(Push::player_update, RecordOf(*Find(about.Id()), to));
}

// Looks the member up again to read leavingPoints, so it must run while they are still in the room
// and after OnLeaving has set the points.
void RummyRoom::SendLeave(const Member& about, Reason reason, Member& to) {
    to.account->Push(Push::leave_room, cs_rummy_leave{.player_id = about.Id(),
                                                      .state = ToByte(reason),
                                                      .point = Find(about.Id())->leavingPoints});
}

void RummyRoom::EnterPhase(Phase phase) {
    // The exchange returns the old phase, so entering the same phase twice sends one push.
    if (std::exchange(_state, phase) != phase)
        Broadcast(Push::state_update, cs_com_uint8{.value = ToByte(phase)});
}

void RummyRoom::OnArriving(Member& member) {
    member.waiting = _state > Phase::ready;
}

void RummyRoom::OnArrived() {
    // In the ready phase the countdown already runs, and a newcomer does not restart it.
    if (_state == Phase::waiting) GetReady();
}

void RummyRoom::GetReady() {
    _deal = {};
    for (Player* player : Everyone()) player->deal = {};
    Regroup();
    const bool canPlay = _members.size() >= kFewestPlayers;
    EnterPhase(canPlay ? Phase::ready : Phase::waiting);
    AnnounceAll();
    // If a player left during the countdown, it may still be pending; stopping it keeps BeginDeal
    // from running for a lone player.
    if (!canPlay) return StopClock();
    Await(E_g_global_var::rummy_ready_dur, [this] { BeginDeal(); });
}

// Whoever has won, or is the last one in the deal, stays for the pool.
bool RummyRoom::MayGo(const Member& member) const {
    if (_state <= Phase::ready) return true;
    const std::vector<Player*> left = Contenders();
    // With two contenders either may go. Once one is left, that one must stay, while others who
    // have not won still may go.
    return member.Id() != _deal.winnerId && (left.size() != 1 || left.front() != &member);
}

// Leaving costs what a drop would; after a show, what the hand would.
void RummyRoom::OnLeaving(Member& member) {
    Player& player = *Find(member.Id());
    if (_state <= Phase::ready || !player.IsInDeal() || player.deal.hasConfirmed) return;
    if (player.Id() == _deal.showId) return FailShow(player);
    player.leavingPoints = _state == Phase::confirm ? HandPoints(player) : DropPoints(player);
    // From here IsInDeal() is false, so a second call would return above and not charge again.
    player.deal.hasDropped = true;
    Charge(player, player.leavingPoints);
}

void RummyRoom::OnLeft() {
    if (_state == Phase::waiting) return;
    if (_state == Phase::ready) {
        if (_members.size() >= kFewestPlayers) return;
        EnterPhase(Phase::waiting);
        return GetReady();
    }
    // The one who left may have been the last still to declare, so the settlement is tried again.
    if (_state == Phase::confirm) return SettleIfAllDeclared();
    if (const auto left = Contenders(); left.size() == 1) return Win(*left.front());
    // If the absent player had the turn, the deal would wait for a move that cannot come. A lone
    // contender has already won above, so there is somebody to pass the turn to.
    if (_deal.step != Step::Nothing && !Find(_deal.turnId)) NextTurn();
}

}  // namespace cardhall::standin
