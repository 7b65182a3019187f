#pragma once

#include "tablegame/card.h"

namespace cardhall {

// The golden frame that a card wears at the showdown while it is part of the hand being shown.
class UIPokerCard : public Component {
public:
    // Of the community cards, and of cards that a snapshot shows already revealed.
    static constexpr float kTableScale = 0.19f;

    static UIPokerCard& Of(const CommonCard& card) { return card->node().GetOrAdd<UIPokerCard>(); }

    // Only if this is that card. The frame is a copy of `model`.
    void ShowWin(const Ref<Node>& model, const cs_com_card& card);
    void HideWin();

private:
    CommonCard _card = Bind();
    Ref<Node> _winObj;
};

}  // namespace cardhall
