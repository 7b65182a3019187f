#pragma once

#include <map>
#include <set>

#include "protocol/platform.h"
#include "standin/request.h"
#include "standin/service.h"
#include "tables/platform_records.h"

namespace cardhall::standin {

// Sells the shop's goods, and credits what was bought in the simulated store.
class Store : public Service {
public:
    explicit Store(Server& server);

private:
    struct Order {
        uint32_t player = 0;
        const g_order* product = nullptr;
        // The token that paid for it; empty until then.
        std::string token;
    };

    void Sell(Request& request, const cs_com_uint8& id);
    void OpenOrder(Request& request, const cs_com_uint8& id);
    void Verify(Request& request, const cs_order_verify& receipt);
    void Credit(Account& player, const g_order& product);

    Server& _server;
    std::map<uint32_t, Order> _orders;
    std::set<std::string> _spentTokens;
    std::set<uint32_t> _customers;
};

}  // namespace cardhall::standin
