/*
 * Lets the player exchange resources for a phone recharge and lists the orders made so far. Show
 * stores the chosen good, and Buy checks it with the typed number before sending the request. The
 * record list reads the orders from the player state each time it is enabled.
 */
#include "shop/store/mobile_recharge.h"

#include "core/sound_manager.h"
#include "net/local_player.h"
#include "net/net_manager.h"
#include "shop/formats.h"
#include "shop/reward_icons.h"
#include "shop/screens.h"
#include "shop/store/rules.h"
#include "tables/table_manager.h"
#include "ui/event_listener.h"
#include "ui/ui_manager.h"

namespace cardhall {

void UIShopMobileDetail::OnCreate() {
    OnSilentClick(Bind("okBtn"), this, &UIShopMobileDetail::Buy);
    OnClick(Bind("close"), this, [this] { node().Hide(); });
    _maxLength = GlobalInt(E_g_global_var::india_phone_number_max_length);
    // Clamped before the cast, since -1 as a size_t would become a huge limit.
    phoneInput->SetLimit(static_cast<size_t>(std::max(_maxLength, 0)));
}

void UIShopMobileDetail::Show(const cs_com_rummy_mall& good) {
    node().Show();
    // Buy works on this copy later, so Show must come first.
    _data = good;
    rName->SetText(good.name);
    money->SetText(shop::PriceText(good));
    mobileMoneyIcon->SetSprite(shop::ResourceIcon(good.need_res.type));
}

void UIShopMobileDetail::Buy() {
    const std::string phone = phoneInput->GetText();
    // An empty result means the purchase may go ahead; otherwise it is the key of the tip to show.
    // The click is bound silently, so a refusal plays no click sound from here.
    const std::string_view refusal = shop::RechargeRefusal(Me().Ps, _data, phone, _maxLength);
    if (!refusal.empty()) return UIManager::Instance().ShowTip(refusal);

    SoundManager::Instance().PlayClick();
    // The panel stays open until the tip reports back, whatever the answer.
    const auto onSent = [this] {
        UIManager::Instance().ShowTip("record_duihuang_success", {this, [this](bool) { node().Hide(); }});
    };
    NetManager::SendPlatform(cs_pt_request_type::exchange_phone_bill,
                             cs_pt_phone_bill_req{.id = _data.id, .phone_number = phone},
                             Awaited(this, onSent));
}

void UIShopRecordItem::Init(const cs_pt_phone_bill_info& order) {
    goods->SetText(order.info.name);
    resImg->SetSprite(shop::ResourceIcon(order.info.need_res.type));
    money->SetText(shop::PriceText(order.info));
    time->SetText(shop::PaddedDateTime(Util::LocalDateTime(order.ts)));
    phone->SetText(order.number);
    state->SetText(LocalText(shop::RechargeStatusKey(order.status)));
    state->SetColor(shop::StatusColor(order.status));
}

// Nothing here listens for pushes, so a changed order shows when the list is next enabled.
void UIShopRecordList::OnEnable() {
    const auto& orders = Me().Ps.phone_bill_list;
    Empty->SetActive(orders.empty());
    shop::FillList(parent, item, orders, std::mem_fn(&UIShopRecordItem::Init));
}

}  // namespace cardhall
