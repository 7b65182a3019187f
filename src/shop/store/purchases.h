#pragma once

#include <deque>

#include "engine/services.h"
#include "protocol/platform.h"
#include "shop/store/store_bridge.h"
#include "tables/platform_records.h"

namespace cardhall {

// Carries a store purchase through its three legs: the server's order, the payment in the host's store, and
// the server's verification. It lives beside the bridge for the whole run, so that neither a closed shop nor
// a lost connection loses what was paid: a receipt is offered again after every relogin until it is answered.
class Purchases : public Component, public Singleton<Purchases> {
public:
    // `ordered` runs when the store takes over.
    void Buy(const g_order& product, Callback<> ordered);

private:
    void OnCreate() override;
    void OnPaid(const std::string& token);
    void Verify();
    void OnVerdict(const cs_com_error& verdict);

    Ref<GooglePay2> _pay = Bind();
    // The order that the store is being paid for; 0 for none.
    uint32_t orderid = 0;
    // Oldest first. Only the first is with the server, since replies do not say whose they are.
    std::deque<cs_order_verify> _receipts;
};

}  // namespace cardhall
