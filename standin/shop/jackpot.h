#pragma once

#include <cstdint>

#include "standin/service.h"

namespace cardhall::standin {

// The jackpot pool. The tables feed it and pay from it, and it creeps up by itself as if the hall were busy.
class Jackpot : public Service {
public:
    explicit Jackpot(Server& server);

    uint64_t Pool = 1248300;

    // Removes that share of the pool, and returns it.
    uint64_t Take(double share);

private:
    void Grow();

    Server& _server;
};

}  // namespace cardhall::standin
