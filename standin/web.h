#pragma once

#include <map>
#include <string>
#include <string_view>

#include "standin/dice.h"

namespace cardhall::standin {

class Account;
class Server;

struct WebAnswer {
    // 0 stands for a request that never reached the server.
    int status = 200;
    std::string body;
};

// The HTTP side: the version check, and the logins that hand out a session for the game connection.
class WebDesk {
public:
    WebDesk(Server& server, uint64_t seed) : _server(server), _dice(seed) {}

    WebAnswer Answer(std::string_view path, std::string_view body);
    // A session is good for one login.
    Account* Redeem(const std::string& session);

private:
    // Empty when the record names nobody.
    std::string OpenSession(std::string_view record);

    Server& _server;
    // Its own, so that logging in again does not change how the cards fall.
    Dice _dice;
    std::map<std::string, Account*> _sessions;
};

// A text in both languages, in the form in which the server sends such texts.
std::string Bilingual(std::string_view english, std::string_view hindi);

}  // namespace cardhall::standin
