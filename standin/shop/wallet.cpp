#include "standin/shop/wallet.h"

#include <algorithm>

#include "standin/server.h"
#include "standin/shop/rows.h"

namespace cardhall::standin {
namespace {

using Push = cs_pt_push_type;
using Status = cs_com_order_status;

constexpr uint32_t kGoldPerDollar = 10000;
constexpr uint64_t kCents = 100;

constexpr const char* kTerms =
    "Every 10,000 gold is worth 1$. Enter a UPI id or a bank account number, and follow your request under "
    "History. If it fails, the gold comes back to you. This is a practice hall: no real money is paid.\n\n"
    "हर 10,000 गोल्ड 1$ के बराबर है। अपनी UPI आईडी या बैंक खाता संख्या डालें और इतिहास में अनुरोध की स्थिति "
    "देखें। अनुरोध विफल होने पर गोल्ड वापस मिल जाता है। यह अभ्यास का हॉल है: असली पैसा नहीं मिलता।";

bool IsNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

bool IsMobileNumber(const std::string& text) {
    return IsNumber(text) && text.size() == 10 && text.front() >= '6';
}

bool IsAccount(const std::string& text) {
    return text.find('@') != std::string::npos || (IsNumber(text) && text.size() >= 9);
}

void SetSafe(Account& player, uint64_t inHand, uint64_t inSafe) {
    player.SetGold(inHand, Tell::Later);
    player.State.safe_gold_num = inSafe;
    player.Push(Push::safe_gold_update, cs_com_uint64_double{.value1 = inHand, .value2 = inSafe});
}

}  // namespace

Wallet::Wallet(Server& server)
    : Rate{.agent_ratio = kGoldPerDollar, .player_ratio = kGoldPerDollar, .desc = kTerms}, _server(server) {
    const auto offer = [&](const char* name, E_g_resource_type currency, uint64_t price, uint32_t tokens) {
        const auto id = static_cast<uint8_t>(Recharges.size() + 1);
        const auto token = static_cast<uint16_t>(server.Setting(E_g_global_var::rummy_card_item_id));
        Recharges.push_back({.id = id,
                             .need_res = {.type = ToByte(currency), .num = price},
                             .need_item = {.id = token, .num = tokens},
                             .name = name,
                             .sort = id});
    };
    offer("₹10", E_g_resource_type::gold, 1000, 1);
    offer("₹20", E_g_resource_type::gold, 2000, 2);
    offer("₹50", E_g_resource_type::gold, 5000, 4);
    offer("₹100", E_g_resource_type::diamond, 90, 6);
    offer("₹200", E_g_resource_type::diamond, 175, 10);
    offer("₹500", E_g_resource_type::diamond, 420, 20);

    server.On(cs_pt_request_type::save_gold, this, &Wallet::Deposit);
    server.On(cs_pt_request_type::withdraw_gold, this, &Wallet::TakeOut);
    server.On(cs_pt_request_type::exchange_phone_bill, this, &Wallet::Recharge);
    server.On(cs_pt_request_type::exchange_money, this, &Wallet::Withdraw);
    server.On(cs_pt_request_type::get_rummy_mall,
              [this](Request& request) { request.Reply(cs_com_rummy_mall_list{.list = Recharges}); });
    server.On(cs_pt_request_type::get_exchange_info, [this](Request& request) { request.Reply(Rate); });
    server.On(cs_pt_request_type::get_exchange_list,
              [this](Request& request) { request.Reply(_withdrawals[request.Player.Id()]); });
}

void Wallet::Deposit(Request& request, const cs_com_uint64& amount) {
    Account& player = request.Player;
    const uint64_t inSafe = player.State.safe_gold_num + amount.value;
    const auto most = static_cast<uint64_t>(_server.Setting(E_g_global_var::safe_gold_max_num));
    if (amount.value <= player.Gold() && inSafe <= most)
        SetSafe(player, player.Gold() - amount.value, inSafe);
}

void Wallet::TakeOut(Request& request, const cs_com_uint64& amount) {
    Account& player = request.Player;
    const uint64_t inSafe = player.State.safe_gold_num;
    if (amount.value <= inSafe) SetSafe(player, player.Gold() + amount.value, inSafe - amount.value);
}

void Wallet::Process(bool succeeds, std::function<void(Status)> report) {
    _server.Clock.Later(kSecondsPerStep, [=] { report(Status::verify); });
    _server.Clock.Later(2 * kSecondsPerStep, [=] { report(succeeds ? Status::success : Status::fail); });
}

void Wallet::Recharge(Request& request, const cs_pt_phone_bill_req& wish) {
    Account& player = request.Player;
    const cs_com_rummy_mall* good = FindBy(Recharges, &cs_com_rummy_mall::id, wish.id);
    if (!good || !player.State.is_open_phone_bill) return;
    const cs_pt_item* tokens = FindBy(player.State.items, &cs_pt_item::item_id, good->need_item.id);
    if (!tokens || tokens->item_num < good->need_item.num) return;
    if (!player.SpendResource(good->need_res.type, good->need_res.num)) return;
    player.TakeItem(tokens->guid, good->need_item.num);

    const cs_pt_phone_bill_info order{
        .guid = _server.NewGuid(), .info = *good, .number = wish.phone_number, .ts = _server.Clock.Stamp()};
    auto& orders = player.State.phone_bill_list;
    orders.push_back(order);
    if (std::ssize(orders) > _server.Setting(E_g_global_var::phone_bill_max_count))
        orders.erase(orders.begin());
    player.Push(Push::add_phone_bill, order);
    Process(IsMobileNumber(order.number),
            [this, &player, order](Status status) { UpdateRecharge(player, order, status); });
}

void Wallet::UpdateRecharge(Account& player, cs_pt_phone_bill_info order, Status status) {
    order.status = status;
    if (auto* kept = FindBy(player.State.phone_bill_list, &cs_pt_phone_bill_info::guid, order.guid))
        *kept = order;
    if (status == Status::fail)
        player.Grant({.res_list = {order.info.need_res}, .item_list = {order.info.need_item}});
    player.Push(Push::update_phone_bill, order);
}

void Wallet::Withdraw(Request& request, const cs_pt_exchange_req& wish) {
    Account& player = request.Player;
    const uint64_t ratio = Rate.player_ratio;
    if (!player.State.is_open_exchange || ratio == 0 || wish.gold < ratio || wish.gold > player.Gold())
        return;
    const uint64_t roundedDown = wish.gold * kCents / ratio;
    if (wish.money != roundedDown && wish.money != roundedDown + 1) return;

    player.SpendGold(wish.gold);
    const cs_pt_exchange_result order{.guid = _server.NewGuid(),
                                      .gold = wish.gold,
                                      .money = wish.money,
                                      .collection_account = wish.collection_account,
                                      .ts = _server.Clock.Stamp()};
    auto& orders = _withdrawals[player.Id()].list;
    orders.insert(orders.begin(), order);
    if (std::ssize(orders) > _server.Setting(E_g_global_var::get_data_count)) orders.pop_back();
    player.Push(Push::add_exchange, order);
    Process(IsAccount(order.collection_account), [this, &player, order](Status status) {
        if (status == Status::fail) player.AddGold(order.gold);
        UpdateWithdrawal(player, order.guid, status);
    });
}

void Wallet::UpdateWithdrawal(Account& player, uint32_t guid, Status status) {
    auto* order = FindBy(_withdrawals[player.Id()].list, &cs_pt_exchange_result::guid, guid);
    if (!order) return;
    order->status = status;
    if (status == Status::fail) {
        order->reason =
            "No such account. Your gold was returned.\nऐसा कोई खाता नहीं है। आपका गोल्ड लौटा दिया गया है।";
    }
    player.Push(Push::update_exchange, *order);
}

}  // namespace cardhall::standin
