#pragma once

#include <memory>

#include "standin/account.h"

namespace cardhall::standin {

// An account that no client is behind, with a name, a portrait and a level to be seen at a table.
std::unique_ptr<Account> NewRobot(Server& server, uint64_t gold);

}  // namespace cardhall::standin
