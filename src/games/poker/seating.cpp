/*
 * Decides who sits where and what a watcher is offered. PlaceEveryone picks the place that comes
 * first at the table and seats the recorded players from there, while pushes add, update or remove
 * single players. Each such change ends in SetCanSide, which redraws the empty seats and tips from
 * the manager's records.
 */
#include "core/sound_manager.h"
#include "games/poker/ui_poker_panel.h"
#include "net/net_manager.h"

namespace cardhall {

void UIPokerPanel::InitPlayers() {
    _manager.ClearPlayer();
    for (const Ref<UIPokerPlayer>& seat : Pos) seat->Hide();
    PlaceEveryone();
    SetCanSide();
}

void UIPokerPanel::PlaceEveryone() {
    const int ownPos = _manager.PosOf(PokerManager::SelfID());
    // Place reads _firstPos, so it is set before anyone is seated. A watcher, or an own place that
    // is not valid, sees the table from place 1.
    _firstPos = _manager.IsSelfSeated() && table::SeatIndex(ownPos, 1) ? ownPos : 1;
    for (const auto& record : _manager.ServerPlayers()) Place(*record);
}

void UIPokerPanel::Place(const cs_poker_player& player) {
    // A watcher has a record but no seat.
    if (player.is_watch) return;
    if (const auto seat = _manager.TakeSeat(player, Pos, _firstPos)) seat->InitPlayer(player);
}

void UIPokerPanel::OnPlayerUpdate(const cs_poker_player& player) {
    // Cards still on their way are landed before the seats change beneath them.
    if (_manager.state == cs_poker_room_state::deal) _anim->FinishAll();

    if (const auto seat = _manager.GetPlayer(player.player.id)) {
        seat->UpdatePlayer(player);
    } else if (PokerManager::IsSelf(player.player.id) && !player.is_watch) {
        // The table turns to bring the own seat to the front.
        for (const Ref<UIPokerPlayer>& each : Pos) each->Vacate();
        PlaceEveryone();
        // A running showdown would go on at the seats as they were.
        _anim->FinishAll();
    } else {
        Place(player);
    }
    SetCanSide();
}

void UIPokerPanel::OnLeaveRoom(const cs_com_uint32_double& leave) {
    // The own departure is handled by the manager.
    if (!PokerManager::IsSelf(leave.value1)) Forget(leave.value1);
}

void UIPokerPanel::OnWatch(const cs_com_uint32& player) {
    // This comes first even for the own player: OfferBuyIn does nothing while the own record still
    // counts as seated.
    Forget(player.value);
    if (!PokerManager::IsSelf(player.value)) return;
    winRate->Hide();
    InitBtns();
    OfferBuyIn();
}

void UIPokerPanel::Forget(uint32_t playerId) {
    _manager.RemovePlayer(playerId);
    _manager.RemoveServerPlayer(playerId);
    SetCanSide();
}

// The empty seats and the tips follow from where the own player is.
void UIPokerPanel::SetCanSide() {
    const bool isSeated = _manager.IsSelfSeated();
    for (const Ref<UIPokerPlayer>& seat : Pos) {
        // An id of 0 marks an empty seat; taken seats are left alone.
        if (seat->Id() != 0) continue;
        if (isSeated) {
            seat->ShowDefault();
        } else {
            seat->ShowSitButton();
        }
    }
    waitNextGame->SetActive(isSeated && !_manager.IsSelfPlaying() && _manager.GetServerPlayerCount() > 1);
    // For a watcher the dialog and the watch tip stay as they are, so an arriving player does not
    // close an open dialog.
    if (!isSeated) return;
    watchObj->Hide();
    joinTableObj->node().Hide();
}

void UIPokerPanel::OfferBuyIn() {
    if (_manager.IsSelfSeated()) return;
    joinTableObj->node().Show();
    watchObj->Hide();
}

void UIPokerPanel::OnClickWatch() {
    if (!_manager.IsSelfSeated()) return;
    SoundManager::Instance().PlayClick();
    // The seat is kept until the server's watch push arrives and OnWatch gives it up.
    NetManager::SendPoker(cs_poker_request_type::watch, Awaited());
}

}  // namespace cardhall
