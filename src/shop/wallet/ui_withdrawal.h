#pragma once

#include "engine/engine.h"
#include "protocol/platform.h"
#include "ui/dynamic_grid.h"

namespace cardhall {

// One withdrawal of the history.
class UIWithListItem : public Component {
public:
    void Init(const cs_pt_exchange_result& result);

private:
    Ref<Text> date = Bind("date");
    Ref<Text> amount = Bind("amount");
    Ref<Text> account = Bind("account");
    Ref<Text> status = Bind("status");
    Ref<Node> failedBtn = Bind("failedBtn");
};

// Turns gold into money for an account that the player types: the server's terms, the form, and the history.
class UIWithdrawal : public Component {
private:
    void OnCreate() override;
    void BindTab(const Ref<Toggle>& toggle, const Ref<Node>& page, std::function<void()> onChange);

    void OnRate(const cs_com_exchange_ratio& rate);
    void OnAmountChanged();
    std::optional<uint32_t> MoneyForAmount() const;
    // What the form asks for as it stands; nothing while it is incomplete.
    std::optional<cs_pt_exchange_req> Wish() const;
    void UpdateSubmit();
    void Submit();

    void OnHistory(const cs_pt_exchange_results& history);
    void OnUpdate(const cs_pt_exchange_result& result);

    Ref<Toggle> descToggle = Bind("descToggle");
    Ref<Text> descText = Bind("descText");
    Ref<InputField> accountInput = Bind("accountInput");
    Ref<InputField> amountInput = Bind("amountInput");
    Ref<Text> amountDescText = Bind("amountDescText");
    Ref<Text> minText = Bind("minText");
    Ref<Text> receivedText = Bind("receivedText");
    Ref<Button> submitBtn = Bind("submitBtn");
    Ref<UIDynamicGrid> grid = Bind("grid");
    Ref<UIWithListItem> item = Bind("item");
    Ref<Node> Empty = Bind("Empty");

    // Its ratio is 0, which makes no amount valid, until the server has answered.
    cs_com_exchange_ratio _exchangeInfo;
    cs_pt_exchange_results _resultInfo;
};

}  // namespace cardhall
