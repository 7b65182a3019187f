/*
 * Runs six endless loops side by side: one for the grid of lamps, one for each of four lights, and
 * one for the three cards. ChangeDesk starts them and keeps their tasks, through which
 * StopChangeDesk ends them all.
 */
#include "tablegame/ui_change_desk.h"

namespace cardhall {
namespace {

Timeline Hop(const Ref<Node>& card, Vec2 rest, float delay) {
    // The card is put at rest at once, not after the delay, so that each hop starts from the same
    // height.
    card->SetLocalPosition(rest);
    return Timeline()
        .Pause(delay)
        .Then(MoveLocalY(card, rest.y + 10, 0.2f))
        .Then(MoveLocalY(card, rest.y, 0.2f));
}

}  // namespace

void ChangeDeskView::ChangeDesk() {
    _gridAnim = FlashGrid();
    _l1 = Swing(L1, 15, -45, 1);
    _l2 = Swing(L2, 40, 16, 0.8f);
    _l3 = Swing(L3, 5, -35, 0.6f);
    _l4 = Swing(L4, 45, 5, 2);
    _cardAnim = HopCards();
}

void ChangeDeskView::StopChangeDesk() {
    for (Task* loop : {&_gridAnim, &_l1, &_l2, &_l3, &_l4, &_cardAnim}) loop->Stop();
}

Task ChangeDeskView::FlashGrid() {
    Timeline off, on;
    for (const Ref<Node>& child : Grid->Children()) {
        const Ref<Image> lamp = child->Get<Image>();
        if (!lamp) continue;
        lamp->SetColor(Color::White);
        // Nothing has been added to `off` before the first lamp, so its duration is still 0.
        // Children without an image don't count.
        const bool isFirst = off.Duration() == 0;
        off.With(FadeOut(lamp, isFirst ? 0.1f : 0.2f));
        on.With(FadeIn(lamp, 0.2f));
    }
    return Timeline(this).Then(off).Pause(0.1f).Then(on).Loop().Play();
}

Task ChangeDeskView::Swing(const Ref<Node>& light, float out, float home, float seconds) {
    // Starting at `home`, where each round also ends, keeps the loop from jumping. A round takes
    // twice `seconds`, so L1 needs 2 seconds and L4 needs 4.
    light->SetLocalRotation({0, 0, home});
    return Timeline(this)
        .Then(RotateLocal(light, {0, 0, out}, seconds))
        .Then(RotateLocal(light, {0, 0, home}, seconds))
        .Loop()
        .Play();
}

Task ChangeDeskView::HopCards() {
    return Timeline(this)
        .Pause(0.3f)
        .Then(Hop(C1, {-42.2f, 157}, 0))
        .With(Hop(C2, {0, 167}, 0.1f))
        .With(Hop(C3, {43.6f, 157}, 0.2f))
        .Pause(0.3f)
        .Loop()
        .Play();
}

}  // namespace cardhall
