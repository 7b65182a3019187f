/*
 * Runs three tabs: the terms, the form and the history. The terms tab fetches the ratio that the
 * form converts with, and a change in either field ends in Wish, which decides both whether the
 * button can be pressed and what Submit sends. The history is kept in _resultInfo and its rows are
 * drawn from there, so a pushed change rewrites one entry and has the grid drawn again.
 */
#include "shop/wallet/ui_withdrawal.h"

#include "core/event_manager.h"
#include "core/number_format.h"
#include "core/sound_manager.h"
#include "net/local_player.h"
#include "net/net_manager.h"
#include "shop/formats.h"
#include "shop/screens.h"
#include "shop/wallet/rules.h"
#include "tables/local_text.h"
#include "ui/event_listener.h"
#include "ui/ui_manager.h"

namespace cardhall {

// Sets every part of the row each time, because OnUpdate has rows drawn again after a status has
// changed. The click handler keeps its own copy of the reason, since it runs long after the
// reference to the result may have ended.
void UIWithListItem::Init(const cs_pt_exchange_result& result) {
    date->SetText(shop::PaddedDateTime(Util::LocalDateTime(result.ts), " "));
    amount->SetText(shop::MoneyText(result.money) + " $");
    account->SetText(result.collection_account);
    status->SetText(shop::WithdrawalStatusText(result.status));
    status->SetColor(shop::StatusColor(result.status));
    failedBtn->SetActive(result.status == cs_com_order_status::fail);
    OnClick(failedBtn, this, [reason = result.reason] {
        UIManager::Instance().ShowMessage(reason, LocalText("common_ok"), {});
    });
}

void UIWithdrawal::OnCreate() {
    OnClick(submitBtn, this, &UIWithdrawal::Submit);
    shop::BindReturn(Bind("returnBtn"), UIManager::UIWithdraw);

    BindTab(descToggle, Bind("descObj"), [this] {
        NetManager::SendPlatform(cs_pt_request_type::get_exchange_info, Awaited(this, &UIWithdrawal::OnRate));
    });
    BindTab(Bind("withdrawToggle"), Bind("withdrawObj"), [this] { UpdateSubmit(); });
    BindTab(Bind("listToggle"), Bind("listObj"), [this] {
        NetManager::SendPlatform(cs_pt_request_type::get_exchange_list,
                                 Reply(this, &UIWithdrawal::OnHistory));
    });
    // The field takes only what a request can carry, so that whatever can be typed can be sent.
    accountInput->SetByteLimit(shop::kMostAccountBytes);
    amountInput->Changed.Connect(this, [this](const std::string&) { OnAmountChanged(); });
    accountInput->Changed.Connect(this, [this](const std::string&) { UpdateSubmit(); });
    EventManager::Subscribe(SCEvent::cs_pt_push_type_update_exchange, this, &UIWithdrawal::OnUpdate);

    // Comes after the BindTab calls, so that the first switch already has a handler to show the
    // page and ask for the ratio.
    descToggle->SetOn(true);
}

void UIWithdrawal::BindTab(const Ref<Toggle>& toggle, const Ref<Node>& page, std::function<void()> onChange) {
    toggle->Changed.Connect(this, [page, onChange](bool on) {
        // Sounds only for the tab that comes on, so that moving from one tab to another gives a
        // single click.
        if (on) SoundManager::Instance().PlayClick();
        page->SetActive(on);
        onChange();
    });
}

void UIWithdrawal::OnRate(const cs_com_exchange_ratio& rate) {
    // Stored before OnAmountChanged runs, since the conversion reads it. An amount typed before
    // the answer came is converted then.
    _exchangeInfo = rate;
    const std::string unit = Util::FormatGold(rate.player_ratio);
    descText->SetText(rate.desc);
    amountDescText->SetText(unit + " = 1$");
    minText->SetText("Starting at: " + unit);
    OnAmountChanged();
}

void UIWithdrawal::OnAmountChanged() {
    const std::optional<uint64_t> gold = shop::ParseWhole(amountInput->GetText());
    // With 500 gold held, typing 800 puts 500 in the field. The return keeps the received sum and
    // the button from being worked out from the larger number.
    if (gold && *gold > Me().Ps.gold) return amountInput->SetText(std::to_string(Me().Ps.gold));
    // Text that is no whole number leaves the received sum blank, while a number that cannot be
    // converted shows as zero money.
    receivedText->SetText(gold ? shop::MoneyText(MoneyForAmount().value_or(0)) : "");
    UpdateSubmit();
}

std::optional<uint32_t> UIWithdrawal::MoneyForAmount() const {
    return shop::MoneyFor(shop::ParseWhole(amountInput->GetText()).value_or(0), _exchangeInfo.player_ratio);
}

// Gives a request only if the amount parses, converts at the current ratio and comes with a valid
// account name. The balance is not compared here, as OnAmountChanged caps the field.
std::optional<cs_pt_exchange_req> UIWithdrawal::Wish() const {
    const std::optional<uint64_t> gold = shop::ParseWhole(amountInput->GetText());
    if (!gold) return std::nullopt;
    const std::optional<uint32_t> receiveMoney = shop::MoneyFor(*gold, _exchangeInfo.player_ratio);
    if (!receiveMoney || !shop::IsAccountName(accountInput->GetText())) return std::nullopt;
    return cs_pt_exchange_req{
        .gold = *gold, .money = *receiveMoney, .collection_account = accountInput->GetText()};
}

void UIWithdrawal::UpdateSubmit() {
    submitBtn->SetInteractable(Wish().has_value());
}

void UIWithdrawal::Submit() {
    // Built afresh from the fields, so what is sent does not depend on when the button was last
    // updated. The amount is emptied in the reply's callback rather than on sending, and the
    // account name stays for the next request.
    const std::optional<cs_pt_exchange_req> wish = Wish();
    if (!wish) return;
    NetManager::SendPlatform(cs_pt_request_type::exchange_money, *wish,
                             Awaited(this, [this] { amountInput->SetText(""); }));
}

void UIWithdrawal::OnHistory(const cs_pt_exchange_results& history) {
    // Kept before the rows are filled, because the row callback reads _resultInfo by index and not
    // the reply.
    _resultInfo = history;
    Empty->SetActive(history.list.empty());
    shop::FillRows(*grid, item, history.list.size(),
                   [this](int index, UIWithListItem& row) { row.Init(_resultInfo.list.at(index)); });
}

void UIWithdrawal::OnUpdate(const cs_pt_exchange_result& result) {
    // Entries are matched by guid. A push for one that is not in the list, as before the first
    // fetch, is dropped.
    const auto held = std::ranges::find(_resultInfo.list, result.guid, &cs_pt_exchange_result::guid);
    if (held == _resultInfo.list.end()) return;
    *held = result;
    // The number of rows is the same as before; the call is there to draw them from the changed
    // list.
    grid->Init(_resultInfo.list.size());
}

}  // namespace cardhall
