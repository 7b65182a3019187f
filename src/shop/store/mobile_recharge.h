#pragma once

#include "engine/engine.h"
#include "protocol/platform.h"

namespace cardhall {

// The shop's popup that asks for a phone number and orders a mobile recharge.
class UIShopMobileDetail : public Component {
public:
    void Show(const cs_com_rummy_mall& good);

private:
    void OnCreate() override;
    void Buy();

    Ref<Text> rName = Bind("rName");
    Ref<Text> money = Bind("money");
    Ref<Image> mobileMoneyIcon = Bind("mobileMoneyIcon");
    Ref<InputField> phoneInput = Bind("phoneInput");

    int _maxLength = 0;
    cs_com_rummy_mall _data;
};

// One recharge order.
class UIShopRecordItem : public Component {
public:
    void Init(const cs_pt_phone_bill_info& order);

private:
    Ref<Text> goods = Bind("goods");
    Ref<Text> money = Bind("money");
    Ref<Text> time = Bind("time");
    Ref<Text> phone = Bind("phone");
    Ref<Text> state = Bind("state");
    Ref<Image> resImg = Bind("resImg");
};

// The player's recharge orders, as they stood when the list was shown.
class UIShopRecordList : public Component {
private:
    void OnEnable() override;
    void OnDisable() override { parent->DestroyChildren(); }

    Ref<Node> parent = Bind("Content");
    Ref<UIShopRecordItem> item = Bind("item");
    Ref<Node> Empty = Bind("Empty");
};

}  // namespace cardhall
