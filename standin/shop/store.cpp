#include "standin/shop/store.h"

#include <algorithm>
#include <cmath>

#include "standin/server.h"
#include "standin/shop/rows.h"

namespace cardhall::standin {

Store::Store(Server& server) : _server(server) {
    server.On(cs_pt_request_type::shopping, this, &Store::Sell);
    server.On(cs_pt_request_type::order_request, this, &Store::OpenOrder);
    server.On(cs_pt_request_type::order_verify, this, &Store::Verify);
}

void Store::Sell(Request& request, const cs_com_uint8& id) {
    const g_shop* good = FindBy(_server.Tables.ShopTable, &g_shop::id, id.value);
    if (good && request.Player.SpendResource(good->need_res_type, good->need_res_num))
        request.Player.Grant(RewardOf(*good));
}

void Store::OpenOrder(Request& request, const cs_com_uint8& id) {
    const g_order* product = FindBy(_server.Tables.OrderTable, &g_order::id, id.value);
    const uint32_t guid = product ? _server.NewGuid() : 0;
    if (product) _orders[guid] = {.player = request.Player.Id(), .product = product};
    request.Reply(cs_com_uint32{.value = guid});
}

void Store::Verify(Request& request, const cs_order_verify& receipt) {
    const auto found = _orders.find(receipt.guid);
    if (found == _orders.end() || found->second.player != request.Player.Id())
        return request.Reply(cs_com_error_type::order_invalid);

    Order& order = found->second;
    if (order.token.empty()) {
        const bool namesProduct =
            receipt.token.find(':' + order.product->product_id + ':') != std::string::npos;
        if (!namesProduct || !_spentTokens.insert(receipt.token).second)
            return request.Reply(cs_com_error_type::order_failed);
        order.token = receipt.token;
        Credit(request.Player, *order.product);
    }
    // A client that lost the first answer asks again, and hears the same.
    request.Reply(order.token == receipt.token ? cs_com_error_type::ok : cs_com_error_type::order_invalid);
}

void Store::Credit(Account& player, const g_order& product) {
    const bool first = _customers.insert(player.Id()).second;
    const double extra = _server.Tables.GlobalVarTable.GetVarFloat(E_g_global_var::first_recharge_reward);
    const double factor = first ? 1 + std::max(extra, 0.0) : 1;
    player.AddResource(ToByte(E_g_resource_type::diamond), std::llround(product.reward_diamond_num * factor));
}

}  // namespace cardhall::standin
