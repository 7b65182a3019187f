/*
 * Runs the player's peek at the own cards. PlayLookCard gathers them in the overlay,
 * BeginDragPhase lets the player drag the top one for a limited time, and OnClickLook opens them,
 * returns them to the seat and sends the look request. The end of a drag, the timeout and
 * FinishAll all lead to OnClickLook.
 */
#include <cmath>

#include "games/poker/poker_animation.h"
#include "net/net_manager.h"
#include "tables/table_manager.h"
#include "ui/event_listener.h"

namespace cardhall {
namespace {

// The top card leans this many degrees one way when the peek begins, and as many the other way once open.
constexpr float kLean = 5;
// The cards need this long to come and go.
constexpr int kPeekMargin = 2;

}  // namespace

void PokerAnimation::PlayLookCard() {
    _sendCardAnim.Finish();
    const Ref<UIPokerPlayer> seat = _manager.GetSelfPlayer();
    if (!seat || !_manager.IsSelfPlaying()) return;
    // With fewer than two cards there is nothing to open, but the look request still goes out.
    if (seat->cardParent->Cards().size() < 2) return SendLook();

    _lookCard1 =
        Timeline(this)
            .Then(lookCardObj->Gather(seat->cardParent->Cards(), -kLean, [seat] { seat->InitCards(); }))
            .Pause(0.2f)
            .Call([this] { BeginDragPhase(); })
            .Play();
}

void PokerAnimation::BeginDragPhase() {
    const int seconds = GlobalInt(E_g_global_var::tp_look_card_dur) - kPeekMargin;
    // With a duration of 10 the player has 8 seconds to drag; with 2 or less the cards open at
    // once.
    if (seconds <= 0) return OnClickLook();

    lookCardObj->Right->Show();
    UIEventListener& listener = UIEventListener::Get(lookCardObj);
    listener.onDrag = [this](Node&, const GestureEvent& drag) { OnDragLook(drag.delta.x); };
    listener.onEndDrag = [this](Node&, const GestureEvent&) { OnClickLook(); };
    _lookTimeout = After(this, static_cast<float>(seconds), [this] { OnClickLook(); });
}

void PokerAnimation::OnDragLook(float dx) {
    const Ref<Node> card = lookCardObj->GetChildCard(1);
    if (!card) return;
    const float angle = std::round(card->LocalRotation().z);
    // The starting lean of -5 reads as 355 here. At 357 the card follows the drag, at 340 it is
    // set to 5, and from 0 to 5 it stays put.
    if (angle >= 360 - kLean) {
        card->SetLocalPosition(PeekOverlay::GetTransPos(card->LocalPosition(), dx));
        card->SetLocalRotation(PeekOverlay::GetTransRota(card->LocalRotation(), dx));
    } else if (angle > kLean) {
        card->SetLocalRotation({0, 0, kLean});
    }
}

void PokerAnimation::EndDragPhase() {
    _lookTimeout.Stop();
    lookCardObj->Right->Hide();
    if (auto* listener = lookCardObj->node().Get<UIEventListener>()) listener->Remove();
}

void PokerAnimation::OnClickLook() {
    // This comes first, so that neither the timer nor the listener can start a second ending.
    EndDragPhase();
    Timeline end(this);
    const Ref<Node> card = lookCardObj->GetChildCard(1);
    if (const auto seat = _manager.GetSelfPlayer(); seat && card) {
        end.Then(PeekOverlay::Open(card, -25, kLean))
            .Then(lookCardObj->Return(seat->cardParent, UIPokerPlayer::kFirstCardX,
                                      UIPokerPlayer::kOwnSpacing));
    }
    _lookCard2 = end.Call([this] { SendLook(); }).Play();
}

void PokerAnimation::SendLook() {
    NetManager::SendPoker(cs_poker_request_type::look, Awaited());
    lookCardObj->node().Hide();
}

}  // namespace cardhall
