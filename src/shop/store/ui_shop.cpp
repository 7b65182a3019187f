/*
 * Runs the shop panel: a toggle that switches on leads to ShowTab, which empties the shelf and
 * fills it from the tables or, for recharges, from a server reply. Choosing a table good stores
 * its row in _chooseData and opens the detail popup, whose OK button takes the purchase path that
 * the stored type selects. Recharges skip that popup and go to MobileDetail.
 */
#include "shop/store/ui_shop.h"

#include "core/number_format.h"
#include "core/sound_manager.h"
#include "net/local_player.h"
#include "net/net_manager.h"
#include "shop/reward_icons.h"
#include "shop/screens.h"
#include "shop/store/purchases.h"
#include "shop/store/rules.h"
#include "tables/table_manager.h"
#include "ui/event_listener.h"
#include "ui/ui_manager.h"

namespace cardhall {

void UIShop::OnCreate() {
    for (const auto& [type, toggle] : _toggles) {
        toggle->Changed.Connect(this, [this, tab = type](bool on) {
            if (on) ShowTab(tab);
        });
    }
    // Both tabs hang on one flag of the player state, which is read here once.
    for (const auto tab : {E_g_shop_type::mobile, E_g_shop_type::record})
        _toggles.at(tab)->SetActive(Me().Ps.is_open_phone_bill);

    OnClick(Bind("Detail/OkBtn"), this, &UIShop::Buy);
    OnClick(Bind("Detail/CancelBtn"), this, &UIShop::CloseDetail);
    shop::BindReturn(Bind("ReturnBtn"), UIManager::UIShop);
}

void UIShop::Open(E_g_shop_type tab) {
    // Switching the toggle on is what shows the tab, through the Changed handler connected in
    // OnCreate.
    if (tab != E_g_shop_type::record && _toggles.contains(tab)) _toggles.at(tab)->SetOn(true);
}

void UIShop::OnStart() {
    // A notice can open the shop by name alone.
    const bool chosen = std::ranges::any_of(_toggles, [](const auto& tab) { return tab.second->IsOn(); });
    // This also covers a request for the record tab, which Open ignores.
    if (!chosen) Open(E_g_shop_type::order);
}

void UIShop::ShowTab(E_g_shop_type tab) {
    rCardTip->SetActive(tab == E_g_shop_type::mobile);
    recordListObj->SetActive(tab == E_g_shop_type::record);
    _toggles.at(tab)->BringToFront();
    SoundManager::Instance().PlayClick();
    // The old cells go before the request is sent, so the shelf stays blank while the recharge
    // list is on its way.
    Parent->DestroyChildren();
    Shelves->ScrollToStart();

    if (tab == E_g_shop_type::order) {
        ShowProducts();
    } else if (tab == E_g_shop_type::mobile) {
        NetManager::SendPlatform(cs_pt_request_type::get_rummy_mall, Awaited(this, &UIShop::ShowRecharges));
    } else {
        ShowGoods(tab);
    }
}

void UIShop::ShowGoods(E_g_shop_type tab) {
    Rows<g_shop> goods = Tables().ShopTable.GetShopByType(tab);
    std::ranges::stable_sort(goods, {}, &g_shop::sort);
    shop::FillList(Parent, Item, goods, [this](UIShopItem& cell, const g_shop* good) {
        cell.node().SetName(fmt::format("Good{}", good->id));
        // The callback copies the pointer to the row, so it does not depend on the local list.
        cell.Init(*good, {this, [this, good] { Choose(*good); }});
    });
}

void UIShop::ShowProducts() {
    shop::FillList(Parent, Item, Tables().OrderTable, [this](UIShopItem& cell, const g_order& product) {
        cell.node().SetName(fmt::format("Product{}", product.id));
        cell.Init(product, {this, [this, &product] { Choose(product); }});
    });
}

void UIShop::ShowRecharges(const cs_com_rummy_mall_list& reply) {
    // The player may have changed tabs while the request was under way, and recharges would then
    // land among another tab's goods.
    if (!_toggles.at(E_g_shop_type::mobile)->IsOn()) return;
    std::vector<cs_com_rummy_mall> goods = reply.list;
    std::ranges::stable_sort(goods, {}, &cs_com_rummy_mall::sort);
    shop::FillList(Parent, Item, goods, [this](UIShopItem& cell, const cs_com_rummy_mall& good) {
        cell.node().SetName(fmt::format("Recharge{}", good.id));
        // Captured by value, because the sorted list is local and gone by the time the cell is
        // clicked.
        cell.Init(good, {this, [this, good] { MobileDetail->Show(good); }});
    });
}

void UIShop::Choose(const g_shop& good) {
    _chooseData = &good;
    if (good.type == E_g_shop_type::coin)
        return ShowDetail(shop::GoodsIcon(good.reward_res_icon), Util::FormatGold(good.reward_res_num));
    const g_item* item = Tables().ItemTable.GetItem(good.reward_item_id);
    // An item without a row leaves the text blank, but the popup still opens.
    ShowDetail(shop::ItemIcon(good.reward_item_id),
               item ? LocalText(item->desc, item->reward_res_max_num) : "");
}

void UIShop::Choose(const g_order& product) {
    _chooseData = &product;
    ShowDetail(shop::GoodsIcon(product.icon), Util::FormatGold(product.reward_diamond_num));
}

void UIShop::ShowDetail(const Sprite* picture, std::string text) {
    Icon->SetSprite(picture);
    Icon->SetNativeSize();
    Name->SetText(std::move(text));
    Detail->Show();
}

void UIShop::CloseDetail() {
    Detail->Hide();
    // With no choice stored, Buy matches neither type and does nothing.
    _chooseData = {};
}

void UIShop::Buy() {
    if (const auto* product = std::get_if<const g_order*>(&_chooseData)) {
        // The row itself is passed on, not the variant that points to it, so it can still be read
        // after CloseDetail has reset _chooseData.
        Purchases::Instance().Buy(**product, {this, &UIShop::CloseDetail});
    } else if (const auto* good = std::get_if<const g_shop*>(&_chooseData)) {
        BuyGood(**good);
    }
}

void UIShop::BuyGood(const g_shop& good) {
    // Judged by the local balance before anything is sent. On a refusal the popup closes and the
    // choice is dropped with it.
    if (!shop::CanAfford(Me().Ps, good)) {
        CloseDetail();
        return UIManager::Instance().ShowTip("money_is_too_less");
    }
    NetManager::SendPlatform(cs_pt_request_type::shopping, cs_com_uint8{.value = good.id},
                             Awaited(this, &UIShop::CloseDetail));
}

}  // namespace cardhall
