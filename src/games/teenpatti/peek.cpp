#include "core/event_manager.h"
#include "games/teenpatti/rules.h"
#include "games/teenpatti/ui_teen_patti_anim.h"
#include "net/net_manager.h"
#include "tables/table_manager.h"
#include "ui/event_listener.h"

namespace cardhall {
namespace {

// The cards' places in the stack, and where they lie once it is open.
constexpr int kMiddle = 1, kTop = 2;
constexpr Vec2 kMiddleOpen{-25, 50}, kTopOpen{-50, 50};
constexpr int kTilt = 10;
// What the celebration of a special hand needs.
constexpr float kSpecialSeconds = 3;

int TiltOf(const Node& card) {
    return static_cast<int>(std::lround(card.LocalRotation().z));
}

void Slide(Node& card, float dx) {
    card.SetLocalRotation(PeekOverlay::GetTransRota(card.LocalRotation(), dx));
    card.SetLocalPosition(PeekOverlay::GetTransPos(card.LocalPosition(), dx));
}

void Place(Node& card, Vec2 position, float tilt) {
    card.SetLocalPosition(position);
    card.SetLocalRotation({0, 0, tilt});
}

}  // namespace

uint8_t UITeenPattiAnim::OwnHandType() const {
    const auto self = _manager.GetSelfServerPlayer();
    return self ? self->card_list.type : ToByte(E_g_tp_card_type::normal);
}

void UITeenPattiAnim::OnLookCard() {
    const auto seat = _manager.GetSelfPlayer();
    if (!seat) return;
    if (_isPlayAudit) return seat->DropLookCard();
    _firstEnd = _secondEnd = false;
    const Ref<Node> hint = LookCard->Right;
    // clang-format off
    _lookCard1 = LookCard->Gather(seat->CardParent->Cards(), -kTilt, [seat] { seat->InitCards(); })
        .Call([hint] { hint->Show(); })
        .Pause(0.2f)
        .Call([this] { ArmPeek(); })
        .Then(MoveLocalX(hint, 20, 0.4f)).Then(MoveLocalX(hint, 0, 0.4f))
        .Then(MoveLocalX(hint, 20, 0.4f)).Then(MoveLocalX(hint, 0, 0.4f))
        .Call([hint] { hint->Hide(); })
        .Play();
    // clang-format on
}

void UITeenPattiAnim::ArmPeek() {
    _isArmed = true;
    _dragCardEnd = false;
    UIEventListener& listener = UIEventListener::Get(LookCard);
    listener.onDrag = [this](Node&, const GestureEvent& drag) { OnDragLook(drag.delta.x); };
    listener.onEndDrag = [this](Node&, const GestureEvent&) { OnClickLook(); };

    const float delay = SecondsUntilItOpens();
    if (delay <= 0) return OnClickLook();
    _autoOpen = After(this, delay, [this] { OnClickLook(); });
}

float UITeenPattiAnim::SecondsUntilItOpens() const {
    const float reserve = teenpatti::IsSpecial(OwnHandType()) ? kSpecialSeconds : 0;
    const auto seat = _manager.GetSelfPlayer();
    const bool holdsUpTheTable = _manager.Status == cs_game_tp_room_state::look_card &&
                                 TeenPattiManager::IsSelf(_manager.Cur_bet_Player_id);
    if (holdsUpTheTable && seat) return seat->GetLookTime() - 2 - reserve;
    return GlobalInt(E_g_global_var::tp_look_card_dur) - 3.6f - reserve;
}

// The top two cards move together until they stand upright, and then the top one goes on alone.
void UITeenPattiAnim::OnDragLook(float dx) {
    const Ref<Node> top = LookCard->GetChildCard(kTop), middle = LookCard->GetChildCard(kMiddle);
    if (_dragCardEnd || dx < 0 || !top) return;

    if (TiltOf(*middle) >= 360 - kTilt && !_secondEnd) {
        Slide(*middle, dx);
        Place(*top, middle->LocalPosition(), middle->LocalRotation().z);
    } else if (TiltOf(*top) < kTilt) {
        _secondEnd = true;
        Place(*middle, kMiddleOpen, 0);
        Slide(*top, dx);
    } else if (TiltOf(*top) > kTilt) {
        _firstEnd = true;
        Place(*top, kTopOpen, kTilt);
    }
}

void UITeenPattiAnim::OnClickLook() {
    if (_lookCard2.IsPlaying() || !_isArmed || _dragCardEnd) return;
    _dragCardEnd = true;
    _autoOpen.Stop();
    // From here no drag reaches the handlers: both return while `_dragCardEnd` is set, and only the next
    // arming clears it, as it binds them again. Unbinding them here shows nowhere; it keeps a second guard
    // between a drag and the cards that the next peek gathers, and the journey of a peek cut short fails only
    // when both guards are gone.
    UnbindDrag();
    LookCard->Right->Hide();

    Timeline opening(this);
    if (!_firstEnd) opening.With(PeekOverlay::Open(LookCard->GetChildCard(kTop), kTopOpen.x, kTilt));
    if (!_secondEnd) opening.With(PeekOverlay::Open(LookCard->GetChildCard(kMiddle), kMiddleOpen.x, 0));
    if (teenpatti::IsSpecial(OwnHandType())) opening.Then(LookCard->AddSpecilAnim(OwnHandType()));
    _lookCard2 = opening.Call([this] { RevertLookCard(); }).Play();
}

// Nothing stops this, so that the server always hears the end of a peek that was seen to its end.
void UITeenPattiAnim::RevertLookCard() {
    const auto seat = _manager.GetSelfPlayer();
    Timeline back(this);
    if (seat) back.Then(LookCard->Return(seat->CardParent, 0, UITeenPattiPlayer::kOwnSpacing));
    back.Call([this] { EndPeek(); }).Play();
}

void UITeenPattiAnim::EndPeek() {
    NetManager::SendTeenPatti(cs_game_tp_request_type::look_card_end, Awaited(this, [this] {
                                  if (const auto seat = _manager.GetSelfPlayer()) seat->LookCardEnd();
                              }));
    EventManager::Notify(SCEvent::look_card_end);
    LookCard->node().Hide();
}

void UITeenPattiAnim::StopPeek() {
    for (Task* task : {&_autoOpen, &_lookCard1, &_lookCard2}) task->Stop();
    UnbindDrag();
    LookCard->StopSpecil();
    LookCard->node().Hide();
    _isArmed = _dragCardEnd = false;
    if (const auto seat = _manager.GetSelfPlayer()) seat->DropLookCard();
}

// Until the next peek is armed, a drag would move cards that its tweens are moving.
void UITeenPattiAnim::UnbindDrag() {
    if (auto* listener = LookCard->node().Get<UIEventListener>()) listener->Remove();
}

}  // namespace cardhall
