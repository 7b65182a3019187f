/*
 * Decides which services the server has and in what order they stand. The order counts:
 * Server::SeatOf takes the first seat that a service reports, and the hooks for accounts and
 * logins run in the same order.
 */
#include "standin/games/andarbahar/ab_game.h"
#include "standin/games/poker/poker_game.h"
#include "standin/games/rummy/rummy_game.h"
#include "standin/games/teen_patti/game.h"
#include "standin/games/wheel/wheel_game.h"
#include "standin/platform/notices.h"
#include "standin/platform/profile.h"
#include "standin/server.h"
#include "standin/shop/invitations.h"
#include "standin/shop/jackpot.h"
#include "standin/shop/mailbox.h"
#include "standin/shop/rewards.h"
#include "standin/shop/store.h"
#include "standin/shop/wallet.h"

namespace cardhall::standin {

// Each service is constructed here, on a server whose tables and clock are ready.
void AddServices(Server& server) {
    server.Add<AbGame>();
    server.Add<WheelGame>();
    server.Add<Notices>();
    server.Add<Profile>();
    server.Add<Store>();
    server.Add<Wallet>();
    server.Add<Mailbox>();
    server.Add<Rewards>();
    server.Add<Invitations>();
    server.Add<Jackpot>();
    server.Add<teenpatti::Game>();
    server.Add<RummyGame>();
    server.Add<PokerGame>();
}

}  // namespace cardhall::standin
