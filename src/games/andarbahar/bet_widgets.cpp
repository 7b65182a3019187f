/*
 * Draws the chips on the felt, the two halves that can be tapped and the chip buttons. A stack
 * shows its first children up to an index; an area finds a player's stack through the seat
 * position and keeps one click count per betting phase, from which the own stack is redrawn.
 * Running animations are held as tasks, so that the stop methods can end them before the parts are
 * hidden.
 */
#include "games/andarbahar/bet_widgets.h"

#include "core/number_format.h"
#include "games/andarbahar/ab_manager.h"
#include "ui/event_listener.h"

namespace cardhall {

void UIAbBetItem::SetObj(int value) {
    // With 10 chips, SetObj(12) stores 10, so whatever goes beyond the top is forgotten and not
    // made up for later.
    _index = std::min(value, node().ChildCount());
    for (int i = 0; i < node().ChildCount(); ++i) node().Child(i)->SetActive(i < _index);
}

Vec2 UIAbBetItem::GetNextPos() const {
    return node().Child(std::min(_index + 1, node().ChildCount() - 1))->Position();
}

void UIAbBetArea::Init(Callback<cs_ab_side_type> clicked) {
    OnSilentClick(clickObj, this, [this, clicked] { clicked(sideType); });
    Clear();
}

void UIAbBetArea::Clear() {
    for (const Ref<UIAbBetItem>& stack : betList) stack->Clear();
    StopWin();
    Particles->Hide();
    _firstBetClickCount = _secondBetClickCount = 0;
}

Ref<UIAbBetItem> UIAbBetArea::StackOf(uint32_t playerId) const {
    const auto index = table::SeatIndex(AbManager::Instance().PosOf(playerId), 1);
    // Without a seat position there is no index and the result is empty, so callers test it.
    return index ? betList.at(*index) : nullptr;
}

void UIAbBetArea::AddGold(uint32_t playerId) {
    if (const Ref<UIAbBetItem> stack = StackOf(playerId)) stack->AddObj(1);
}

void UIAbBetArea::RefrushSelfBet() {
    const Ref<UIAbBetItem> stack = StackOf(AbManager::SelfID());
    if (!stack) return;
    // A stack is found only for a player with a record, so the record needs no test here. Two
    // clicks in the first phase and one in the second show three chips; with no booked bet the
    // stack is emptied whatever the counts say.
    const bool hasBets = !AbManager::Instance().GetSelfServerPlayer()->bets.empty();
    stack->SetObj(hasBets ? _firstBetClickCount + _secondBetClickCount : 0);
}

void UIAbBetArea::PlayChoose() {
    // A fade stopped halfway, or the settlement, may have left the light transparent.
    light->SetColor(Color::White);
    light->Show();
    tip->Show();
    _tipAnim = Timeline(this)
                   .Then(Timeline().Then(FadeOut(light, 0.5f)).Then(FadeIn(light, 0.5f)))
                   .With(Timeline().Then(MoveLocalY(tip, 114, 0.2f)).Then(MoveLocalY(tip, 124, 0.2f)))
                   .Loop()
                   .Play();
}

void UIAbBetArea::StopChoose() {
    _tipAnim.Stop();
    light->Hide();
    tip->Hide();
}

void UIAbBetArea::Audit() {
    // ShowWin may have been stopped while the sign was still growing, so its full size is set
    // again.
    winObj->SetScale(1);
    for (const Ref<Node>& part : {winObj, rect, Particles, winBack}) part->Show();
}

void UIAbBetArea::ShowWin() {
    Audit();
    // Audit has just set the full size; the sign must begin at nothing to pop up to 1.3 and settle
    // at 1.
    winObj->SetScale(0);
    _winAnim = Timeline(this).Then(Scale(winObj, 1.3f, 0.3f)).Then(Scale(winObj, 1, 0.1f)).Play();
    rect->SetLocalRotation({0, 0, 0});
    _rotaAnim = Timeline(this).Then(Spin(rect, {0, 0, -360}, 3).Eased(Ease::Linear)).Loop().Play();
}

void UIAbBetArea::StopWin() {
    _winAnim.Stop();
    _rotaAnim.Stop();
    for (const Ref<Node>& part : {winBack, rect, winObj}) part->Hide();
    light->Hide();
}

void UIAbBetButton::Init(int value, Callback<int> chosen) {
    _betNum = value;
    betMoney->SetText(Util::FormatGold(value));
    OnClick(button, this, [chosen, value] { chosen(value); });
}

}  // namespace cardhall
