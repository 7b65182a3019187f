/*
 * Plays the card movements of the table as timelines whose last steps hand the result to the
 * panel. The public card movements first call Settle, which runs the previous one to its end, so
 * that its closing calls have updated the hand and piles before the next one reads them. The cut
 * card's return to the deck, the tip strip and the confirm message have tasks of their own, which
 * Settle leaves running. KillAnim ends them all and lifts the drag lock that an own draw or
 * discard sets.
 */
#include "games/rummy/anim.h"

#include "core/sound_manager.h"
#include "games/rummy/panel.h"

namespace cardhall {
namespace {

constexpr Vec3 kFaceUp{0}, kFaceDown{0, 180, 0};
constexpr float kInHand = UIRummyCard::kInHand, kOnTable = UIRummyCard::kOnTable;
constexpr float kRaised = 0.8f, kAtSeat = 0.3f;
constexpr float kReshuffleStep = 0.1f;
// No sibling index is negative, so -1 is free to mean that the card stays where it is among its
// siblings.
constexpr int kKeepPlace = -1;

// Turns a card face up; half-way the face takes over from the back, and the card takes that sibling place.
Timeline RevertCard(const Ref<UIRummyCard>& card, float seconds, int index, std::function<void()> call = {}) {
    const auto showFace = [card, index] {
        if (index != kKeepPlace) card->node().SetSiblingIndex(index);
        card->Font();
    };
    // The easing is symmetric, so at half the time a card turning from 180 degrees stands edge-on
    // at 90 and the swap can't be seen. In a 0.6 second turn that is at 0.3 seconds, when the
    // extra call runs too.
    return Timeline()
        .Then(RotateLocal(card, kFaceUp, seconds).Eased(Ease::InOutQuad))
        .With(Timeline(card).Pause(seconds / 2).Call(showFace).Call(std::move(call)));
}

Timeline FlyToSeat(const Ref<UIRummyCard>& card, Vec2 seat) {
    // A card drawn by another player has no place on the table, so it shrinks away at the seat and
    // destroys itself.
    return Timeline(card)
        .Then(MoveTo(card, seat, 0.5f))
        .With(Scale(card, kAtSeat, 0.5f))
        .Pause(0.5f)
        .Then(Scale(card, 0, 0.2f))
        .Call([card] { card->node().Destroy(); });
}

}  // namespace

Ref<UIRummyCard> UIRummyAnim::FaceUp(uint8_t id, const Ref<Node>& parent, Vec2 position) {
    UIRummyCard& card = RummyManager::NewCard(parent);
    card.InitCard(id, true);
    card.node().SetScale(kOnTable);
    card.node().SetPosition(position);
    return card;
}

Ref<UIRummyCard> UIRummyAnim::FaceDown(uint8_t id, bool marked, const Ref<Node>& parent, Vec2 position) {
    UIRummyCard& card = RummyManager::NewCard(parent);
    // The card gets its id even though it shows its back, so a later turn needs only Font to bring
    // up the face.
    card.InitCard(id, marked);
    card.Back();
    card.node().SetScale(kOnTable);
    card.node().SetPosition(position);
    // Starts at 180 degrees so that RevertCard, which always turns to 0, has a half turn to make.
    card.node().SetLocalRotation(kFaceDown);
    return card;
}

std::function<void()> UIRummyAnim::Sound(std::string_view name) {
    // Captures only the view, so the name must outlive the timeline; the callers here pass
    // literals.
    return [this, name] {
        if (!_settling) SoundManager::Instance().Play(name);
    };
}

void UIRummyAnim::Settle() {
    // Finishing a timeline runs its remaining calls at once. The flag mutes their sounds, which
    // would otherwise play in a burst.
    _settling = true;
    _cardAnim.Finish();
    _settling = false;
}

void UIRummyAnim::KillAnim() {
    // Card movements are cut off where they are, so the message and the drag lock that they may
    // leave behind are reset by hand below. The tip is finished instead, so that the strip doesn't
    // stay half open.
    _cardAnim.Stop();
    _confirmSpecilCardAnim.Stop();
    _confirmAnim.Stop();
    _panel.confirmGroupTip->Hide();
    _tipAnim.Finish();
    _manager.dontDragCard = false;
}

// The deck deals from the show slot and returns to its place; then the open card and the cut card are turned
// up.
void UIRummyAnim::SendCard(const cs_rummy_deal& deal) {
    // Someone without a seat of their own has no hand to deal to.
    if (!_manager.GetSelfPlayer()) return;
    // Comes before the hand is cleared, because the previous timeline may still be moving cards in
    // it.
    Settle();
    const Ref<RummyCardPile> hand = _panel.cardPail;
    const Ref<Node> deck = _panel.cardPaileItem;
    const Vec2 slot = _panel.showHere->Position();
    hand->Clear();
    deck->SetPosition(slot);
    deck->Show();

    Timeline timeline(_panel);
    timeline.Call(Sound("rummy_send_card"));
    int index = 0;
    for (const uint8_t id : deal.cards) {
        const Ref<UIRummyCard> card = FaceDown(id, false, hand, slot);
        // FaceDown leaves the card at table size, but these already fly at the size of the hand.
        card->node().SetScale(kInHand);
        hand->DealCard(*card);
        // The flights run side by side; the stagger comes from the index passed to NewSendCard.
        timeline.With(NewSendCard(card, index++));
    }
    // The open card and the cut card are created here, while the timeline is being built, but stay
    // hidden until their turn. The groups are checked last because the cut card's turn marks the
    // wild cards in the hand.
    _cardAnim = timeline.Pause(1)
                    .Call([hand] { hand->AutoGroup(); })
                    .Call([this] { PlayTip(true); })
                    .Then(MoveTo(deck, _panel.deckPileParent->Position(), 0.3f))
                    .Pause(1)
                    .Then(TurnUpPileCard(deal.discard))
                    .Pause(1)
                    .Then(TurnUpSpecilCard(deal.special_card))
                    .Call([hand] { hand->CheckCardGroupType(); })
                    .Play();
}

Timeline UIRummyAnim::NewSendCard(const Ref<UIRummyCard>& card, int index) {
    const float i = static_cast<float>(index);
    // Cards leave 0.05 seconds apart but turn over only 0.02 apart, since the second pause shrinks
    // with the index: card 0 turns at 2.0 seconds, card 10 at 2.2. The 6.5 centres a row of 14,
    // with index 0 at -6.5 offsets and index 13 at +6.5.
    return Timeline()
        .Pause(0.05f * i)
        .Then(MoveLocal(card, {card->OffsetX() * (i - 6.5f), 0}, 0.5f))
        .Pause(1.5f - 0.03f * i)
        .Then(RevertCard(card, 0.6f, index));
}

Timeline UIRummyAnim::TurnUp(const Ref<UIRummyCard>& card) {
    // Hidden as soon as the timeline is built, since earlier steps may run for seconds before this
    // one shows it.
    card->node().Hide();
    return Timeline(card)
        .Call([card] { card->node().Show(); })
        .Then(Scale(card, kRaised, 0.3f))
        .Then(RevertCard(card, 0.4f, kKeepPlace, Sound("rummy_floop_card")))
        .Pause(0.2f)
        .Then(Scale(card, kOnTable, 0.1f));
}

Timeline UIRummyAnim::TurnUpPileCard(uint8_t id) {
    const Ref<Node> pile = _panel.discardPileParent;
    const Ref<UIRummyCard> card = FaceDown(id, false, pile, pile->Position());
    // The panel receives the card itself at the end, so the turned card stays on the pile.
    return Timeline(card)
        .Call([this] { _panel.discardPileImage->Hide(); })
        .Then(TurnUp(card))
        .Call([this, card] { _panel.InitDiscardPile(card); });
}

Timeline UIRummyAnim::TurnUpSpecilCard(uint8_t id) {
    const Ref<Node> deck = _panel.deckPileParent;
    const Ref<UIRummyCard> card = FaceDown(id, true, deck, deck->Position());
    // Starts one and a half card widths to the left of the deck, clear of it, and slides to its
    // final place once turned.
    card->node().SetLocalX(-1.5f * card->ShownSize().x);
    // Runs after the card is face up, so the marks on the hand and the top discard don't give it
    // away early.
    const auto markWildCards = [this] {
        _panel.cardPail->InitCardSpecil();
        if (_panel.DisCard()) _panel.DisCard()->SetSpecil();
    };
    return Timeline(card)
        .Then(TurnUp(card))
        .Call(markWildCards)
        .Pause(0.2f)
        .Then(MoveLocalX(card, UIRummyPanel::kCutCardX, 0.2f))
        .With(RotateLocal(card, UIRummyPanel::kCutCardTilt, 0.2f))
        .Call([this, id, card] { _panel.InitSpecilCard(id, card); });
}

void UIRummyAnim::DrawCard(const cs_rummy_draw& data) {
    Settle();
    const bool fromDeck = data.type != cs_rummy_pile_type::discard;
    // Redrawn before the seat is looked up, so the pile is brought up to date even if the player
    // has no seat here.
    if (!fromDeck) _panel.InitDiscardPile();
    const Ref<UIRummyPlayer> seat = _manager.GetPlayer(data.player_id);
    if (!seat) return;

    // Another player's draw clears the lock, which Settle alone doesn't do.
    _manager.dontDragCard = seat->IsSelf();
    const Ref<Node> parent = seat->IsSelf() ? Ref<Node>(_panel.cardPail) : _panel.changeCardPileObj;
    // A card from the discard pile is already known and flies face up. One from the deck starts
    // face down, and only the own hand turns it over.
    const Ref<UIRummyCard> card = fromDeck
                                      ? FaceDown(data.card, true, parent, _panel.deckPileParent->Position())
                                      : FaceUp(data.card, parent, _panel.discardPileParent->Position());
    _cardAnim =
        Timeline(_panel)
            .Call(Sound("rummy_draw_card"))
            .Then(seat->IsSelf() ? FlyToHand(card, fromDeck) : FlyToSeat(card, seat->Icon->Position()))
            .Play();
}

Timeline UIRummyAnim::FlyToHand(const Ref<UIRummyCard>& card, bool faceDown) {
    constexpr int kAboveTheOthers = 14;
    const Ref<RummyCardPile> hand = _panel.cardPail;
    hand->AddDrawCard(*card);
    Timeline flight(card);
    flight.Then(MoveLocal(card, {hand->GetDrawCardPos(), 0}, 0.5f)).Then(Scale(card, kInHand, 0.5f));
    // Index 14 puts the card after siblings 0 to 13 when its face appears.
    if (faceDown) flight.Then(RevertCard(card, 0.4f, kAboveTheOthers));
    // The hand takes the card in only on landing; Settle brings this about at once if the next
    // push comes early.
    return flight.Call([hand, card] { hand->DrawCard(*card); });
}

void UIRummyAnim::Discard(const cs_rummy_discard_update& discard) {
    Settle();
    const Ref<UIRummyPlayer> seat = _manager.GetPlayer(discard.player_id);
    const Ref<Node> target = discard.is_show ? _panel.showHere : _panel.discardPileParent;
    const bool isOwn = seat && seat->IsSelf();
    Ref<UIRummyCard> card;
    // The own card leaves the hand itself. For another player a new one is made at the seat, with
    // no height, so that it unfolds as it grows to table size.
    if (isOwn) {
        card = _panel.cardPail->GetCard(discard.card);
    } else if (seat) {
        card = FaceUp(discard.card, target, seat->Icon->Position());
        card->node().SetScale({kAtSeat, 0});
        if (discard.is_show) _panel.showHereImage->Hide();
    }
    // Nothing can fly if the seat is unknown or the own hand lacks the card, so the pile is just
    // redrawn.
    if (!card) return _panel.InitDiscardPile();

    _manager.dontDragCard = isOwn;
    card->RemoveDrag();
    card->node().BringToFront();
    const auto land = [this, card, isOwn, isShow = discard.is_show] {
        // The hand gives up the card before it is destroyed or handed to the show slot, while its
        // id can still be read.
        if (isOwn) _panel.cardPail->Discard(card->Guild());
        if (isShow) {
            _panel.InitShowCard(card);
        } else {
            card->node().Destroy();
        }
        _panel.InitDiscardPile();
    };
    _cardAnim = Timeline(card)
                    .Call(Sound("rummy_discard"))
                    .Then(MoveTo(card, target->Position(), 0.4f))
                    .With(Scale(card, kOnTable, 0.4f))
                    .Call(land)
                    .Play();
}

// The top card slides aside while those beneath it fly over to the deck, one after another.
void UIRummyAnim::PlayCardPileUpdate() {
    Settle();
    std::vector<uint8_t>& pile = _manager.discardPile;
    // Also guards begin() + 1 below, which an empty pile doesn't allow.
    if (pile.empty()) return;
    // The front of the list is the top card: from 5, 9, 12, 3 the 5 stays and 9, 12, 3 go back.
    // The model is cut down at once, so the animation works from this copy.
    const std::vector<uint8_t> rest(pile.begin() + 1, pile.end());
    pile.resize(1);

    const Ref<Node> anchor = _panel.discardPileParent;
    const Ref<UIRummyCard> top = FaceUp(pile.front(), anchor, anchor->Position());
    top->node().Hide();
    _panel.cardPaileItem->Hide();

    Timeline flights;
    for (size_t i = 0; i < rest.size(); ++i) {
        const int index = static_cast<int>(i);
        // The last of several cards doesn't fly; its turn passes 0 to InitDisCard instead. With 9,
        // 12, 3 the first two fly at 0 and 0.1 seconds and the third step comes at 0.2. A lone
        // card does fly.
        flights.With(i > 0 && i + 1 == rest.size() ? InitLastDiscard(index) : PlayCard(rest[i], index));
    }
    const auto tidyUp = [this, top] {
        _panel.InitDisCard(top->Guild());
        top->node().Destroy();
        // Needed when the top card was the only one, since no flight has then brought the deck
        // back.
        _panel.cardPaileItem->Show();
        _panel.changeCardPileObj->DestroyChildren();
    };
    _cardAnim = Timeline(top)
                    .Pause(0.5f)
                    .Call([top] { top->node().Show(); })
                    .Then(MoveLocalX(top, 200, 0.2f))
                    .Then(flights)
                    .Then(MoveLocalX(top, 0, 0.2f))
                    .Call(tidyUp)
                    .Play();
}

Timeline UIRummyAnim::PlayCard(uint8_t id, int index) {
    const Vec2 pile = _panel.discardPileParent->Position(), deck = _panel.cardPaileItem->Position();
    const Ref<UIRummyCard> card = FaceUp(id, _panel.changeCardPileObj, pile);
    card->node().Hide();
    const auto takeOff = [this, id, card] {
        // The pile shows this card only at take-off, so it works its way down as the cards leave.
        _panel.InitDisCard(id);
        card->node().Show();
    };
    Timeline flight(card);
    // A flight takes 0.4 seconds and the next starts 0.1 later, so up to four are in the air
    // together.
    flight.Pause(kReshuffleStep * static_cast<float>(index))
        .Call(takeOff)
        .Call(Sound("rummy_card_pile"))
        .Then(MoveTo(card, {(pile.x + deck.x) / 2, pile.y}, 0.2f))
        .With(RotateLocal(card, kFaceDown, 0.2f).Eased(Ease::InOutQuad))
        .With(Timeline().Pause(0.1f).Call([card] { card->Back(); }))
        .With(Scale(card, kRaised, 0.2f))
        .Then(MoveTo(card, deck, 0.2f))
        .With(Scale(card, kOnTable, 0.2f));
    // The deck was hidden at the start and reappears when the first card reaches it.
    if (index == 0) flight.Call([this] { _panel.cardPaileItem->Show(); });
    return flight;
}

Timeline UIRummyAnim::InitLastDiscard(int index) {
    return Timeline().Pause(kReshuffleStep * static_cast<float>(index)).Call([this] {
        _panel.InitDisCard(0);
    });
}

void UIRummyAnim::PlayFialShow(uint8_t id) {
    Settle();
    _panel.InitShowCard(id);
    const Ref<UIRummyCard> card = _panel.ShowCard();
    if (id == 0 || !card) return;
    // The card joins the top of the pile in the model before it moves; the picture follows on
    // landing.
    _manager.discardPile.insert(_manager.discardPile.begin(), id);

    const Vec2 pile = _panel.discardPileParent->Position();
    card->node().SetParent(_panel.discardPileParent);
    _cardAnim = Timeline(_panel)
                    .Then(MoveX(card, (_panel.showHere->Position().x + pile.x) / 2, 0.2f))
                    .With(Scale(card, kRaised, 0.2f))
                    .Then(MoveTo(card, pile, 0.2f))
                    .With(Scale(card, kOnTable, 0.2f))
                    .Call([card] { card->node().Destroy(); })
                    .Call([this] { _panel.InitDiscardPile(); })
                    .Play();
}

void UIRummyAnim::PlaySpecilCard() {
    Settle();
    const Ref<UIRummyCard> card = _panel.SpecilCard();
    if (!card) return;
    constexpr float kOnDeck = UIRummyPanel::kCutCardOnDeckScale;
    Timeline timeline(card);
    timeline.Pause(3);
    // With no discards the card moves straight onto the deck. Otherwise it slides out to the left,
    // changes parent there and comes back over the deck.
    if (_manager.discardPile.empty()) {
        timeline.Then(MoveLocal(card, {0, 0}, 0.4f)).With(Scale(card, kOnDeck, 0.4f));
    } else {
        timeline.Then(MoveLocalX(card, -135, 0.4f))
            .With(RotateLocal(card, kFaceUp, 0.4f))
            .Call([this, card] { card->node().SetParent(_panel.cardPaileItem); })
            .Pause(0.2f)
            .Then(MoveLocalX(card, UIRummyPanel::kCutCardX, 0.4f))
            .With(Scale(card, kInHand, 0.4f))
            .Then(MoveLocal(card, UIRummyPanel::kCutCardOnDeck, 0.4f))
            .With(Scale(card, kOnDeck, 0.4f));
    }
    // Kept apart from _cardAnim, so a draw or discard during the three-second pause doesn't rush
    // it to its end.
    _confirmSpecilCardAnim = timeline.Play();
}

void UIRummyAnim::PlayTip(bool open) {
    const Ref<Node> strip = _panel.tip1;
    // Open, the strip is 80 high at y 16 with its text faded in; closed, it is 43 high at y 32
    // with the text faded out.
    _tipAnim = Timeline(_panel)
                   .Then(Resize(strip, {strip->Width(), open ? 80 : 43}, 0.2f))
                   .With(FadeGroup(_panel.tip2, open ? 1 : 0, 0.2f))
                   .With(MoveY(strip, open ? 16 : 32, 0.2f))
                   .Play();
}

void UIRummyAnim::PlayConfirm() {
    const Ref<Node> tip = _panel.confirmGroupTip;
    // Flattened before it is shown, or it would flash at full height before unfolding.
    tip->SetScale({1, 0});
    tip->Show();
    // The message is up for 0.3 + 3 + 0.3 = 3.6 seconds in all.
    _confirmAnim = Timeline(tip)
                       .Then(Scale(tip, 1, 0.3f))
                       .Pause(3)
                       .Then(Scale(tip, Vec2(1, 0), 0.3f))
                       .Call([tip] { tip->Hide(); })
                       .Play();
}

}  // namespace cardhall
