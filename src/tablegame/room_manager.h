#pragma once

#include "tablegame/common_manager.h"
#include "tablegame/roster.h"
#include "tablegame/rules.h"
#include "tablegame/table_requests.h"
#include "tablegame/ui_common_player.h"

namespace cardhall {

// The model of a card game's room, as far as it is the same in every game: the ways in and out, and the
// gate that pushes pass. Games derive from RoomModel, below.
class RoomManager : public CommonManager {
public:
    const E_g_game_type Game;
    // The room type last joined. It outlasts the room, so that the player can join one like it again.
    uint8_t roomId = 0;

    void JoinRoom(uint8_t id, std::function<void()> joined = {});

    // Empties the model and the seats, and drops every push until the next snapshot. A game adds its fields.
    virtual void ClearRoom();

protected:
    // It registers the game with the lobby and the login. `panel` is its table screen.
    RoomManager(E_g_game_type game, cs_com_parent_protocol_type pushType, std::string panel);

    // While the game's table is open, the snapshot (child 0) runs at once and the rest are queued.
    void ExcutePush(CommonPush push) override;
    void OnSendEmoticon(const cs_com_emoticon& emoji) override;

    // The own player is out of the room: back to the lobby, with a tip if the reason (a
    // cs_com_leave_room_status) needs one.
    void OnOwnLeave(uint32_t reason);

    // The first step of a change_room push. A refusal ends in the lobby, and gives false.
    bool AcceptChange(const cs_com_error& result);
};

// The players of a room: the server's record of each, and the seat that shows them. `Record` is the game's
// player message, and `Seat` its kind of UICommonPlayer. Lookups give an empty handle for a stranger.
template <class Record, class Seat>
class RoomModel : public RoomManager {
public:
    using RecordPtr = std::shared_ptr<Record>;

    RecordPtr GetServerPlayer(uint32_t id) const { return _serverPlayers.Find(id); }
    RecordPtr GetSelfServerPlayer() const { return GetServerPlayer(SelfID()); }
    std::vector<RecordPtr> ServerPlayers() const { return _serverPlayers.All(); }
    int GetServerPlayerCount() const { return _serverPlayers.Count(); }
    void RemoveServerPlayer(uint32_t id) { _serverPlayers.Remove(id); }

    // True if it took the place of an earlier record of that player.
    bool AddServerPlayer(const Record& record) {
        const bool existed = GetServerPlayer(record.player.id) != nullptr;
        _serverPlayers.Put(record.player.id, std::make_shared<Record>(record));
        return existed;
    }

    // 0 for a stranger.
    int PosOf(uint32_t id) const {
        const RecordPtr record = GetServerPlayer(id);
        return record ? record->pos : 0;
    }

    RecordPtr GetPlayerByPos(int pos) const {
        for (const RecordPtr& record : ServerPlayers()) {
            if (record->pos == pos) return record;
        }
        return nullptr;
    }

    // Those who take part in the round, from the seat after the banker's round to the banker.
    std::vector<RecordPtr> DealOrder(uint32_t bankerId) const {
        std::vector<RecordPtr> order;
        for (const int pos : table::PositionsAfter(PosOf(bankerId))) {
            const RecordPtr record = GetPlayerByPos(pos);
            if (record && TakesPart(*record)) order.push_back(record);
        }
        return order;
    }

    Ref<Seat> GetPlayer(uint32_t id) const { return _players.Find(id); }
    Ref<Seat> GetSelfPlayer() const { return GetPlayer(SelfID()); }
    std::vector<Ref<Seat>> Players() const { return _players.All(); }
    void AddPlayer(uint32_t id, Ref<Seat> seat) { _players.Put(id, std::move(seat)); }

    // Binds the player to the one of a screen's seats that shows their position, and returns it for the
    // screen to fill. The first seat shows `firstPos`. A position outside the seats gets none.
    Ref<Seat> TakeSeat(const Record& record, const std::vector<Ref<Seat>>& seats, int firstPos) {
        const auto index = table::SeatIndex(record.pos, firstPos);
        if (!index) return nullptr;
        const Ref<Seat>& seat = seats.at(*index);
        if (seat->Id() != record.player.id && GetPlayer(seat->Id()) == seat) _players.Remove(seat->Id());
        AddPlayer(record.player.id, seat);
        return seat;
    }

    // These two empty the seats that they unbind. The records stay.
    void RemovePlayer(uint32_t id) {
        if (const Ref<Seat> seat = GetPlayer(id)) seat->Hide();
        _players.Remove(id);
    }

    void ClearPlayer() {
        for (const Ref<Seat>& seat : Players()) seat->Hide();
        _players.Clear();
    }

    void ClearRoom() override {
        RoomManager::ClearRoom();
        _serverPlayers.Clear();
        ClearPlayer();
    }

    const cs_com_player_info* GetComPlayer(uint32_t id) const override {
        const RecordPtr record = GetServerPlayer(id);
        return record ? &record->player : nullptr;
    }

    UICommonPlayer* getCommonPlayer(uint32_t id) const override { return GetPlayer(id).Get(); }

protected:
    using RoomManager::RoomManager;

    // What an update_player_status push does, in the games that have one.
    void ChangeStatus(const cs_com_update_player_game_status& update) requires requires(Record r) {
        r.status;
    }
    {
        if (const RecordPtr record = GetServerPlayer(update.player_id)) record->status = update.status;
        if (const Ref<Seat> seat = GetPlayer(update.player_id)) seat->ChangePlayerState(update.status);
    }

private:
    static bool TakesPart(const Record& record) {
        if constexpr (requires { record.is_watch; }) {
            if (record.is_watch) return false;
        }
        return !record.is_wait;
    }

    Roster<RecordPtr> _serverPlayers;
    Roster<Ref<Seat>> _players;
};

}  // namespace cardhall
