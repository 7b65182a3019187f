/*
 * Lists the promotions from the activity table, one card per row, and sends the first-recharge
 * card's button to the shop.
 */
#include "shop/rewards/ui_activity.h"

#include "core/sprite_database.h"
#include "shop/rewards/rules.h"
#include "shop/screens.h"
#include "tables/table_manager.h"
#include "ui/event_listener.h"
#include "ui/shop_links.h"
#include "ui/ui_manager.h"

namespace cardhall {

void UIActivityItem::Init(const g_activity& row) {
    // Only a pointer is kept for the later click, so the row must outlive this card.
    data = &row;
    node().SetName(std::to_string(row.id));
    Icon->SetSprite(SpriteDatabase("activity").find(row.icon));
    // The other cards keep the description text of their template.
    if (row.id == E_g_activity::first_recharge)
        Desc->SetText(
            LocalText(row.desc, shop::PercentText(GlobalFloat(E_g_global_var::first_recharge_reward))));
    OnClick(Bind("LookBtn"), this, &UIActivityItem::OnClickLook);
}

void UIActivityItem::OnClickLook() {
    // Each card's button is bound, so the rest are turned away here.
    if (data->id != E_g_activity::first_recharge) return;
    OpenShop(E_g_shop_type::order);
    UIManager::Instance().ClosePanel(UIManager::UIActivity);
}

void UIActivity::OnCreate() {
    shop::FillList(Parent, Item, Tables().ActivityTable, std::mem_fn(&UIActivityItem::Init));
    shop::BindReturn(Bind("ReturnBtn"), UIManager::UIActivity);
}

}  // namespace cardhall
