#pragma once

#include "core/callback.h"
#include "engine/engine.h"
#include "protocol/common.h"
#include "tables/platform_records.h"

namespace cardhall {

// One cell of the shop: a good's picture and name above the one buy button that suits its kind.
class UIShopItem : public Component {
public:
    void Init(const g_shop& good, Callback<> choose);
    void Init(const g_order& product, Callback<> choose);
    void Init(const cs_com_rummy_mall& good, Callback<> choose);

private:
    void ShowReward(const Sprite* picture, std::string text, bool isGold);
    void Offer(const Ref<Node>& button, Callback<> choose);

    Ref<Image> RewardIcon = Bind("RewardIcon");
    Ref<Text> RewardText = Bind("RewardText");
    Ref<Node> iconObj = Bind("iconObj");
    Ref<Node> StoneBtn = Bind("StoneBtn");
    Ref<Node> OrderBtn = Bind("OrderBtn");
    Ref<Node> MobileBtn = Bind("MobileBtn");
    Ref<Text> StoneNeedText = Bind("StoneNeedText");
    Ref<Text> OrderNeedText = Bind("OrderNeedText");
    Ref<Text> MobileNeedText = Bind("MobileNeedText");
    Ref<Image> StoneIcon = Bind("StoneBtn/Icon");
    Ref<Image> mobileMoneyIcon = Bind("mobileMoneyIcon");
};

}  // namespace cardhall
