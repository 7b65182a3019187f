/*
 * Puts the cards that lie on the table in their places: the closed deck, the top of the open pile,
 * the cut card and the card laid down to show. The last three each have one held widget, which is
 * either set to a new card id through LayOnTable or given up through Replace for a widget that the
 * caller hands over. Card id 0 stands for no card. The paths that put a card on the open pile also
 * attach the click listener to it.
 */
#include "games/rummy/panel.h"
#include "ui/event_listener.h"

namespace cardhall {
namespace {

// Handing in the card already held must not destroy it, hence the comparison. Null empties the
// spot.
void Replace(Ref<UIRummyCard>& held, const Ref<UIRummyCard>& card) {
    if (held && held != card) held->node().Destroy();
    held = card;
}

// Shows the card in the widget, which is made if there is none yet.
void LayOnTable(Ref<UIRummyCard>& card, uint8_t id, const Ref<Node>& parent) {
    if (!card) card = RummyManager::NewCard(parent);
    card->InitCard(id, true);
    card->node().SetScale(UIRummyCard::kOnTable);
    card->node().Show();
}

}  // namespace

void UIRummyPanel::InitDeckPile() {
    cardPaileItem->SetPosition(deckPileParent->Position());
    cardPaileItem->Show();
}

void UIRummyPanel::InitDiscardPile() {
    // The list starts with the newest card, so the front is the one on top.
    if (!_manager.discardPile.empty())
        return ShowTopCard(_manager.discardPile.front(), _manager.IsPileBarred());
    Replace(_discard, nullptr);
    discardPileImage->Show();
}

void UIRummyPanel::InitDiscardPile(const Ref<UIRummyCard>& card) {
    Replace(_discard, card);
    discardPileImage->Hide();
    AddDiscardPileListener();
}

void UIRummyPanel::InitDisCard(uint8_t id) {
    // A wild card may not be taken unless isFirstDiscard is set.
    if (id != 0) return ShowTopCard(id, _manager.FaceOf(id).wild && !_manager.isFirstDiscard);
    if (_discard) _discard->node().Hide();
    discardPileImage->Show();
}

void UIRummyPanel::ShowTopCard(uint8_t id, bool isBarred) {
    LayOnTable(_discard, id, discardPileParent);
    if (isBarred) {
        _discard->SetNotGet();
    } else {
        _discard->SetNormal();
    }
    discardPileImage->Hide();
    AddDiscardPileListener();
}

void UIRummyPanel::AddDiscardPileListener() {
    OnClick(_discard, this, &UIRummyPanel::OnClickDiscardPile);
}

void UIRummyPanel::InitSpecilCard(uint8_t id, const Ref<UIRummyCard>& card) {
    if (id == 0) return;
    // A card handed over takes the spot even when one lies there. Without one, a cut card already
    // on the table stays as it is, so a repeated call changes nothing.
    if (card) return Replace(_specilCard, card);
    if (_specilCard) return;

    const bool liesOnDeck = _manager.state == State::confirm;
    LayOnTable(_specilCard, id, liesOnDeck ? cardPaileItem : deckPileParent);
    Node& cut = _specilCard->node();
    if (liesOnDeck) {
        // This must follow LayOnTable, which has just set the ordinary table scale.
        cut.SetScale(kCutCardOnDeckScale);
        cut.SetLocalPosition(kCutCardOnDeck);
    } else {
        cut.SetLocalX(kCutCardX);
        cut.SetLocalRotation(kCutCardTilt);
    }
}

void UIRummyPanel::InitShowCard(uint8_t id) {
    if (id == 0) return;
    LayOnTable(_showCard, id, showHere);
    // Once a card has been shown, the open pile can no longer be drawn from.
    if (_discard) _discard->SetNotGet();
    showHereImage->Show();
}

void UIRummyPanel::InitShowCard(const Ref<UIRummyCard>& card) {
    Replace(_showCard, card);
    card->node().SetParent(showHere);
    if (_discard) _discard->SetNotGet();
}

}  // namespace cardhall
