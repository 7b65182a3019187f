#pragma once

#include "standin/request.h"
#include "standin/service.h"

namespace cardhall::standin {

// Invitation codes, their milestones, and the daily share. So that a lone player can try them, the hall has
// a code of its own, and every rewarded share brings one friend.
class Invitations : public Service {
public:
    static constexpr uint32_t kHallCode = 12345678;

    explicit Invitations(Server& server);

    void OnAccountCreated(Account& account) override;
    // Somebody has entered this player's code.
    void CountFriend(Account& inviter);

private:
    void EnterCode(Request& request, const cs_com_uint32& code);
    void PayMilestone(Request& request, const cs_com_uint8& id);
    void PayShare(Request& request);

    Server& _server;
};

}  // namespace cardhall::standin
