#pragma once

#include <vector>

#include "engine/platform/virtual_platform.h"
#include "standin/server.h"

namespace cardhall::standin {

// For as long as it lives, a virtual platform's sockets and web requests lead to the server, whatever
// host they name. The server's clock is set to the platform's: advance both alike.
class InProcess {
public:
    InProcess(Server& server, VirtualPlatform& platform);
    ~InProcess();
    InProcess(const InProcess&) = delete;
    InProcess& operator=(const InProcess&) = delete;

    // What the client has asked for so far.
    int ConnectAttempts = 0;
    std::vector<WebRequest> WebRequests;

private:
    VirtualPlatform& _platform;
};

}  // namespace cardhall::standin
