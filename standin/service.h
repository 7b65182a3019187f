#pragma once

#include <optional>

#include "protocol/common.h"

namespace cardhall::standin {

class Account;
class Server;

// One subject of the server: a game, the shop, the profile. Its constructor takes the server and binds its
// requests with `Server::On`; it keeps time with the server's `Clock`. services.cpp lists them all.
class Service {
public:
    virtual ~Service() = default;

    virtual void OnAccountCreated(Account&) {}
    // The login reply has been sent.
    virtual void OnLogin(Account&) {}
    virtual void OnDisconnect(Account&) {}
    // The game type and room type of the table that still seats this player.
    virtual std::optional<cs_com_uint8_double> SeatOf(const Account&) const { return std::nullopt; }
};

void AddServices(Server& server);

}  // namespace cardhall::standin
