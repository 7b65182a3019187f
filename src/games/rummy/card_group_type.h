#pragma once

#include "games/rummy/card.h"

namespace cardhall {

// The coloured tag along the foot of a group of cards, in the hand and in the result.
class CardGroupType : public Component {
public:
    // Spans the cards from the first to the last, which must be its siblings.
    void InitSize(const UIRummyCard& first, const UIRummyCard& last);
    void InitText(std::string_view key);
    void ChangeBackImage(rummy::GroupStateType state);

private:
    Ref<Image> back = Bind();
    SpriteDatabase sprteData{"rummy"};
};

}  // namespace cardhall
