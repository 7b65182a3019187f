/*
 * Runs the wheels, one for each room type, in rounds of two timed phases: betting, then showing
 * the result. StartRound opens the bets, Spin draws the winner and fixes the multiples, and Settle
 * pays and starts the next round, so a wheel goes on by itself after its first join. Requests only
 * change the guest records that these phases read. A guest who leaves is marked as not present but
 * keeps the record, so open stakes are still paid.
 */
#include "standin/games/wheel/wheel_game.h"

#include <algorithm>

namespace cardhall::standin {
namespace {

using Verdict = cs_com_error_type;

constexpr int kMostRoundsOffline = 3;
constexpr uint32_t kExperience = 5;

}  // namespace

WheelGame::WheelGame(Server& server) : _server(server) {
    using enum cs_game_dwcp_request_type;
    server.On(join, this, &WheelGame::Join);
    server.On(bet, this, &WheelGame::Bet);
    server.On(leave, this, &WheelGame::Leave);
    server.On(get_info, this, &WheelGame::GetInfo);
    server.On(get_history_record, this, &WheelGame::GetHistory);
}

// A guest record outlives the visit, so being listed isn't enough: present decides whether the
// player sits there.
std::optional<cs_com_uint8_double> WheelGame::SeatOf(const Account& account) const {
    for (const auto& [type, wheel] : _wheels) {
        const auto guest = wheel.guests.find(account.Id());
        if (guest != wheel.guests.end() && guest->second.present) {
            return cs_com_uint8_double{.value1 = ToByte(E_g_game_type::dongwu_caipiao), .value2 = type};
        }
    }
    return std::nullopt;
}

WheelGame::Wheel* WheelGame::WheelOf(const Account& account) {
    const auto seat = SeatOf(account);
    return seat ? &_wheels.at(seat->value2) : nullptr;
}

// The account must have a guest record at this wheel, as at() throws otherwise.
void WheelGame::SendInfo(const Wheel& wheel, Account& account) {
    account.Push(cs_game_dwcp_push_type::room_info_update,
                 cs_dwcp_info{.bet_list = wheel.guests.at(account.Id()).bets, .game = wheel.game});
}

void WheelGame::Join(Request& request, const cs_com_uint8& type) {
    // A leave may have been lost with the connection.
    Leave(request);
    const g_dwcp_room_type* row = _server.Tables.DwcpRoomTable.GetDwcpRoom(type.value);
    if (Maintained) return request.Reply(Verdict::game_maintained);
    if (!row || !row->is_open) return request.Reply(Verdict::room_not_found);
    // This check comes after the Leave above, or a player who is still marked present at a wheel
    // would be turned away. It also means that a refused join has already taken the player out of
    // the old wheel.
    if (_server.SeatOf(request.Player).value1 != 0) return request.Reply(Verdict::already_in_room);

    Wheel& wheel = _wheels[type.value];
    // The first join sets up the wheel. StartRound takes the length of the phase from the row, so
    // that has to be in place.
    if (!wheel.row) {
        wheel.row = row;
        wheel.game.type = type.value;
        StartRound(wheel);
    }
    wheel.guests[request.Player.Id()].present = true;
    request.Reply(Verdict::ok);
    SendInfo(wheel, request.Player);
}

// The room information follows a refusal too, and takes the refused stakes off the screen.
void WheelGame::Bet(Request& request, const cs_dwcp_bet_list& bets) {
    Wheel* wheel = WheelOf(request.Player);
    if (!wheel) return request.Reply(Verdict::room_not_found);

    uint64_t total = 0;
    bool isLegal = wheel->game.status == cs_dwcp_status::bet;
    for (const cs_dwcp_bet& bet : bets.list) {
        // The whole list is taken or none of it. While it is legal, total is no more than the
        // gold, so the subtraction can't wrap. With 100 gold, stakes of 60 and 50 fail at the
        // second, as 50 is more than the 40 left.
        isLegal = isLegal && _server.Tables.DwcpBetClassTable.GetDataByID(bet.id) && bet.num != 0 &&
                  bet.num <= request.Player.Gold() - total;
        total += bet.num;
    }
    if (isLegal) {
        request.Player.SpendGold(total);
        auto& placed = wheel->guests[request.Player.Id()].bets;
        for (const cs_dwcp_bet& bet : bets.list) {
            auto same = std::ranges::find(placed, bet.id, &cs_dwcp_bet::id);
            // Stakes on the same id are added up, within one request or over several, so each id
            // appears once in the list.
            if (same == placed.end()) same = placed.insert(same, {.id = bet.id});
            same->num += bet.num;
        }
    }
    SendInfo(*wheel, request.Player);
    request.Reply(isLegal ? Verdict::ok : Verdict::error);
}

// Stakes stay in the round, and are paid wherever the player is by then.
void WheelGame::Leave(Request& request) {
    if (Wheel* wheel = WheelOf(request.Player)) wheel->guests[request.Player.Id()].present = false;
}

void WheelGame::GetInfo(Request& request) {
    if (const Wheel* wheel = WheelOf(request.Player)) SendInfo(*wheel, request.Player);
}

// A player who is at no wheel gets an empty list.
void WheelGame::GetHistory(Request& request) {
    cs_dwcp_history_info_list history;
    if (Wheel* wheel = WheelOf(request.Player)) history.list = wheel->guests[request.Player.Id()].history;
    request.Reply(history);
}

// A phase ends on the whole second that its timer names.
void WheelGame::StartPhase(Wheel& wheel, cs_dwcp_status status, uint32_t seconds,
                           void (WheelGame::*next)(Wheel&)) {
    // Rounds the start to a whole second and corrects the delay for it. At 100.4 a phase of 15
    // seconds starts at 100 and ends after 14.6; at 100.6 it starts at 101 and ends after 15.4.
    const auto start = static_cast<uint32_t>(std::round(_server.Clock.Now()));
    wheel.game.status = status;
    wheel.game.timer = {.ts = start, .dur = seconds};
    // The callback keeps a reference to the wheel, which stays valid when others are added because
    // the elements of a std::map don't move.
    wheel.phase = _server.Clock.After(start + seconds - _server.Clock.Now(),
                                      [this, &wheel, next] { (this->*next)(wheel); });
}

void WheelGame::StartRound(Wheel& wheel) {
    ++wheel.game.round;
    wheel.game.win_id = 0;
    StartPhase(wheel, cs_dwcp_status::bet, wheel.row->bet_time, &WheelGame::Spin);
}

void WheelGame::Spin(Wheel& wheel) {
    // MultipleOf compares each stake with win_id, so the draw comes first. StartPhase then closes
    // the betting before anyone is sent the result.
    wheel.game.win_id = DrawWinner();
    StartPhase(wheel, cs_dwcp_status::audit, wheel.row->audit_time, &WheelGame::Settle);
    for (auto& [id, guest] : wheel.guests) {
        // Stakes of absent guests get their multiple too, since Settle pays them as well.
        for (cs_dwcp_bet& bet : guest.bets) bet.multiple = MultipleOf(wheel, bet.id);
        if (guest.present) SendInfo(wheel, *_server.FindAccount(id));
    }
}

void WheelGame::Settle(Wheel& wheel) {
    for (auto& [id, guest] : wheel.guests) {
        Account& account = *_server.FindAccount(id);
        // A guest who is present gets a line in the history even without a stake; an absent one
        // only while there are stakes to pay.
        if (guest.present || !guest.bets.empty()) Pay(wheel, account, guest);
        // Counts rounds offline in a row, and being online at the end of a round sets it back to
        // 0. At the third the guest gives up the seat.
        guest.roundsOffline = guest.present && !account.Online() ? guest.roundsOffline + 1 : 0;
        if (guest.roundsOffline >= kMostRoundsOffline) guest.present = false;
    }
    StartRound(wheel);
}

// Each stake is cut to whole gold on its own: two stakes of 3 at a multiple of 2.5 bring 7 each,
// so 14 and not 15. The round counts as won if anything was paid, even less than was staked.
void WheelGame::Pay(const Wheel& wheel, Account& account, Guest& guest) {
    uint64_t reward = 0;
    for (const cs_dwcp_bet& bet : guest.bets)
        reward += static_cast<uint64_t>(static_cast<float>(bet.num) * bet.multiple);
    if (reward != 0) account.AddGold(reward);
    if (!guest.bets.empty())
        account.RecordRound(E_g_game_type::dongwu_caipiao, reward != 0, reward, kExperience);
    guest.bets.clear();

    guest.history.push_back({.round = wheel.game.round, .win_id = wheel.game.win_id, .reward = reward});
    // One entry is added per round, so dropping the oldest one is enough to keep to the limit.
    if (guest.history.size() > wheel.row->history_num) guest.history.erase(guest.history.begin());
}

// Winners that were set in advance are used up in order before the dice decide.
uint8_t WheelGame::DrawWinner() {
    if (NextWinners.empty()) {
        const auto& classes = _server.Tables.DwcpBetClassTable;
        return std::next(classes.begin(), _server.Dice.Index(std::distance(classes.begin(), classes.end())))
            ->id;
    }
    const uint8_t winner = NextWinners.front();
    NextWinners.pop_front();
    return winner;
}

float WheelGame::MultipleOf(const Wheel& wheel, uint8_t betId) const {
    const g_dwcp_bet_class* staked = _server.Tables.DwcpBetClassTable.GetDataByID(betId);
    const g_dwcp_bet_class* winner = _server.Tables.DwcpBetClassTable.GetDataByID(wheel.game.win_id);
    // An id from NextWinners may not be in the table, and then nothing pays. The staked row needs
    // no such check, as Bet only takes ids that it has found there.
    if (!winner) return 0;
    // The closest match is tested first, since a stake on the winner itself shares both its animal
    // and its colour.
    if (staked == winner) return wheel.row->same_color_and_animal_multiple;
    if (staked->animal_type == winner->animal_type) return wheel.row->same_animal_multiple;
    return staked->color_type == winner->color_type ? wheel.row->same_color_multiple : 0;
}

}  // namespace cardhall::standin
