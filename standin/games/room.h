#pragma once

#include <memory>
#include <vector>

#include "standin/server.h"

namespace cardhall::standin {

class CardGame;

constexpr uint8_t kSeats = 5;
constexpr int kMostMissedTurns = 3;

// Somebody in a room. Each game derives its own kind, with their cards and bets.
struct Member {
    virtual ~Member() = default;

    uint32_t Id() const { return account->Id(); }
    bool IsRobot() const { return robot != nullptr; }
    bool IsSeated() const { return pos != 0; }

    Account* account = nullptr;
    // A robot's account lives as long as its stay.
    std::unique_ptr<Account> robot;
    // From 1; 0 for a watcher.
    uint8_t pos = 0;
    // Has no part in the running round. Regroup clears it.
    bool waiting = true;
    // What they have asked for and must wait for: to leave, to change table or to watch.
    cs_com_player_game_status status{};
    // The game counts these up. Any move of the player's resets it; too many cost them the seat.
    int missedTurns = 0;
};

// The gold that a type of room asks for.
struct Stakes {
    uint64_t toEnter = 0;
    // 0 for no limit.
    uint64_t mostToEnter = 0;
    uint64_t toStay = 0;
};

// One table of a card game: who is at it, how they come and go, and its clock. Games derive from RoomFor,
// below, and add the rules. A timer must find its player again by id, since anyone may have left.
class Room {
public:
    using Reason = cs_com_leave_room_status;

    Room(CardGame& game, uint8_t type, Stakes stakes);
    virtual ~Room() = default;

    const uint8_t Type;

    Member* FindMember(uint32_t id) const;
    bool HasFreeSeat() const;
    bool HasPeople() const;
    // Whether anyone who asks for this type of room may be sent here, and whether it can be closed.
    virtual bool IsPublic() const { return true; }
    virtual bool IsAbandoned() const { return !HasPeople(); }

    // Takes the player in, or back, and sends them the snapshot.
    void Enter(Account& account);
    // Does what they ask as soon as the game lets them go.
    void AskToGo(Member& member, cs_com_player_game_status where);
    void Remove(Member& member, Reason reason = Reason::none);
    void AddRobot();
    void RemoveRobot();

    void Say(const Member& member, cs_com_chat chat);
    void ShowEmoji(const Member& member, uint8_t pack, uint8_t id);

    template <class... Body>
    void Broadcast(FrameCodes push, const Body&... body) {
        for (const auto& member : _members) member->account->Push(push, body...);
    }

protected:
    virtual std::unique_ptr<Member> NewMember() const = 0;
    virtual void SendSnapshot(Member& to) = 0;
    // The player_update push about one member, as another may see it.
    virtual void SendMember(const Member& about, Member& to) = 0;
    // By default, a leave_room push of the id and the reason.
    virtual void SendLeave(const Member& about, Reason reason, Member& to);

    // They have a seat, and nobody has been told yet: a game may change that, or buy a robot its chips.
    virtual void OnArriving(Member&) {}
    // Everyone knows of the newcomer: the time to start a round, if none runs.
    virtual void OnArrived() = 0;
    // While this is false their wish shows as a status mark, and waits for ReleaseLeavers or Regroup.
    virtual bool MayGo(const Member&) const { return true; }
    // They are still in the room, to forfeit their hand or cash in their chips.
    virtual void OnLeaving(Member&) {}
    // They are gone, and the round goes on without them. Not called from Regroup.
    virtual void OnLeft() {}
    // Their wish to watch falls due, in the games that have watchers.
    virtual void StandUp(Member&) {}
    virtual bool CanAffordRound(const Member& member) const {
        return member.account->Gold() >= _stakes.toStay;
    }
    virtual int RobotsWanted() const;

    // Between rounds: sends away those who asked to go, are idle or are out of gold, lets robots come and
    // go, and ends the waiting of all who sit.
    void Regroup();
    void ReleaseLeavers();
    // Gives them a free seat; false if there is none.
    bool Seat(Member& member);
    void Announce(const Member& member);
    // Everyone's true record and balance, in place of what the clients have booked themselves.
    void AnnounceAll();
    // If they are a robot, they may say something or send an emoji.
    void Banter(const Member& member);

    // Ends the running phase, and any robot's thought, and calls `next` when the new one has run out.
    void Await(double seconds, std::function<void()> next);
    void Await(E_g_global_var seconds, std::function<void()> next) {
        Await(_server.Setting(seconds), std::move(next));
    }
    void StopClock();
    double SecondsLeft() const;
    // The running phase for a snapshot: it starts now, and lasts what is left.
    cs_com_timer TimeLeft() const;
    // A robot's move after a natural pause, unless the phase ends first. Call it after Await.
    void Think(std::function<void()> move, double least = 1.2, double most = 3.5);

    Server& _server;
    std::vector<std::unique_ptr<Member>> _members;

private:
    Member& Admit(Account& account, std::unique_ptr<Account> robot);
    Member& AdmitRobot();
    void Dismiss(Member& member, Reason reason);
    std::optional<Reason> ReasonToDismiss(const Member& member);
    std::vector<uint32_t> Ids() const;

    CardGame& _cardGame;
    const Stakes _stakes;
    Timer _phase;
    std::vector<Timer> _thoughts;
    double _phaseEnds = 0;
};

// A room whose members are of the game's own kind.
template <std::derived_from<Member> P>
class RoomFor : public Room {
public:
    using Player = P;
    using Room::Room;

    Player* Find(uint32_t id) const { return static_cast<Player*>(FindMember(id)); }

    // Watchers too, in order of arrival.
    std::vector<Player*> Everyone() const {
        std::vector<Player*> players;
        players.reserve(_members.size());
        for (const auto& member : _members) players.push_back(static_cast<Player*>(member.get()));
        return players;
    }

    // Those with a part in the round, in the order of play from the seat after `pos` round to `pos`.
    std::vector<Player*> Playing(uint8_t pos = 0) const {
        std::vector<Player*> players = Everyone();
        std::erase_if(players, [](const Player* player) { return !player->IsSeated() || player->waiting; });
        std::ranges::sort(players, {},
                          [pos](const Player* player) { return (player->pos + kSeats - pos - 1) % kSeats; });
        return players;
    }

private:
    std::unique_ptr<Member> NewMember() const override { return std::make_unique<Player>(); }
};

}  // namespace cardhall::standin
