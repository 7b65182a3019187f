#pragma once

#include "games/rummy/card.h"

namespace cardhall {

class RummyManager;
class UIRummyPanel;

// Moves the cards of the Rummy table. The model's pile is right before a card starts to fly, but the hand and
// the table's widgets change as it lands; so each movement first brings the one before to its end.
class UIRummyAnim {
public:
    UIRummyAnim(UIRummyPanel& panel, RummyManager& manager) : _panel(panel), _manager(manager) {}

    void SendCard(const cs_rummy_deal& deal);
    void DrawCard(const cs_rummy_draw& data);
    void Discard(const cs_rummy_discard_update& discard);
    // The open pile, but for its top card, becomes the new deck.
    void PlayCardPileUpdate();
    // The card of a wrong show goes from the show slot to the open pile.
    void PlayFialShow(uint8_t id);
    // After a valid show the cut card is laid on the deck: nobody draws any more.
    void PlaySpecilCard();

    void PlayTip(bool open);
    void PlayConfirm();

    // Every card on its way arrives now, in silence.
    void Settle();
    // Leaves the cards where they are, for the table to clear.
    void KillAnim();

private:
    Ref<UIRummyCard> FaceUp(uint8_t id, const Ref<Node>& parent, Vec2 position);
    Ref<UIRummyCard> FaceDown(uint8_t id, bool marked, const Ref<Node>& parent, Vec2 position);
    std::function<void()> Sound(std::string_view name);

    Timeline NewSendCard(const Ref<UIRummyCard>& card, int index);
    Timeline TurnUp(const Ref<UIRummyCard>& card);
    Timeline TurnUpPileCard(uint8_t id);
    Timeline TurnUpSpecilCard(uint8_t id);
    Timeline FlyToHand(const Ref<UIRummyCard>& card, bool faceDown);
    Timeline PlayCard(uint8_t id, int index);
    Timeline InitLastDiscard(int index);

    UIRummyPanel& _panel;
    RummyManager& _manager;
    // The deal, a draw, a discard, a reshuffle or a failed show.
    Task _cardAnim;
    Task _confirmSpecilCardAnim, _tipAnim, _confirmAnim;
    bool _settling = false;
};

}  // namespace cardhall
