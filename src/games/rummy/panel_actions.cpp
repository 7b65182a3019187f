/*
 * Connects the buttons and turns clicks into requests to the server. A click is checked against
 * the model and the panel's flags before anything is sent, because a button's look may lag behind
 * the game. Costly actions pass through the message box first and send only from its confirming
 * callback. The cards themselves move later, when the server's pushes arrive.
 */
#include "core/game_define.h"
#include "core/sound_manager.h"
#include "games/rummy/panel.h"
#include "net/net_manager.h"
#include "ui/event_listener.h"
#include "ui/ui_manager.h"

namespace cardhall {
namespace {

using Request = cs_rummy_request_type;

}  // namespace

void UIRummyPanel::BindButtons() {
    OnSilentClick(disCardBtn, this, [this] { Discard(Request::discard); });
    OnSilentClick(showBtn, this, &UIRummyPanel::OnClickShow);
    OnSilentClick(dropBtn, this, &UIRummyPanel::OnClickDrop);
    OnSilentClick(confirmBtn, this, &UIRummyPanel::OnClickConfirm);
    OnClick(groupCardBtn, this, [this] { cardPail->AddGroup(); });
    OnClick(cardPaileItem, this, [this] { SendDrawCard(cs_rummy_pile_type::deck); });
    OnClick(infoBtn, [] { UIManager::Instance().OpenPanel(UIManager::UIRummyTips); });
    OnClick(showDiscardBtn, [] { UIManager::Instance().OpenPanel(UIManager::UIRummyDesk); });

    testObj->SetActive(GameDefine::Instance().IS_DEBUG);
    OnSilentClick(addReboot, [] { NetManager::SendRummy(Request::add_robot); });
    OnSilentClick(removeReboot, [] { NetManager::SendRummy(Request::delete_robot); });
}

void UIRummyPanel::NotAllBtn() {
    for (const Ref<Button>& button : {disCardBtn, groupCardBtn, confirmBtn, showBtn, dropBtn}) {
        button->SetInteractable(false);
    }
}

void UIRummyPanel::SetDeclaring(bool isDeclaring) {
    showBtn->SetActive(!isDeclaring);
    confirmBtn->SetActive(isDeclaring);
}

// Discarding and showing both give away the one chosen card through Discard, so they are enabled
// together.
void UIRummyPanel::EnableDiscard(bool enabled) {
    disCardBtn->SetInteractable(enabled);
    showBtn->SetInteractable(enabled);
}

// Exactly one card must be chosen, and Discard relies on this when it takes the front of the
// choice.
bool UIRummyPanel::CanDiscardChosen() const {
    return cardPail->ChooseCount() == 1 && cardPail->CanDiscard();
}

// Outside the own turn, or in the confirm state, the buttons keep whatever state they had; they
// are not disabled here.
void UIRummyPanel::RefreshDiscard() {
    if (_manager.IsOwnTurn() && _manager.state != State::confirm) EnableDiscard(CanDiscardChosen());
}

// A declared hand no longer reacts to choices. Otherwise grouping needs two cards: a count of 1
// disables the button, 2 enables it.
void UIRummyPanel::OnChooseCards(int count) {
    if (const auto self = _manager.GetSelfServerPlayer(); self && self->is_confirm) return;
    groupCardBtn->SetInteractable(count > 1);
    RefreshDiscard();
}

// The card stays in the hand until the server's push takes it out.
void UIRummyPanel::Discard(Request type) {
    if (!CanDiscardChosen()) return;
    SoundManager::Instance().PlayClick();
    cardPail->UpdateCardGroup();
    SetBtnState(false);
    NetManager::SendRummy(type, cs_com_uint8{.value = cardPail->GetChooseCard().front()}, Awaited());
}

void UIRummyPanel::OnClickDiscardPile() {
    if (!_manager.IsPileBarred()) SendDrawCard(cs_rummy_pile_type::discard);
}

void UIRummyPanel::SendDrawCard(cs_rummy_pile_type pile) {
    if (!_manager.IsOwnTurn() || _isDraw) return;
    // The flag is set by the callback and not by the click, so if that never runs the player can
    // still draw.
    NetManager::SendRummy(Request::draw, cs_com_uint8{.value = ToByte(pile)},
                          Awaited(this, [this] { _isDraw = true; }));
}

// Nothing is checked yet; Discard tests the choice on confirmation, as it may have changed while
// the box was open.
void UIRummyPanel::OnClickShow() {
    message->Open(RummyType::Show, {this, [this] { Discard(Request::show); }});
}

void UIRummyPanel::OnClickDrop() {
    message->Open(RummyType::Drop, [] { NetManager::SendRummy(Request::drop, Awaited()); });
}

void UIRummyPanel::OnClickConfirm() {
    if (!_canConfirm || !_manager.GetSelfPlayer()) return;
    // Cleared before sending, so a second click sends nothing.
    _canConfirm = false;
    SoundManager::Instance().PlayClick();
    const auto declared = [this] {
        confirmBtn->SetInteractable(false);
        groupCardBtn->SetInteractable(false);
        // Marks the local record at once, which makes OnChooseCards ignore further choices.
        if (const auto self = _manager.GetSelfServerPlayer()) self->is_confirm = true;
    };
    NetManager::SendRummy(Request::confirm, cardPail->GetGroups(), Awaited(this, declared));
}

// A winner stays until the pool has been paid out.
void UIRummyPanel::AskToGo(RummyType form, Request request) {
    if (RummyManager::IsSelf(_manager.winPlayer)) return;
    SoundManager::Instance().PlayClick();
    const auto go = [request] { NetManager::SendRummy(request, Awaited()); };
    // Only a player who still holds cards in a running deal is asked. One who has dropped, or who
    // leaves during the ready countdown, goes without a question.
    const bool isBeingPlayed = _manager.state == State::deal || _manager.state == State::draw;
    if (!isBeingPlayed || !IsInDeal(_manager.GetSelfServerPlayer())) return go();
    message->Open(form, {this, go});
}

}  // namespace cardhall
