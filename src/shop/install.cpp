#include "shop/install.h"

#include "shop/rewards/jackpot_pool.h"
#include "shop/rewards/ui_lottery.h"

namespace cardhall {

void InstallShop(Node&) {
    Scripts::Register<AutoInitJackpot>("AutoInitJackpot");
    Scripts::Register<DigitRow>("DigitRow");
    Scripts::Register<JackGroup>("JackGroup");
    Scripts::Register<JackpotMainPool>("JackpotMainPool");
    Scripts::Register<JackpotMainSignleItem>("JackpotMainSignleItem");
    Scripts::Register<JackpotPool>("JackpotPool");
    Scripts::Register<JackpotSingle>("JackpotSingle");
    Scripts::Register<JackpotSingleItem>("JackpotSingleItem");
    Scripts::Register<UILottery>("UILottery");
}

}  // namespace cardhall
