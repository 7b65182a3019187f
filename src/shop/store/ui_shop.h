#pragma once

#include <variant>

#include "shop/store/mobile_recharge.h"
#include "shop/store/ui_shop_item.h"
#include "ui/shop_links.h"

namespace cardhall {

// The shop: gold and items for gold or diamonds, diamonds from the store, mobile recharges and their records.
// A tab's cells are built afresh whenever it is selected.
class UIShop : public Component, public IShopPanel {
public:
    // The record tab cannot be asked for.
    void Open(E_g_shop_type tab) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void ShowTab(E_g_shop_type tab);
    void ShowGoods(E_g_shop_type tab);
    void ShowProducts();
    void ShowRecharges(const cs_com_rummy_mall_list& reply);

    void Choose(const g_shop& good);
    void Choose(const g_order& product);
    void ShowDetail(const Sprite* picture, std::string text);
    void CloseDetail();
    void Buy();
    void BuyGood(const g_shop& good);

    const std::map<E_g_shop_type, Ref<Toggle>> _toggles{
        {E_g_shop_type::coin, Bind("MoneyToggle")},    {E_g_shop_type::item, Bind("ItemToggle")},
        {E_g_shop_type::order, Bind("OrderToggle")},   {E_g_shop_type::mobile, Bind("mobileToggle")},
        {E_g_shop_type::record, Bind("recordToggle")},
    };
    Ref<ScrollView> Shelves = Bind("Shelves");
    Ref<Node> Parent = Bind("Parent");
    Ref<UIShopItem> Item = Bind("Item");
    Ref<Node> rCardTip = Bind("rCardTip");
    Ref<Node> recordListObj = Bind("recordListObj");
    Ref<UIShopMobileDetail> MobileDetail = Bind("MobileDetail");
    Ref<Node> Detail = Bind("Detail");
    Ref<Image> Icon = Bind("Detail/Icon");
    Ref<Text> Name = Bind("Detail/Name");

    // What the popup offers: one thing at most, so that paying gold can never start a store order.
    std::variant<std::monostate, const g_shop*, const g_order*> _chooseData;
};

}  // namespace cardhall
