/*
 * Carries a deal from the first card to the result by turning the server's messages into changes
 * of the manager's records, the buttons and the seats. Movement is left to _anim and to the seats.
 * OnWinPlayer stores the winner that the confirm steps and OnAudit read later, so it has to come
 * before the payout. Losses and the payout go on in AfterLoss and ShowResult, which the seats call
 * back when the gold has landed.
 */
#include "core/server_text.h"
#include "core/sound_manager.h"
#include "games/rummy/panel.h"
#include "tables/local_text.h"
#include "ui/ui_manager.h"

namespace cardhall {

void UIRummyPanel::OnDealCard(const cs_rummy_deal& deal) {
    // Panels left open from the last deal would otherwise stay over the new one.
    for (const char* panel : {UIManager::UIRummyReslut, UIManager::UIRummyTips, UIManager::UIRummyDesk}) {
        UIManager::Instance().ClosePanel(panel);
    }
    _anim.SendCard(deal);
}

void UIRummyPanel::OnDrawPlayerUpdate() {
    SetBtnState(_manager.IsOwnTurn());
    if (_manager.IsOwnTurn()) {
        // An own turn begins with nothing drawn. OnDrawUpdate sets the flag again.
        _isDraw = false;
        RefreshDiscard();
    } else {
        message->RevertForOthersMove();
        EnableDiscard(false);
    }
}

void UIRummyPanel::OnDrawUpdate(const cs_rummy_draw& draw) {
    _anim.DrawCard(draw);
    // Everybody's draw is animated, but the drop points, the message and the flags concern the own
    // hand alone. From the own draw on, a drop is shown at the room's middle_drop_points.
    if (!RummyManager::IsSelf(draw.player_id)) return;
    _isDraw = true;
    InitDropPoint(_manager.roomInfo.middle_drop_points);
    message->RevertShow();
    if (const auto self = _manager.GetSelfServerPlayer()) self->is_draw = true;
}

void UIRummyPanel::OnDiscard(const cs_rummy_discard_update& discard) {
    _isDraw = true;
    _anim.Discard(discard);
}

void UIRummyPanel::OnConfirmGroup() {
    AskToDeclare();
    const Ref<UIRummyPlayer> seat = _manager.GetSelfPlayer();
    // The declared winner gets no confirm ring, here as in InitConfirm.
    if (seat && !RummyManager::IsSelf(_manager.winPlayer)) seat->StartConfirmTime();
}

void UIRummyPanel::AskToDeclare() {
    SetDeclaring(true);
    confirmBtn->SetInteractable(true);
    SetBtnState(false);
    _canConfirm = true;
    confirmTipText->SetText(LocalText("rummy_confirm_self_tip_text"));
    _anim.PlayConfirm();
}

void UIRummyPanel::OnWinPlayer(const cs_rummy_point& winner) {
    // Set first, because ShowWinner, SetConfirm and InitConfirm all find the winner through this
    // field.
    _manager.winPlayer = winner.player_id;
    showBtn->SetInteractable(false);
    SetBtnState(false);
    ShowWinner();
    InitConfirm();
    _anim.PlaySpecilCard();
    if (!RummyManager::IsSelf(winner.player_id)) return;
    // InitConfirm has just enabled this button by way of SetConfirm, so for an own win it has to
    // be switched off afterwards.
    confirmBtn->SetInteractable(false);
    if (const auto self = _manager.GetSelfServerPlayer()) self->is_confirm = true;
}

void UIRummyPanel::ShowWinner() {
    const Ref<UIRummyPlayer> seat = _manager.GetPlayer(_manager.winPlayer);
    if (!seat) return;
    seat->ShowWinner();
    seat->StopSurplueTime();
}

void UIRummyPanel::SetConfirm() {
    if (!IsInDeal(_manager.GetSelfServerPlayer())) return;
    SetDeclaring(true);
    confirmBtn->SetInteractable(true);
    disCardBtn->SetInteractable(false);

    const auto winner = _manager.GetServerPlayer(_manager.winPlayer);
    // The prompt names the winner to the other players. The winner does not get it, and without a
    // record there is no name to put in.
    if (!winner || RummyManager::IsSelf(_manager.winPlayer)) return;
    confirmTipText->SetText(
        LocalText("rummy_confirm_tip_text", Util::ConvertNameToIndia(winner->player.name)));
    _anim.PlayConfirm();
}

void UIRummyPanel::InitConfirm() {
    SetConfirm();
    for (const auto& player : _manager.ServerPlayers()) {
        const Ref<UIRummyPlayer> seat = _manager.GetPlayer(player->player.id);
        if (!seat || !IsInDeal(player)) continue;
        // From here this player's penalty counts as unpaid, which makes PlayAudit hold the pool
        // back longer. Players with is_show keep the mark they have.
        if (!player->is_show) seat->SetLoss(false);
        if (player->player.id != _manager.winPlayer) seat->StartConfirmTime();
    }
}

void UIRummyPanel::OnLossPlayer(const cs_rummy_point& loss) {
    Log::Info("rummy: {} loses, type {}", loss.player_id, ToByte(loss.loss_type));
    const bool isOwn = RummyManager::IsSelf(loss.player_id);
    // The switch holds what must happen at once for each kind of loss. The flight of the penalty
    // and what follows it are common to all kinds and come after it.
    switch (loss.loss_type) {
        case cs_rummy_loss_type::drop:
            _manager.PlayAudio("rummy_drop", loss.player_id);
            if (isOwn) message->RevertShow();
            DropOut(loss.player_id);
            break;
        case cs_rummy_loss_type::fail_show:
            _anim.PlayFialShow(loss.fail_show_card);
            DropOut(loss.player_id);
            break;
        case cs_rummy_loss_type::leave:
        case cs_rummy_loss_type::change:
            if (isOwn) {
                message->Revert();
            } else {
                message->RevertForOthersMove();
            }
            break;
        case cs_rummy_loss_type::loss:
            if (isOwn) confirmBtn->SetInteractable(false);
            break;
    }

    const Ref<UIRummyPlayer> seat = _manager.GetPlayer(loss.player_id);
    // With no seat there is no flight to wait for, so the follow-up runs at once. Otherwise the
    // callback keeps its own copy of the loss, since it runs long after this call has returned.
    if (!seat) return AfterLoss(loss);
    seat->StopSurplueTime();
    seat->PlayLoss(loss, [this, loss] { AfterLoss(loss); });
}

void UIRummyPanel::DropOut(uint32_t playerId) {
    // Record and seat are both marked, because UpdatePlayer redraws the mark from the record and
    // would otherwise wipe it off.
    if (const auto record = _manager.GetServerPlayer(playerId)) record->is_drop = true;
    if (const Ref<UIRummyPlayer> seat = _manager.GetPlayer(playerId)) seat->ShowDroped();
    if (!RummyManager::IsSelf(playerId)) return;
    // The mask is cut to the hand, which a card on its way would still change.
    if (_manager.dontDragCard) _anim.Settle();
    cardPail->InitDropMask(*dropMask);
    SetBtnState(false);
    EnableDiscard(false);
}

void UIRummyPanel::AfterLoss(const cs_rummy_point& loss) {
    using Type = cs_rummy_loss_type;
    const bool isOwn = RummyManager::IsSelf(loss.player_id);
    // Done here and not in OnLossPlayer, so that the pool is brought up to date as the penalty
    // lands in it.
    OnGoldPoolUpdate();
    if (loss.loss_type == Type::leave || loss.loss_type == Type::change) {
        StopReady();
        // Only the own change of table leads to ChangeTable. Somebody else's change is treated
        // like a leave.
        return isOwn && loss.loss_type == Type::change ? ChangeTable() : _manager.LeaveRoom(loss.player_id);
    }
    // For an own drop the buttons were already dealt with in DropOut, and other players' losses do
    // not touch them.
    if (!isOwn || loss.loss_type == Type::drop) return;
    confirmBtn->SetInteractable(false);
    showBtn->SetInteractable(false);
    SetDeclaring(true);
    _anim.PlayTip(false);
}

void UIRummyPanel::OnAudit(uint64_t gold) {
    // Copied now, because PlayAudit sets winPlayer back to 0 before it runs the callback.
    // ShowResult would otherwise look for player 0 and play the losing sound to the winner.
    const uint32_t winnerId = _manager.winPlayer;
    const Ref<UIRummyPlayer> seat = _manager.GetPlayer(winnerId);
    if (seat && gold != 0) seat->PlayAudit(gold, [this, winnerId] { ShowResult(winnerId); });
}

void UIRummyPanel::ShowResult(uint32_t winnerId) {
    // Renewed before the panel opens, since the result closes itself as soon as this timer has run
    // out, and one left from an earlier deal could close it at once.
    _manager.readyTimer = Util::NewServerTimer(E_g_global_var::rummy_ready_dur);
    UIManager::Instance().OpenPanel(UIManager::UIRummyReslut);
    SoundManager::Instance().Play(RummyManager::IsSelf(winnerId) ? "rummy_win" : "rummy_loss");
    Clear();
    if (const Ref<UIRummyPlayer> seat = _manager.GetPlayer(winnerId)) seat->HideWinner();
    _anim.PlayTip(false);
}

}  // namespace cardhall
