/*
 * Fits the tag under a run of cards and gives it a localized label and the sprite for the group's
 * state.
 */
#include "games/rummy/card_group_type.h"

#include "tables/local_text.h"

namespace cardhall {

void CardGroupType::InitSize(const UIRummyCard& first, const UIRummyCard& last) {
    constexpr float kOverhang = 10;
    const float left = first.node().LocalPosition().x, right = last.node().LocalPosition().x;
    const Vec2 card = first.ShownSize();
    // Positions are card centres, so one card's width is added: centres at -100 and 100 with cards
    // 70 wide give 200 + 70 + 10 = 280.
    back->SetWidth(std::abs(right - left) + card.x + kOverhang);
    back->SetLocalPosition({(left + right) / 2, (back->Height() - card.y) / 2});
}

void CardGroupType::InitText(std::string_view key) {
    node().Require<Text>("content").SetText(LocalText(key));
}

void CardGroupType::ChangeBackImage(rummy::GroupStateType state) {
    back->SetSprite(sprteData.find(rummy::SpriteOf(state)));
}

}  // namespace cardhall
