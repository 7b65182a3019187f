/*
 * Shows the player's gold and diamonds and leads to the shop and the safe box. OnCreate writes
 * both balances once and then subscribes the same refresh to each event that may change them. The
 * bar keeps no copy of its own: OnInitMoney reads from Me() each time.
 */
#include "lobby/ui_money.h"

#include "core/event_manager.h"
#include "core/number_format.h"
#include "core/scene_util.h"
#include "net/local_player.h"
#include "ui/event_listener.h"
#include "ui/shop_links.h"
#include "ui/ui_manager.h"

namespace cardhall {

void UIMoney::OnCreate() {
    MoneyAddBtn->Hide();
    OnInitMoney();
    OnClick(MoneyAddBtn, [] { GoShopping(E_g_shop_type::coin); });
    OnClick(StoneAddBtn, [] { GoShopping(E_g_shop_type::order); });
    OnClick(SafeBtn, [] { UIManager::Instance().OpenPanel(UIManager::UISafe); });
    EventManager::Subscribe(SCEvent::cs_pt_push_type_resource_update, this, &UIMoney::OnInitMoney);
    EventManager::Subscribe(SCEvent::cs_pt_push_type_safe_gold_update, this, &UIMoney::OnInitMoney);
    // A table stays open through a relogin, whose new balances come with no push.
    EventManager::Subscribe(SCEvent::ReloginSuccess, this, &UIMoney::OnInitMoney);
}

// Shows or hides the safe box and diamond buttons together. The balances stay visible either way.
void UIMoney::Init(bool isShowAdd) {
    SafeBtn->SetActive(isShowAdd);
    StoneAddBtn->SetActive(isShowAdd);
}

void UIMoney::OnInitMoney() {
    Money->SetText(Util::FormatGold(Me().Ps.gold));
    Stone->SetText(Util::FormatGold(Me().Ps.diamond));
}

void AutoInitMoney::OnCreate() {
    Util::AddLayout<UIMoney>(node(), "UIMoney")->Init(IsShowAdd);
}

void GoShopping(E_g_shop_type tab) {
    UIManager::Instance().ClosePanel(UIManager::UIMain);
    OpenShop(tab);
}

}  // namespace cardhall
