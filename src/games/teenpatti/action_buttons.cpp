/*
 * Runs the own player's buttons at the Teen Patti table, from what they offer to the request that
 * a click sends. getNum supplies the stake for the labels, for the allowed moves and for the check
 * at the click, so the three agree. ShowBtns redraws the betting buttons from the manager's state
 * or hides them. OnCardStateChange first swaps the blind button for the seen one and then goes
 * through ShowBtns. The handlers check again before they send, because the state may have moved on
 * since the buttons were drawn.
 */
#include "core/number_format.h"
#include "core/sound_manager.h"
#include "games/teenpatti/ui_teen_patti_panel.h"
#include "net/local_player.h"
#include "net/net_manager.h"
#include "ui/event_listener.h"

namespace cardhall {
namespace {

using Request = cs_game_tp_request_type;
using CardState = cs_game_tp_card_state;

}  // namespace

void UITeenPattiPanel::BindButtons() {
    OnClick(SeeBtn, this, &UITeenPattiPanel::OnClickSee);
    // The silent kind leaves the sound to the handlers, which play it after their checks, so a
    // refused click makes no noise.
    OnSilentClick(PackBtn, this, &UITeenPattiPanel::OnClickPack);
    OnSilentClick(RaiseBtn, this, [this] { OnClickBet(true); });
    // Chaal and Blind send the same plain bet. The stake follows from the player's card state and
    // not from the button.
    OnSilentClick(ChaalBtn, this, [this] { OnClickBet(false); });
    OnSilentClick(BlindBtn, this, [this] { OnClickBet(false); });
    OnSilentClick(ShowBtn, this, &UITeenPattiPanel::OnClickShow);
    OnSilentClick(SideShowBtn, this, &UITeenPattiPanel::OnClickSideShow);
    OnHideButtons();
}

uint32_t UITeenPattiPanel::MaxBet() const {
    const g_tp_room_type* room = _manager.RoomRow();
    // Without a row for the room the cap is the largest uint32_t, which in practice is no cap.
    return room ? room->max_bet_per_round : UINT32_MAX;
}

uint64_t UITeenPattiPanel::getNum(bool isDouble) const {
    const auto self = _manager.GetSelfServerPlayer();
    if (!self) return 0;
    const uint64_t stake =
        teenpatti::Stake(self->card_state, {_manager.Cur_bet_num, _manager.Is_look}, MaxBet());
    // The doubling comes after the cap has been passed to Stake, so a raise can exceed it: with a
    // cap of 1000, a stake of 600 becomes 1200. CanClick compares the doubled figure with the cap
    // and refuses it.
    return isDouble ? stake * 2 : stake;
}

// A click goes by the gold at the table, whereas the buttons go by the account's.
bool UITeenPattiPanel::CanClick(bool isDouble) const {
    const auto self = _manager.GetSelfServerPlayer();
    // The test for self is needed although getNum copes without a record, because getNum then
    // gives 0, which would pass any limit. With 900 gold and a cap of 1000, a stake of 600 may be
    // bet but not its double.
    return _isCanClick && self && getNum(isDouble) <= std::min<uint64_t>(self->gold, MaxBet());
}

bool UITeenPattiPanel::CheckCanSide() const {
    const auto self = _manager.GetSelfServerPlayer();
    if (!self || self->card_state != CardState::look) return false;
    const auto before = _manager.ActivePlayerBefore(self->pos);
    // A side show is held with the active player before the own seat, and both must have looked at
    // their cards.
    return before && before->card_state == CardState::look;
}

void UITeenPattiPanel::ShowBtns() {
    const auto self = _manager.GetSelfServerPlayer();
    const bool isOwnTurn =
        _manager.Status == cs_game_tp_room_state::bet && TeenPattiManager::IsSelf(_manager.Cur_bet_Player_id);
    // Each call ends in hidden buttons or in a full redraw, so this can follow any change of
    // state.
    if (!isOwnTurn || !self || !teenpatti::IsActive(*self)) return OnHideButtons();

    const uint64_t stake = getNum(false);
    RaiseLabel->SetText(Util::FormatGold(getNum(true)));
    ChaalLabel->SetText(Util::FormatGold(stake));
    BlindLabel->SetText(Util::FormatGold(stake));
    Enable(teenpatti::AllowedMoves({.stake = stake,
                                    .maxBet = MaxBet(),
                                    .gold = Me().Ps.gold,
                                    .activePlayers = _manager.ActiveCount(),
                                    .canSide = CheckCanSide()}));
}

void UITeenPattiPanel::Enable(const teenpatti::Moves& moves) {
    PackBtn->SetInteractable(moves.pack);
    ShowBtn->SetInteractable(moves.show);
    SideShowBtn->SetInteractable(moves.sideShow);
    RaiseBtn->SetInteractable(moves.raise);
    ChaalBtn->SetInteractable(moves.chaal);
    // Chaal and Blind share one permission. OnCardStateChange decides which of the two is on the
    // table.
    BlindBtn->SetInteractable(moves.chaal);
    RaiseBetObj->SetActive(moves.raise);
    ChaalBetObj->SetActive(moves.chaal);
    BlindBetObj->SetActive(moves.chaal);
}

void UITeenPattiPanel::SetSeeBtn() {
    const auto self = _manager.GetSelfServerPlayer();
    // During the audit the button is left as it is.
    if (!self || _manager.Status == cs_game_tp_room_state::audit) return;
    SeeBtn->SetActive(self->card_state == CardState::no_look && !self->is_wait);
}

void UITeenPattiPanel::OnCardStateChange() {
    const auto self = _manager.GetSelfServerPlayer();
    if (!self) return;
    const bool isSeen = self->card_state == CardState::look;
    ChaalBtn->SetActive(isSeen);
    BlindBtn->SetActive(!isSeen);
    RaiseBtn->SetSprite(isSeen ? "tp/raise_1" : "tp/raise_3");
    SetSeeBtn();
    // The stake depends on the card state, so the amounts have to be worked out anew after a look.
    ShowBtns();
}

void UITeenPattiPanel::OnClickSee() {
    const auto self = _manager.GetSelfServerPlayer();
    if (self && self->card_state != CardState::no_look) return;
    // Hidden before the request goes out, so that a second click cannot send it again.
    // OnCardStateChange brings the betting buttons back if it is still the own turn.
    OnHideButtons();
    SeeBtn->Hide();
    NetManager::SendTeenPatti(Request::look_card, Awaited());
}

void UITeenPattiPanel::OnClickPack() {
    // Giving up costs nothing, so the gold is not checked here as it is in CanClick.
    if (!_isCanClick) return;
    SoundManager::Instance().PlayClick();
    NetManager::SendTeenPatti(Request::give_up, Awaited(this, &UITeenPattiPanel::OnHideButtons));
}

void UITeenPattiPanel::OnClickBet(bool isDouble) {
    if (!CanClick(isDouble)) return;
    SoundManager::Instance().PlayClick();
    // The server is told only whether the bet is doubled. The amount on the button is this
    // client's own reckoning and is not sent.
    NetManager::SendTeenPatti(Request::bet, cs_com_bool{.b = isDouble},
                              Awaited(this, &UITeenPattiPanel::OnHideButtons));
}

void UITeenPattiPanel::OnClickShow() {
    // A show is held to the same limit as a plain bet, as is a side show.
    if (!CanClick(false)) return;
    SoundManager::Instance().PlayClick();
    NetManager::SendTeenPatti(Request::show_card, Awaited(this, &UITeenPattiPanel::OnHideButtons));
}

void UITeenPattiPanel::OnClickSideShow() {
    if (!CanClick(false)) return;
    SoundManager::Instance().PlayClick();
    _manager.PlayAudio("SideShow");
    // Here the buttons go at once and not with the reply, so the player cannot make another move
    // while the request is under way.
    OnHideButtons();
    NetManager::SendTeenPatti(Request::side_request, Awaited(this, [this] {
                                  if (const auto seat = _manager.GetPlayer(_manager.Cur_bet_Player_id))
                                      seat->HideBetTip();
                                  // Cleared last, since the seat whose tip is hidden is found
                                  // through this id. With it gone, ShowBtns no longer sees an own
                                  // turn.
                                  _manager.Cur_bet_Player_id = 0;
                              }));
}

}  // namespace cardhall
