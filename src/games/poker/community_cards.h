#pragma once

#include "tablegame/card.h"

namespace cardhall {

// The five places in the middle of the table, and the cards that lie on them.
class CommunityCards : public Component {
public:
    const std::vector<CommonCard>& GetComCards() const { return _comCards; }

    // Face up at once, as far as there are places.
    void Lay(const std::vector<cs_com_card>& faces);
    // One after the other they slide from `pile` to the next places and turn up. `landed` is called as each
    // arrives. A card without a place turns up where it appeared.
    Timeline Deal(const std::vector<cs_com_card>& faces, Vec2 pile, const std::function<void()>& landed);
    void Clear();

private:
    // Null beyond the last.
    Ref<Node> NextPlace() const { return comCardPos->Child(static_cast<int>(_comCards.size())); }
    CommonCard AddComCard();

    Ref<Node> comCardParent = Bind("comCardParent"), comCardPos = Bind("comCardPos");
    std::vector<CommonCard> _comCards;
};

}  // namespace cardhall
