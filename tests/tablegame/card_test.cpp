#include "tablegame/card.h"
#include "tables/keys.h"
#include "tests/support/journey.h"

namespace cardhall {
namespace {

constexpr int kTen = 10, kJack = 11, kAce = 14;

// The part of an image that its sprite inks, on the canvas.
Box InkOf(const Node& node) {
    const Box whole = node.WorldBox();
    const Box inked = node.Get<Image>()->GetSprite()->Inked();
    return {whole.At(inked.min), whole.At(inked.max)};
}

class CardFaces : public Journey {
protected:
    CommonCard card = Util::NewCard(stage().Root());

    // The ink of the rank in the top corner, and that of each pip of the face: none on a court card, whose
    // picture's arch leaves the corners free.
    std::pair<Box, std::vector<Box>> Face(int rank) {
        card->LayFaceUp({.num = static_cast<uint8_t>(rank), .color = ToByte(E_g_card_color_type::spade)});
        std::vector<Box> pips;
        const bool isCourt = rank >= kJack && rank < kAce;
        for (const Ref<Node>& centre : card->node().Require("Centres").Children()) {
            if (isCourt || !centre->IsActive()) continue;
            for (const Ref<Node>& pip : centre->Children()) pips.push_back(InkOf(*pip));
        }
        return {InkOf(card->node().Require("Num1")), pips};
    }
};

// The ten's two figures are the widest rank: squeezed too little, or placed off, they run past the edge.
TEST_F(CardFaces, EveryRankKeepsClearOfThePipsAndTheTenKeepsToTheCornerOfTheOthers) {
    std::optional<Box> others;
    for (int rank = 2; rank <= kAce; ++rank) {
        const auto [corner, pips] = Face(rank);
        for (const Box& pip : pips) EXPECT_FALSE(corner.Overlaps(pip)) << "rank " << rank;
        if (rank != kTen) others = others ? others->Union(corner) : corner;
    }
    const Box ten = Face(kTen).first;
    EXPECT_TRUE(others->Contains(ten.min) && others->Contains(ten.max)) << fmt::format(
        "the ten takes ({}, {}) to ({}, {}); the others ({}, {}) to ({}, {})", ten.min.x, ten.min.y,
        ten.max.x, ten.max.y, others->min.x, others->min.y, others->max.x, others->max.y);
}

}  // namespace
}  // namespace cardhall
