#pragma once

#include "tablegame/card.h"

namespace cardhall {

// The few cards that lie in a row at a seat. They stay in the list while an animation has them elsewhere.
class SeatCards : public Component {
public:
    const std::vector<CommonCard>& Cards() const { return _cards; }

    // One more, face down at that place in the row, in the size of the own cards or of another player's.
    CommonCard Add(bool isOwn, float x = 0);
    void Clear();

    // These two pair the cards with the faces, as far as both go.
    void SetFaces(const std::vector<cs_com_card>& faces);
    Timeline TurnUp(const std::vector<cs_com_card>& faces);

    // A hand that is given up lies face down and dark, closed up to `spacing`.
    void LayFolded(float spacing);
    Timeline Fold(bool isFaceUp, float spacing);

private:
    std::vector<CommonCard> _cards;
};

}  // namespace cardhall
