/*
 * Puts cards on the table's places in order, using the number of cards so far as the index of the
 * next place. Lay fills places at once, Deal builds a timeline for the caller to play, and Clear
 * starts again from the first place.
 */
#include "games/poker/community_cards.h"

#include "games/poker/ui_poker_card.h"

namespace cardhall {

CommonCard CommunityCards::AddComCard() {
    return _comCards.emplace_back(Util::NewCard(comCardParent, UIPokerCard::kTableScale));
}

void CommunityCards::Lay(const std::vector<cs_com_card>& faces) {
    for (const cs_com_card& face : faces) {
        const Ref<Node> place = NextPlace();
        if (!place) return;
        const CommonCard card = AddComCard();
        card->LayFaceUp(face);
        card->node().SetPosition(place->Position());
        place->Hide();
    }
}

Timeline CommunityCards::Deal(const std::vector<cs_com_card>& faces, Vec2 pile,
                              const std::function<void()>& landed) {
    Timeline deal;
    for (size_t i = 0; i < faces.size(); ++i) {
        // Ask for the place before adding the card, since AddComCard moves the count on.
        const Ref<Node> place = NextPlace();
        const CommonCard card = AddComCard();
        card->node().Hide();
        card->node().SetPosition(pile);

        Timeline flight(card);
        // Flights overlap, each starting 0.2 s after the one before: the third leaves at 0.4 s and
        // lands at 0.9 s.
        flight.Pause(0.2f * static_cast<float>(i)).Call([card] { card->node().Show(); });
        if (place) flight.Then(MoveTo(card, place->Position(), 0.5f)).Call([place] { place->Hide(); });
        deal.With(flight.Call(landed).Then(card->TurnUp(faces[i])));
    }
    return deal;
}

void CommunityCards::Clear() {
    // Emptying the list also sets NextPlace back to the first place.
    _comCards.clear();
    comCardParent->DestroyChildren();
    for (const Ref<Node>& place : comCardPos->Children()) place->Show();
}

}  // namespace cardhall
