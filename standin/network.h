#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace cardhall::standin {

class Server;

struct Ports {
    uint16_t game = 20000;
    uint16_t web = 20004;
};

// Puts a server on the network and on the real clock, until the process is interrupted or terminated.
// A port of 0 takes a free one; `ready` hears which. Throws when a port cannot be had.
void Serve(Server& server, const std::string& address, Ports ports, const std::function<void(Ports)>& ready);

}  // namespace cardhall::standin
