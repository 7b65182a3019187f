/*
 * Fetches the past rounds whenever the window is enabled and fills a dynamic grid with them,
 * highest round number first.
 */
#include "games/wheel/ui_dwcp_record.h"

#include "net/net_manager.h"
#include "ui/event_listener.h"

namespace cardhall {

void UIRecordItem::Init(const cs_dwcp_history_info& data) {
    title->SetText(RoundLabel(data.round));
    winNum->SetText(PlusGold(data.reward));
    // A round that won nothing stays in the list but is drawn faded.
    winNum->SetAlpha(data.reward != 0 ? 1 : 0.45f);
    Prize->Show(data.win_id);
}

void UIDwcpRecord::OnCreate() {
    OnSilentClick(closeBG, this, [this] { node().Hide(); });
    OnClick(CloseBtn, this, [this] { node().Hide(); });
}

void UIDwcpRecord::OnEnable() {
    NetManager::SendDwcpGame(cs_game_dwcp_request_type::get_history_record,
                             Awaited(this, &UIDwcpRecord::InitList));
}

void UIDwcpRecord::InitList(const cs_dwcp_history_info_list& history) {
    std::vector<cs_dwcp_history_info> rounds = history.list;
    std::ranges::stable_sort(rounds, std::greater(), &cs_dwcp_history_info::round);
    Empty->SetActive(rounds.empty());
    // The lambda holds its own copy of the sorted rounds, so the grid may still call it after this
    // method has returned and the local vector is gone.
    grid->Init(rounds.size(), item, [rounds](int index, UIRecordItem& row) { row.Init(rounds.at(index)); });
}

}  // namespace cardhall
