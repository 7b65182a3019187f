/*
 * Fills one cell of the shop. Each Init shows the picture and name through ShowReward, writes the
 * price for its own button, and ends in Offer, which leaves that button alone visible and connects
 * the click.
 */
#include "shop/store/ui_shop_item.h"

#include "core/number_format.h"
#include "shop/reward_icons.h"
#include "shop/store/rules.h"
#include "tables/table_manager.h"
#include "ui/event_listener.h"

namespace cardhall {

void UIShopItem::Init(const g_shop& good, Callback<> choose) {
    if (good.type == E_g_shop_type::coin) {
        ShowReward(shop::GoodsIcon(good.reward_res_icon), Util::FormatGold(good.reward_res_num), true);
    } else {
        const g_item* item = Tables().ItemTable.GetItem(good.reward_item_id);
        // An item without a row gets an empty name.
        ShowReward(shop::ItemIcon(good.reward_item_id), item ? LocalText(item->name) : "", false);
    }
    // The same rule picks the balance in CanAfford, so the icon matches the currency that is
    // checked on buying.
    StoneIcon->SetSprite(shop::ResourceIcon(shop::CurrencyOf(good)));
    StoneNeedText->SetText(Util::FormatGold(good.need_res_num));
    Offer(StoneBtn, std::move(choose));
}

void UIShopItem::Init(const g_order& product, Callback<> choose) {
    ShowReward(shop::GoodsIcon(product.icon), Util::FormatGold(product.reward_diamond_num), false);
    OrderNeedText->SetText(shop::PriceText(product));
    Offer(OrderBtn, std::move(choose));
}

void UIShopItem::Init(const cs_com_rummy_mall& good, Callback<> choose) {
    ShowReward(shop::GoodsIcon("mboile_card"), good.name, false);
    mobileMoneyIcon->SetSprite(shop::ResourceIcon(good.need_res.type));
    MobileNeedText->SetText(shop::PriceText(good));
    Offer(MobileBtn, std::move(choose));
}

void UIShopItem::ShowReward(const Sprite* picture, std::string text, bool isGold) {
    RewardIcon->SetSprite(picture);
    RewardIcon->SetNativeSize();
    RewardText->SetText(std::move(text));
    iconObj->SetActive(isGold);
    // Gold keeps the colour the text already has. Nothing here sets it back from white, so this
    // relies on cells being built afresh rather than reused for another kind.
    if (!isGold) RewardText->SetColor(Color::White);
}

void UIShopItem::Offer(const Ref<Node>& button, Callback<> choose) {
    for (const Ref<Node>& each : {StoneBtn, OrderBtn, MobileBtn}) each->SetActive(each == button);
    // The button and the whole cell run the same choice. The callback is copied here and moved
    // below, so the two calls cannot change places.
    OnClick(button, choose);
    OnClick(this, std::move(choose));
}

}  // namespace cardhall
