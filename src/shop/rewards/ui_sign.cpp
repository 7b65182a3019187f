/*
 * Draws the daily sign-in and sends the sign request. InitSign fills the cells from the table and
 * the player state, on creation and again on each daily update. A cell that signs calls back to
 * UISign when the reply comes, and ShowEffect then opens the popup with that day's reward.
 */
#include "shop/rewards/ui_sign.h"

#include "core/event_manager.h"
#include "core/sound_manager.h"
#include "net/local_player.h"
#include "net/net_manager.h"
#include "shop/reward_icons.h"
#include "shop/rewards/rules.h"
#include "tables/table_manager.h"
#include "ui/event_listener.h"
#include "ui/ui_manager.h"

namespace cardhall {

void UISignItem::Init(const g_sign_in& row, int today, int place, Callback<> signedHere) {
    node().SetName(std::to_string(row.id));
    Name->SetText(LocalText(row.name));
    const shop::ShownReward reward = shop::RewardOfRow(row);
    Icon->SetSprite(reward.icon);
    Count->SetText(reward.amount != 0 ? fmt::format("x{}", reward.amount) : "");

    // With today at 3 and no sign yet, places 1 and 2 show Shark, place 3 shows Today and later
    // ones neither. Once is_sign is set, place 3 shows Shark as well.
    _canSign = place == today && !Me().Ps.daily.is_sign;
    _signedHere = std::move(signedHere);
    Shark->SetActive(place <= today && !_canSign);
    Today->SetActive(_canSign);
    OnSilentClick(this, this, &UISignItem::OnClickItem);
}

// Bound as a silent click so that the sound plays only while today's sign is open. Cells of other
// days make the sound but send nothing.
void UISignItem::OnClickItem() {
    if (Me().Ps.daily.is_sign) return;
    SoundManager::Instance().PlayClick();
    if (_canSign)
        NetManager::SendPlatform(cs_pt_request_type::sign, Awaited(this, [this] { _signedHere(); }));
}

void UISign::OnCreate() {
    InitSign();
    for (const char* way : {"ReturnBtn", "CloseBg", "CloseBtn"})
        OnClick(Bind(way), [] { UIManager::Instance().ClosePanel(UIManager::UISignin); });
    OnClick(Bind("OkBtn"), this, [this] { SignResult->Hide(); });
    OnClick(SignBtn, [] { NetManager::SendPlatform(cs_pt_request_type::sign, Awaited()); });
    EventManager::Subscribe(SCEvent::cs_pt_push_type_daily_update, this, &UISign::InitSign);
}

void UISign::InitSign() {
    const Rows<g_sign_in> days = Tables().SignInTable.GetAllSign();
    for (size_t i = 0; i < Items.size(); ++i) {
        Items[i]->node().SetActive(i < days.size());
        // Cells beyond the table's rows stay hidden and must not be filled, as there is no row to
        // read. Places count from 1, hence the i + 1 below.
        if (i >= days.size()) continue;
        Items[i]->Init(*days[i], shop::SignDay(Me().Ps), static_cast<int>(i) + 1,
                       {this, [this, row = days[i]] { ShowEffect(*row); }});
    }
    SignBtn->SetInteractable(!Me().Ps.daily.is_sign);
}

void UISign::ShowEffect(const g_sign_in& row) {
    const shop::ShownReward reward = shop::RewardOfRow(row);
    Count->SetText(std::to_string(reward.amount));
    ResultIcon->SetSprite(reward.icon);
    ResultIcon->SetNativeSize();
    SignResult->Show();
}

}  // namespace cardhall
