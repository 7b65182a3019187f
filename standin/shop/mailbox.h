#pragma once

#include "standin/service.h"

namespace cardhall::standin {

// Reads, pays out and deletes mail. Reading all mail also pays all of it, and a mail whose reward is still
// waiting is never deleted.
class Mailbox : public Service {
public:
    explicit Mailbox(Server& server);
};

}  // namespace cardhall::standin
