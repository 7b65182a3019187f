#pragma once

#include "tablegame/card.h"

namespace cardhall {

// The pile that cards are dealt from, laid out by <DealPile>. Its top card bobs while a deal runs.
class DealPile : public Component {
public:
    // Where dealt cards appear, on the canvas.
    Vec2 Position() const { return CardPile->Position(); }

    void StartBobbing();
    void StopBobbing();

    // Hides the card now. In its turn, as the deal's card number `index`, it spins from the pile to `x` in
    // its parent. The flights of one deal all start together.
    Timeline TweenCardMove(const CommonCard& card, int index, float x);

private:
    Ref<Node> CardPile = Bind("CardPile");
    Ref<Image> SendCard = Bind("SendCard");
    Task _cardPileAnim;
};

}  // namespace cardhall
