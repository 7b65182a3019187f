/*
 * Opens a panel by name, then passes the argument to the interface its component implements; if no
 * such component is found, the argument is dropped.
 */
#include "ui/shop_links.h"

#include "ui/ui_manager.h"

namespace cardhall {

void OpenShop(E_g_shop_type tab) {
    UIManager& ui = UIManager::Instance();
    ui.OpenPanel(UIManager::UIShop);
    if (auto* shop = ui.GetPanel<IShopPanel>(UIManager::UIShop)) shop->Open(tab);
}

void OpenBonusPopup(uint64_t value) {
    UIManager& ui = UIManager::Instance();
    ui.OpenPanel(UIManager::UILottery);
    if (auto* popup = ui.GetPanel<IBonusPanel>(UIManager::UILottery)) popup->Open(value);
}

}  // namespace cardhall
