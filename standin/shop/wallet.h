#pragma once

#include <map>

#include "protocol/platform.h"
#include "standin/request.h"
#include "standin/service.h"

namespace cardhall::standin {

// The safe box, mobile recharges and withdrawals. An order is paid for at once, is checked a little later,
// and then succeeds, or fails and is paid back. A recharge fails unless its number looks like an Indian
// mobile's, a withdrawal unless its account looks like a UPI id or an account number.
class Wallet : public Service {
public:
    static constexpr double kSecondsPerStep = 5;

    explicit Wallet(Server& server);

    std::vector<cs_com_rummy_mall> Recharges;
    cs_com_exchange_ratio Rate;

private:
    void Deposit(Request& request, const cs_com_uint64& amount);
    void TakeOut(Request& request, const cs_com_uint64& amount);
    void Recharge(Request& request, const cs_pt_phone_bill_req& wish);
    void Withdraw(Request& request, const cs_pt_exchange_req& wish);
    void Process(bool succeeds, std::function<void(cs_com_order_status)> report);
    void UpdateRecharge(Account& player, cs_pt_phone_bill_info order, cs_com_order_status status);
    void UpdateWithdrawal(Account& player, uint32_t guid, cs_com_order_status status);

    Server& _server;
    // By player, newest first.
    std::map<uint32_t, cs_pt_exchange_results> _withdrawals;
};

}  // namespace cardhall::standin
