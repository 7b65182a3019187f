#pragma once

#include <deque>

#include "protocol/wheel.h"
#include "standin/server.h"

namespace cardhall::standin {

// The animal wheel: one wheel for each type of room, whose timed rounds run from the first join on.
// The start of a spin is pushed to everyone. The start of the next round is not, since that would overtake
// the result on their screens: each client asks for it when it has shown that.
class WheelGame : public Service {
public:
    explicit WheelGame(Server& server);

    // For tests: the winners of the next spins, and whether joining is refused.
    std::deque<uint8_t> NextWinners;
    bool Maintained = false;

    std::optional<cs_com_uint8_double> SeatOf(const Account& account) const override;

private:
    struct Guest {
        bool present = false;
        int roundsOffline = 0;
        std::vector<cs_dwcp_bet> bets;
        // Oldest first.
        std::vector<cs_dwcp_history_info> history;
    };

    struct Wheel {
        const g_dwcp_room_type* row = nullptr;
        cs_dwcp_game game;
        std::map<uint32_t, Guest> guests;
        Timer phase;
    };

    void Join(Request& request, const cs_com_uint8& type);
    void Bet(Request& request, const cs_dwcp_bet_list& bets);
    void Leave(Request& request);
    void GetInfo(Request& request);
    void GetHistory(Request& request);

    void StartPhase(Wheel& wheel, cs_dwcp_status status, uint32_t seconds, void (WheelGame::*next)(Wheel&));
    void StartRound(Wheel& wheel);
    void Spin(Wheel& wheel);
    void Settle(Wheel& wheel);
    void Pay(const Wheel& wheel, Account& account, Guest& guest);
    uint8_t DrawWinner();
    float MultipleOf(const Wheel& wheel, uint8_t betId) const;

    // Null for a player who is at none.
    Wheel* WheelOf(const Account& account);
    static void SendInfo(const Wheel& wheel, Account& account);

    Server& _server;
    std::map<uint8_t, Wheel> _wheels;
};

}  // namespace cardhall::standin
