#pragma once

#include "engine/engine.h"
#include "protocol/common.h"

namespace cardhall {

// A playing card, 400 by 560 before it is scaled. Its face lies turned about y, so that it reads correctly
// once the whole card has been turned over.
class Card : public Component {
public:
    static constexpr float kOwnScale = 0.26f, kOtherScale = 0.2f;
    static constexpr Color kDarkBack{0.27f, 0.27f, 0.27f, 1};

    // Draws the face and shows it. A hidden card, or one that no deck has, shows the back.
    void InitCard(const cs_com_card& data);
    const cs_com_card& Data() const { return _data; }

    void Back();
    void Font();
    void BlackBack() { BackObj->SetColor(kDarkBack); }
    // Makes the face read correctly on a card that has not been turned over.
    void Revevert() { FontObj->SetLocalRotation({0, 0, 0}); }

    // Face up at once, whichever way it lay.
    void LayFaceUp(const cs_com_card& data);
    // Turns from its back to this face in half a second.
    Timeline TurnUp(const cs_com_card& data);
    // Snaps round to its back.
    Timeline TurnDown();

    Ref<Image> BackObj = Bind("BackObj");
    Ref<Node> FontObj = Bind("FontObj");

private:
    void DrawFace();

    Ref<Image> Num1 = Bind("Num1"), Num2 = Bind("Num2"), Color1 = Bind("Color1"), Color2 = Bind("Color2");
    // C1 for the ace, C2 to C10, and C11 for the court cards.
    std::vector<Ref<Node>> Centres = Bind("Centres");
    cs_com_card _data;
};

// How the games hold a card.
using CommonCard = Ref<Card>;

namespace Util {

// Face down, at the parent's pivot.
CommonCard NewCard(const Ref<Node>& parent, float scale = 1);

}  // namespace Util

}  // namespace cardhall
