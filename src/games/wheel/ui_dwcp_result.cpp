/*
 * Shows either the outcome of a round or the rules in one popup. OpenResult adds up what the
 * stakes won and chooses the win or the lose face, and ShowFace makes the switch for all three.
 * Closing a result asks the server for room information, which is how the next round reaches the
 * panel.
 */
#include "games/wheel/ui_dwcp_result.h"

#include "core/scene_util.h"
#include "core/sound_manager.h"
#include "games/wheel/dwcp_manager.h"
#include "games/wheel/rules.h"
#include "net/net_manager.h"
#include "tables/local_text.h"
#include "tables/table_manager.h"
#include "ui/event_listener.h"

namespace cardhall {

void UIWinItem::Init(const g_dwcp_bet_class& gBet, const cs_dwcp_bet* dBet) {
    // A class that was backed but won nothing looks the same as one that was not backed: both give
    // 0 and fill the `lose` label.
    const uint64_t amount = dBet ? wheel::WinOf(*dBet) : 0;
    Medal->Show(gBet.id);
    win->SetText(amount != 0 ? PlusGold(amount) : "");
    lose->SetText(amount != 0 ? "" : "0");
}

void UIDwcpResultAndHelp::OnCreate() {
    OnClick(CloseBtn, this, &UIDwcpResultAndHelp::OnClickClose);
    OnClick(LoseCountinueBtn, this, &UIDwcpResultAndHelp::OnClickClose);
}

void UIDwcpResultAndHelp::ShowFace(const Ref<Node>& face, std::string_view titleKey) {
    // Exactly one face is left active, whichever was open before. The close handler relies on this
    // when it asks whether Help is active.
    for (const Ref<Node>& each : {Winner, Lose, Help}) each->SetActive(each == face);
    Title->SetText(LocalText(titleKey));
    RoomID->SetActive(face != Help);
    node().Show();
}

void UIDwcpResultAndHelp::OpenResult(const cs_dwcp_info& info) {
    RoomID->SetText(RoundLabel(info.game.round));
    const uint64_t total = wheel::TotalWin(info.bet_list);
    if (total == 0) return ShowLose(info);
    ShowWin(info, total);
}

void UIDwcpResultAndHelp::OpenHelp() {
    ShowFace(Help, "dwcp_game_desc");
}

void UIDwcpResultAndHelp::ShowWin(const cs_dwcp_info& info, uint64_t winNum) {
    SoundManager::Instance().Play("dwcp_win");
    ShowFace(Winner, "dwcp_win_prize");
    WinnerLabel->SetText(PlusGold(winNum));
    WinPrize->Show(info.game.win_id);

    // The popup is reused, so the rows of the last win must go before new ones are added.
    WinParent->DestroyChildren();
    for (const auto colour : {E_g_dwcp_color_type::red, E_g_dwcp_color_type::blue}) {
        for (const g_dwcp_bet_class* row : Tables().DwcpBetClassTable.GetData(colour)) {
            // Every class gets a row, backed or not; Init takes the null that stands for no stake.
            Util::AddShownChild(WinParent, WinItem)->Init(*row, wheel::GetBet(info.bet_list, row->id));
        }
    }
}

void UIDwcpResultAndHelp::ShowLose(const cs_dwcp_info& info) {
    SoundManager::Instance().Play("dwcp_lose");
    ShowFace(Lose, "dwcp_open_result");
    LosePrize->Show(info.game.win_id);
}

// A player who has seen the result learns of the next round by asking.
void UIDwcpResultAndHelp::OnClickClose() {
    // Closing the rules asks for nothing. Nor does closing during a spin, as EndSpin then sends
    // the request or opens the result.
    if (!Help->IsActive() && !DwcpManager::Instance().IsAuditing) {
        NetManager::SendDwcpGame(cs_game_dwcp_request_type::get_info, Awaited());
    }
    node().Hide();
}

}  // namespace cardhall
