/*
 * Moves gold between the player's balance and the safe. Key presses build up _value, which
 * AfterKey holds to the limit of the current mode, and Confirm sends it as a deposit or a
 * withdrawal. The reply clears the input, while the balances shown follow the pushed update event.
 */
#include "shop/wallet/ui_safe.h"

#include "core/event_manager.h"
#include "core/number_format.h"
#include "core/sound_manager.h"
#include "net/local_player.h"
#include "net/net_manager.h"
#include "shop/formats.h"
#include "shop/wallet/rules.h"
#include "tables/table_manager.h"
#include "ui/event_listener.h"
#include "ui/ui_manager.h"

namespace cardhall {
namespace {

constexpr Color kActiveMode = Color::Hex(0xffeac3);
constexpr Color kOtherMode = Color::Hex(0xd2a856);

// A missing setting, -1, sets no limit.
uint64_t Capacity() {
    // Widened with its sign and then made unsigned, -1 becomes 2^64 - 1, so MostToDeposit is
    // bounded by the gold in hand alone.
    return static_cast<uint64_t>(int64_t{GlobalInt(E_g_global_var::safe_gold_max_num)});
}

void Close() {
    UIManager::Instance().ClosePanel(UIManager::UISafe);
}

}  // namespace

void UISafe::OnCreate() {
    ShowBalances();
    MostLabel->SetText(LocalText("can_input_most", Util::FormatGold(Capacity())));
    for (const Ref<Toggle>& toggle : {InputToggle, OutputToggle}) {
        toggle->Changed.Connect(this, [this](bool on) {
            // A switch turns one toggle off and the other on; reacting to the second alone enters
            // the mode once.
            if (on) EnterMode(InputToggle->IsOn());
        });
    }
    // This comes after the handlers are connected, so that it can set up the first mode through
    // them.
    InputToggle->SetOn(true);

    for (const Ref<Node>& button : {InputBtn, OutputBtn}) OnClick(button, this, &UISafe::Confirm);
    // The first character of a button's node name is its key: a digit, X or O. The name must
    // therefore not be empty.
    for (const Ref<Node>& key : Btns) OnClick(key, this, [this, key] { OnKey(key->Name().front()); });
    OnClick(Bind("CloseBg"), Close);
    OnClick(Bind("CloseBtn"), Close);
    EventManager::Subscribe(SCEvent::cs_pt_push_type_safe_gold_update, this, &UISafe::ShowBalances);
}

void UISafe::ShowBalances() {
    CurrentLabel->SetText(Util::FormatGold(Me().Ps.gold));
    SafeLabel->SetText(Util::FormatGold(Me().Ps.safe_gold_num));
}

void UISafe::EnterMode(bool isInput) {
    SoundManager::Instance().PlayClick();
    _isInput = isInput;
    // The two modes have different limits, so an amount typed in one is not carried into the
    // other.
    SetValue("");
    MostLabel->SetActive(isInput);
    InputBtn->SetActive(isInput);
    OutputBtn->SetActive(!isInput);
    InputToggleLabel->SetColor(isInput ? kActiveMode : kOtherMode);
    OutputToggleLabel->SetColor(isInput ? kOtherMode : kActiveMode);
}

void UISafe::OnKey(char key) {
    // Worked out at each key, because the balances can change while the panel is open.
    const uint64_t most = _isInput ? shop::MostToDeposit(Me().Ps, Capacity()) : Me().Ps.safe_gold_num;
    SetValue(shop::AfterKey(_value, key, most));
}

void UISafe::SetValue(std::string digits) {
    _value = std::move(digits);
    const std::optional<uint64_t> amount = shop::ParseWhole(_value);
    // With no number to show, as after a clear, the label is blank instead of 0.
    InputLabel->SetText(amount ? Util::FormatGold(*amount) : "");
}

void UISafe::Confirm() {
    const uint64_t amount = shop::ParseWhole(_value).value_or(0);
    // The balance may have fallen since the last key, so the amount is compared again. An empty
    // input counts as 0 and sends nothing.
    if (amount == 0 || amount > (_isInput ? Me().Ps.gold : Me().Ps.safe_gold_num)) return;
    NetManager::SendPlatform(_isInput ? cs_pt_request_type::save_gold : cs_pt_request_type::withdraw_gold,
                             cs_com_uint64{.value = amount}, Awaited(this, [this] { SetValue(""); }));
}

}  // namespace cardhall
