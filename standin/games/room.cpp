/*
 * Keeps the list of who is at one table, their seats and the table's clock. Enter and AddRobot
 * bring members in through Admit. They go out through AskToGo and ReleaseLeavers while a round
 * runs, or through Regroup between rounds, and either way Dismiss erases them. The derived game
 * steers this with its hooks and with MayGo, which can hold back a wish to go. A single phase
 * timer drives the game, and robots' pending moves last no longer than the phase they began in.
 */
#include "standin/games/room.h"

#include <cmath>

#include "standin/games/card_game.h"
#include "standin/games/robots.h"

namespace cardhall::standin {
namespace {

using Status = cs_com_player_game_status;

constexpr double kRobotLeaves = 0.05, kRobotSpeaks = 0.15;
// A robot brings this many times the room's entry gold.
constexpr double kLeastPurse = 6, kMostPurse = 60;

}  // namespace

Room::Room(CardGame& game, uint8_t type, Stakes stakes)
    : Type(type), _server(game.server()), _cardGame(game), _stakes(stakes) {}

Member* Room::FindMember(uint32_t id) const {
    const auto found = std::ranges::find(_members, id, &Member::Id);
    return found != _members.end() ? found->get() : nullptr;
}

// A copy, because ReleaseLeavers and Regroup erase members from the list while they walk it.
std::vector<uint32_t> Room::Ids() const {
    std::vector<uint32_t> ids;
    ids.reserve(_members.size());
    for (const auto& member : _members) ids.push_back(member->Id());
    return ids;
}

// Watchers count, so that each of them finds a seat when they want one.
bool Room::HasFreeSeat() const {
    return _members.size() < kSeats;
}

bool Room::HasPeople() const {
    return !std::ranges::all_of(_members, &Member::IsRobot);
}

int Room::RobotsWanted() const {
    return _cardGame.Robots;
}

void Room::Enter(Account& account) {
    if (Member* known = FindMember(account.Id())) {
        known->missedTurns = 0;
        return SendSnapshot(*known);
    }
    // The robots of a new room are there before the player, and so have the first seats.
    if (_members.empty()) {
        while (std::ssize(_members) < std::min<int>(RobotsWanted(), kSeats - 1)) AdmitRobot();
    }
    // The snapshot goes first, so that the pushes of a round begun in OnArrived come after it.
    SendSnapshot(Admit(account, nullptr));
    OnArrived();
}

// `robot` owns the account, and is null for a person. OnArriving comes before the pushes, so that
// the others see the member as the game has left them.
Member& Room::Admit(Account& account, std::unique_ptr<Account> robot) {
    Member& member = *_members.emplace_back(NewMember());
    member.account = &account;
    member.robot = std::move(robot);
    Seat(member);
    OnArriving(member);
    for (const auto& other : _members) {
        if (other.get() != &member) SendMember(member, *other);
    }
    return member;
}

Member& Room::AdmitRobot() {
    const double purse = static_cast<double>(_stakes.toEnter) * _server.Dice.Real(kLeastPurse, kMostPurse);
    // Rounded down to tens: an entry of 500 times 7.123 is 3561.5, and becomes 3560.
    std::unique_ptr<Account> robot = NewRobot(_server, static_cast<uint64_t>(purse / 10) * 10);
    Account& account = *robot;
    return Admit(account, std::move(robot));
}

// Takes the lowest free number: with 1, 2 and 4 taken it gives 3. Someone already seated keeps
// their place.
bool Room::Seat(Member& member) {
    for (uint8_t pos = 1; pos <= kSeats && !member.IsSeated(); ++pos) {
        if (std::ranges::count(_members, pos, &Member::pos) == 0) member.pos = pos;
    }
    return member.IsSeated();
}

void Room::AddRobot() {
    if (!HasFreeSeat()) return;
    AdmitRobot();
    OnArrived();
}

void Room::RemoveRobot() {
    const auto robot = std::ranges::find_if(_members, &Member::IsRobot);
    if (robot != _members.end()) AskToGo(**robot, Status::leave);
}

// `member` may be gone on return, since ReleaseLeavers can erase them. Without a statusPush the
// wish is kept, but nobody is told.
void Room::AskToGo(Member& member, Status where) {
    member.status = where;
    if (MayGo(member)) return ReleaseLeavers();
    if (const auto& push = _cardGame.Codes.statusPush) {
        Broadcast(*push, cs_com_update_player_game_status{.player_id = member.Id(), .status = where});
    }
}

void Room::ReleaseLeavers() {
    for (const uint32_t id : Ids()) {
        // Looked up afresh, since Remove runs the game's hooks and may have changed the list since
        // the ids were taken.
        Member* member = FindMember(id);
        if (!member || member->status == Status::none || !MayGo(*member)) continue;
        if (member->status == Status::watch) {
            member->status = Status::none;
            StandUp(*member);
        } else {
            Remove(*member);
        }
    }
}

void Room::Remove(Member& member, Reason reason) {
    Dismiss(member, reason);
    OnLeft();
}

// OnLeaving runs first, so that gold it pays back or takes is in the balance that PushGold sends
// and canEnter tests. The erase comes last: it destroys the member, and a robot's account with it.
void Room::Dismiss(Member& member, Reason reason) {
    OnLeaving(member);
    member.account->PushGold();
    const bool isChanging = member.status == Status::change && reason == Reason::none;
    // The leaver gets the leave push too, unless they change table at their own wish: they get
    // changePush instead.
    for (const auto& other : _members) {
        if (other.get() != &member || !isChanging) SendLeave(member, reason, *other);
    }
    if (isChanging) {
        const bool canEnter = member.account->Gold() >= _stakes.toEnter;
        member.account->Push(
            _cardGame.Codes.changePush,
            cs_com_error{.type = canEnter ? cs_com_error_type::ok : cs_com_error_type::not_enough_gold});
        _cardGame.Avoid(member.Id(), *this);
    }
    std::erase_if(_members, [&](const auto& other) { return other.get() == &member; });
}

void Room::SendLeave(const Member& about, Reason reason, Member& to) {
    to.account->Push(_cardGame.Codes.leavePush,
                     cs_com_uint32_double{.value1 = about.Id(), .value2 = ToByte(reason)});
}

// Their own wish comes first, so someone who asked to leave is not reported as idle or poor.
std::optional<Room::Reason> Room::ReasonToDismiss(const Member& member) {
    if (member.status == Status::leave || member.status == Status::change) return Reason::none;
    if (_cardGame.Maintained) return Reason::maintain;
    if (member.missedTurns >= kMostMissedTurns) return Reason::not_operation;
    if (!CanAffordRound(member)) return Reason::not_money;
    if (member.IsRobot() && _cardGame.Lively && _server.Dice.Chance(kRobotLeaves)) return Reason::none;
    return std::nullopt;
}

// Everybody waits until the list is settled, and then those with a seat get their part in the
// round. If 3 robots are wanted, a table with people fills up to 4: one person and three robots,
// or two and two.
void Room::Regroup() {
    for (const uint32_t id : Ids()) {
        Member& member = *FindMember(id);
        member.waiting = true;
        if (const auto reason = ReasonToDismiss(member)) {
            Dismiss(member, *reason);
        } else if (std::exchange(member.status, Status::none) == Status::watch) {
            StandUp(member);
        }
    }
    while (HasPeople() && HasFreeSeat() && std::ssize(_members) <= RobotsWanted()) AdmitRobot();
    for (const auto& member : _members) member->waiting = !member->IsSeated();
}

void Room::Announce(const Member& member) {
    for (const auto& other : _members) SendMember(member, *other);
}

void Room::AnnounceAll() {
    for (const auto& member : _members) {
        member->account->PushGold();
        Announce(*member);
    }
}

void Room::Say(const Member& member, cs_com_chat chat) {
    chat.player_id = member.Id();
    Broadcast(_cardGame.Codes.chatPush, chat);
}

void Room::ShowEmoji(const Member& member, uint8_t pack, uint8_t id) {
    Broadcast(_cardGame.Codes.emojiPush, cs_com_emoticon{.type = pack, .id = id, .player_id = member.Id()});
}

// In a lively game a robot speaks on 0.15 of the calls, split evenly: 0.075 for a chat line and
// 0.075 for an emoji.
void Room::Banter(const Member& member) {
    if (!member.IsRobot() || !_cardGame.Lively || !_server.Dice.Chance(kRobotSpeaks)) return;
    const auto pick = [this](const std::vector<int>& ids) {
        return static_cast<uint8_t>(ids.at(_server.Dice.Index(ids.size())));
    };
    if (_server.Dice.Chance(0.5))
        return Say(member, {.chat_id = pick(_server.Tables.ChatType.GetDatas(_cardGame.Type))});
    const uint8_t pack = ToByte(E_g_emoji_type::emoji_1);
    ShowEmoji(member, pack, pick(_server.Tables.EmojiTypeTable.GetDatas(pack)));
}

// Pending thoughts are dropped with their phase, so a robot can't make a move planned for an
// earlier one.
void Room::Await(double seconds, std::function<void()> next) {
    _thoughts.clear();
    _phaseEnds = _server.Clock.Now() + seconds;
    _phase = _server.Clock.After(seconds, std::move(next));
}

void Room::StopClock() {
    Await(0, [] {});
}

double Room::SecondsLeft() const {
    return std::max(_phaseEnds - _server.Clock.Now(), 0.0);
}

cs_com_timer Room::TimeLeft() const {
    // Rounded to whole seconds: 7.4 goes out as 7, and 7.6 as 8.
    return {.ts = _server.Clock.Stamp(), .dur = static_cast<uint32_t>(std::lround(SecondsLeft()))};
}

void Room::Think(std::function<void()> move, double least, double most) {
    _thoughts.push_back(_server.Clock.After(_server.Dice.Real(least, most), std::move(move)));
}

}  // namespace cardhall::standin
