/*
 * Runs a store purchase as a chain of replies: Buy asks the server for an order, the store is then
 * paid, and OnPaid joins the store's token to the order number as a receipt. Verify sends the
 * oldest receipt, and OnVerdict drops it and moves on to the next, so the queue drains one by one.
 */
#include "shop/store/purchases.h"

#include "core/event_manager.h"
#include "core/host_calls.h"
#include "engine/log.h"
#include "net/net_login_manager.h"
#include "net/net_manager.h"
#include "ui/ui_manager.h"

namespace cardhall {

void Purchases::OnCreate() {
    _pay->InitPurchasing({this, &Purchases::OnPaid}, [] { Log::Info("recharge failed"); });
    EventManager::Subscribe(SCEvent::ReloginSuccess, this, &Purchases::Verify);
}

void Purchases::Buy(const g_order& product, Callback<> ordered) {
    // The row is captured by reference and read when the reply comes, so the caller must pass one
    // that outlives the request.
    const auto onOrder = [this, &product, ordered](const cs_com_uint32& order) {
        ordered();
        // A payment without an order could never be verified.
        if (order.value == 0) return UIManager::Instance().ShowTip("order_invalid");
        orderid = order.value;
        NetLoginManager::Instance().DontDisConn = true;
        Util::RunAndroidMethod("Buy", product.product_id);
    };
    NetManager::SendPlatform(cs_pt_request_type::order_request, cs_com_uint8{.value = product.id},
                             Awaited(this, onOrder));
}

void Purchases::OnPaid(const std::string& token) {
    if (orderid == 0 || token.empty())
        return Log::Error("a purchase came without its order or token (order {})", orderid);
    // Taking the order number resets it to 0, so a second token for the same payment is turned
    // away above.
    _receipts.push_back({.guid = std::exchange(orderid, 0), .token = token});
    // A longer queue is already being worked through or waits for a relogin; OnVerdict will reach
    // the new receipt.
    if (_receipts.size() == 1) Verify();
}

void Purchases::Verify() {
    if (_receipts.empty() || !NetLoginManager::Instance().LoginSuccess()) return;
    NetManager::SendPlatform(cs_pt_request_type::order_verify, _receipts.front(),
                             Awaited(this, &Purchases::OnVerdict));
}

void Purchases::OnVerdict(const cs_com_error& verdict) {
    _receipts.pop_front();
    if (verdict.type == cs_com_error_type::order_invalid) UIManager::Instance().ShowTip("order_invalid");
    if (verdict.type == cs_com_error_type::order_failed) UIManager::Instance().ShowTip("order_failed");
    Verify();
}

}  // namespace cardhall
