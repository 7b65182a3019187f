/*
 * Ties the script classes of the shop, the wallet and the rewards to their names, and places the
 * components that outlive a screen under the managers node. InstallShop runs the three groups in
 * turn; the store and reward groups also need the node, while the wallet only registers names. A
 * new script needs its header included here and a line in its group.
 */
#include "shop/install.h"

#include "shop/rewards/daily_share.h"
#include "shop/rewards/drawable.h"
#include "shop/rewards/free_rewards.h"
#include "shop/rewards/jackpot_pool.h"
#include "shop/rewards/ui_activity.h"
#include "shop/rewards/ui_lottery.h"
#include "shop/rewards/ui_mail.h"
#include "shop/rewards/ui_scratch_card.h"
#include "shop/rewards/ui_share.h"
#include "shop/rewards/ui_sign.h"
#include "shop/rewards/ui_task.h"
#include "shop/store/purchases.h"
#include "shop/store/ui_shop.h"
#include "shop/wallet/ui_bag.h"
#include "shop/wallet/ui_safe.h"
#include "shop/wallet/ui_withdrawal.h"

namespace cardhall {
namespace {

void InstallStore(Node& managers) {
    // The name is a plain string that the compiler can't check against the class or a layout, so
    // renaming a class doesn't change the key it is registered under.
    Scripts::Register<UIShop>("UIShop");
    Scripts::Register<UIShopItem>("UIShopItem");
    Scripts::Register<UIShopMobileDetail>("UIShopMobileDetail");
    Scripts::Register<UIShopRecordItem>("UIShopRecordItem");
    Scripts::Register<UIShopRecordList>("UIShopRecordList");

    // The child node takes its name from GooglePay2's own constant, so the two can't drift apart.
    // Purchases sits on the same node as GooglePay2.
    Node& bridge = managers.AddChild(GooglePay2::kReceiver);
    bridge.Add<GooglePay2>();
    bridge.Add<Purchases>();
}

void InstallWallet() {
    Scripts::Register<UIBag>("UIBag");
    Scripts::Register<UIBagItem>("UIBagItem");
    Scripts::Register<UISafe>("UISafe");
    Scripts::Register<UIWithdrawal>("UIWithdrawal");
    Scripts::Register<UIWithListItem>("UIWithListItem");
}

void InstallRewards(Node& managers) {
    Scripts::Register<AutoInitJackpot>("AutoInitJackpot");
    Scripts::Register<DigitRow>("DigitRow");
    Scripts::Register<Drawable>("Drawable");
    Scripts::Register<JackGroup>("JackGroup");
    Scripts::Register<JackpotMainPool>("JackpotMainPool");
    Scripts::Register<JackpotMainSignleItem>("JackpotMainSignleItem");
    Scripts::Register<JackpotPool>("JackpotPool");
    Scripts::Register<JackpotSingle>("JackpotSingle");
    Scripts::Register<JackpotSingleItem>("JackpotSingleItem");
    Scripts::Register<ScratchCard>("ScratchCard");
    Scripts::Register<UIActivity>("UIActivity");
    Scripts::Register<UIActivityItem>("UIActivityItem");
    Scripts::Register<UIFreeAds>("UIFreeAds");
    Scripts::Register<UIFreeGuaGua>("UIFreeGuaGua");
    Scripts::Register<UIFreeShare>("UIFreeShare");
    Scripts::Register<UIFreeSign>("UIFreeSign");
    Scripts::Register<UILottery>("UILottery");
    Scripts::Register<UIMail>("UIMail");
    Scripts::Register<UIMailItem>("UIMailItem");
    Scripts::Register<UIMailRewardItem>("UIMailRewardItem");
    Scripts::Register<UIScratchCard>("UIScratchCard");
    Scripts::Register<UIShare>("UIShare");
    Scripts::Register<UIShareItem>("UIShareItem");
    Scripts::Register<UISign>("UISign");
    Scripts::Register<UISignItem>("UISignItem");
    Scripts::Register<UITask>("UITask");
    Scripts::Register<UITaskItem>("UITaskItem");

    // Added as a live component instead of registered by name, because it must keep an unanswered
    // share claim and hear of a relogin while screens come and go.
    managers.Add<DailyShare>();
}

}  // namespace

void InstallShop(Node& managers) {
    InstallStore(managers);
    InstallWallet();
    InstallRewards(managers);
}

}  // namespace cardhall
