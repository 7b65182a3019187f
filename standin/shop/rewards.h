#pragma once

#include "standin/request.h"
#include "standin/service.h"

namespace cardhall::standin {

// Pays for tasks, the daily sign-in, videos, scratch cards and game bonuses: each once, and only when due.
class Rewards : public Service {
public:
    static constexpr uint32_t kSecondsBetweenFreeCards = 120;

    explicit Rewards(Server& server);

    void OnAccountCreated(Account& account) override;

private:
    void PayTask(Request& request, const cs_com_uint8& id);
    void Sign(Request& request);
    void PayVideo(Request& request);
    void ScratchFreeCard(Request& request);
    void ScratchBagCard(Request& request, const cs_com_uint32& guid);
    void PayBonus(Request& request, const cs_com_uint32& guid);

    bool HasRunOut(const cs_com_timer& timer) const;
    uint32_t RollFreeCard(Account& player) const;

    Server& _server;
};

}  // namespace cardhall::standin
