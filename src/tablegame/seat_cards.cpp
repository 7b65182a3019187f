/*
 * Builds, turns and folds a seat's row of cards. Add fills the list that the other methods walk by
 * index, and Clear empties it. TurnUp and Fold only build a timeline, which the caller has to
 * play.
 */
#include "tablegame/seat_cards.h"

namespace cardhall {

CommonCard SeatCards::Add(bool isOwn, float x) {
    const CommonCard card = Util::NewCard(node(), isOwn ? Card::kOwnScale : Card::kOtherScale);
    card->node().SetLocalX(x);
    return _cards.emplace_back(card);
}

void SeatCards::Clear() {
    // Cards that an animation has moved to another parent are reached only through the list;
    // DestroyChildren then takes what is left under this node.
    for (const CommonCard& card : std::exchange(_cards, {})) {
        if (card) card->node().Destroy();
    }
    node().DestroyChildren();
}

void SeatCards::SetFaces(const std::vector<cs_com_card>& faces) {
    for (size_t i = 0; i < std::min(_cards.size(), faces.size()); ++i) _cards[i]->InitCard(faces[i]);
}

Timeline SeatCards::TurnUp(const std::vector<cs_com_card>& faces) {
    Timeline turn;
    for (size_t i = 0; i < std::min(_cards.size(), faces.size()); ++i) turn.With(_cards[i]->TurnUp(faces[i]));
    return turn;
}

void SeatCards::LayFolded(float spacing) {
    for (size_t i = 0; i < _cards.size(); ++i) {
        _cards[i]->Back();
        _cards[i]->BlackBack();
        _cards[i]->node().SetLocalX(i * spacing);
    }
}

Timeline SeatCards::Fold(bool isFaceUp, float spacing) {
    Timeline turn, darken, closeUp;
    for (size_t i = 0; i < _cards.size(); ++i) {
        // The cards turn one after another, 0.1 seconds apart. Without isFaceUp this part stays
        // empty and the fold begins with the darkening.
        if (isFaceUp) turn.With(Timeline().Pause(0.1f * i).Then(_cards[i]->TurnDown()));
        darken.With(Tint(_cards[i]->BackObj, Card::kDarkBack, 0.2f));
        // The first card stays put. Those further out have longer to travel: 0.2 seconds for the
        // second, 0.3 for the third.
        if (i > 0) closeUp.With(MoveLocalX(_cards[i], i * spacing, 0.1f + 0.1f * i));
    }
    return Timeline().Then(turn).Then(darken).Then(closeUp);
}

}  // namespace cardhall
