#pragma once

#include <string>
#include <vector>

#include "standin/service.h"

namespace cardhall::standin {

// What the hall has to say to everybody: the scrolling notices and the popup notices.
class Notices : public Service {
public:
    explicit Notices(Server& server);

    // Adds a scrolling notice, or replaces the one with its id.
    void Post(const cs_com_notice& notice);
    void Remove(uint32_t id);

    void OnAccountCreated(Account& account) override;

    std::vector<cs_com_popup_notice> Popups;

private:
    Server& _server;
    std::vector<cs_com_notice> _scrolling;
};

}  // namespace cardhall::standin
