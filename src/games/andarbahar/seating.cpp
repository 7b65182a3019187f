#include "core/sound_manager.h"
#include "games/andarbahar/ui_ab_panel.h"
#include "net/net_manager.h"

namespace cardhall {

// Every seat depends on where the own player sits, so all are placed again whenever that changes.
void UIAbPanel::InitPlayers() {
    _manager.ClearPlayer();
    for (const auto& record : _manager.ServerPlayers()) SeatPlayer(*record);
}

void UIAbPanel::SeatPlayer(const cs_ab_player& record) {
    if (record.is_watch) return;
    const int firstPos = _manager.IsWatching() ? 1 : _manager.PosOf(AbManager::SelfID());
    if (const Ref<UIAbPlayer> seat = _manager.TakeSeat(record, Pos, firstPos)) seat->UpdatePlayer(record);
}

void UIAbPanel::ShowOwnStanding() {
    const auto self = _manager.GetSelfServerPlayer();
    watchObj->SetActive(_manager.IsWatching());
    waitObj->SetActive(!self || (self->is_wait && _manager.state != cs_ab_room_state::ready));
    buttomBtnsObj->SetActive(_manager.IsPlaying());
}

// A snapshot doesn't say how many chips a bet was made of, so each gets one.
void UIAbPanel::ShowPlacedBets() {
    for (const auto& record : _manager.ServerPlayers()) {
        if (!andarbahar::TakesPart(record.get())) continue;
        for (const cs_ab_bet& bet : record->bets) {
            if (bet.num == 0) continue;
            AreaOf(bet.type)->AddGold(record->player.id);
            if (AbManager::IsSelf(record->player.id))
                AreaOf(bet.type)->ClickCount(cs_ab_room_state::first_bet) = 1;
        }
    }
}

void UIAbPanel::SetCanSide() {
    for (const Ref<UIAbPlayer>& seat : Pos) {
        if (seat->Id() != 0) continue;
        if (_manager.IsWatching()) {
            seat->Hide();
        } else {
            seat->ShowDefault();
        }
    }
}

void UIAbPanel::OnPlayerUpdate(const cs_ab_player& record) {
    const bool isOwn = AbManager::IsSelf(record.player.id);
    if (const Ref<UIAbPlayer> seat = _manager.GetPlayer(record.player.id)) {
        seat->UpdatePlayer(record);
    } else if (isOwn) {
        InitPlayers();
    } else {
        SeatPlayer(record);
    }
    if (isOwn) {
        ShowOwnStanding();
        SetBetBtnState();
    }
    SetCanSide();
}

void UIAbPanel::OnWatchRoom(const cs_com_uint32& watcher) {
    if (AbManager::IsSelf(watcher.value)) {
        InitPlayers();
        StopBet();
        StopIkAnim();
        watchObj->Show();
        buttomBtnsObj->Hide();
    }
    SetCanSide();
}

void UIAbPanel::OnClickWatch() {
    if (_manager.IsWatching()) return;
    SoundManager::Instance().PlayClick();
    // Now, while the own record still says whose stack holds the unconfirmed chips.
    if (_betInfo) RefrushBetInfo();
    NetManager::SendAb(cs_ab_request_type::watch, Awaited());
}

}  // namespace cardhall
