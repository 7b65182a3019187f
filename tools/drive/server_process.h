#pragma once

#include <sys/types.h>

#include <cstdio>

#include "app/settings.h"

namespace cardhall {

// The cardhall-server program on two free ports, for as long as this lives.
class ServerProcess {
public:
    ServerProcess();
    ~ServerProcess() { Stop(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Asks it to end, and tells whether it did so cleanly.
    bool Stop();

    // Those of a client that plays against it.
    Settings settings;

private:
    FILE* _output;
    pid_t _id = 0;
};

}  // namespace cardhall
