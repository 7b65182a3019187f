/*
 * Animates a deal in two independent parts: the top card's bobbing, which this class plays and
 * stops itself, and the flights of the dealt cards, which are handed to the caller as timelines.
 */
#include "tablegame/deal_pile.h"

#include "core/sound_manager.h"

namespace cardhall {

void DealPile::StartBobbing() {
    // Ends an earlier loop first, so that two never move the same card.
    StopBobbing();
    // clang-format off
    _cardPileAnim = Timeline(this)
        .Call([this] { SendCard->SetLocalPosition({0, 205}); })
        .Then(MoveLocalY(SendCard, 330, 0.08f))
        .Then(MoveLocalY(SendCard, 315, 0.08f)).With(Fade(SendCard, 0.5f, 0.08f))
        .Loop()
        .Play();
    // clang-format on
}

void DealPile::StopBobbing() {
    _cardPileAnim.Stop();
    // The loop can stop at any height and half faded, so both position and colour are put back.
    SendCard->SetLocalPosition({0, 355});
    SendCard->SetColor(Color::White);
}

Timeline DealPile::TweenCardMove(const CommonCard& card, int index, float x) {
    constexpr float kFlight = 0.3f;
    card->node().Hide();
    const auto leavePile = [card, pile = Position()] {
        SoundManager::Instance().PlayMore("send_card");
        card->node().SetPosition(pile);
        card->node().Show();
    };
    const Timeline spin =
        Timeline().Then(Rotate(card, {0, 0, 120}, kFlight / 2)).Then(Rotate(card, {0, 0, 0}, kFlight / 2));
    // Card 0 leaves at once, card 1 after 0.15 seconds and card 2 after 0.3, each when the one
    // before is halfway. The spin's two halves add up to one flight, so the card lands upright.
    return Timeline(card)
        .Pause(index * kFlight / 2)
        .Call(leavePile)
        .Then(MoveLocal(card, {x, 0}, kFlight))
        .With(spin);
}

}  // namespace cardhall
