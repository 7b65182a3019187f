/*
 * Plays Rummy through the Driver: cards are found as nodes named by their id, chosen by clicks,
 * and then moved with a button or a drag. Stack and Enter set up the server's game first, which
 * needs the server in process. Hand and PileTop read what the screen shows, not what the server
 * holds. The moves that draw, discard or show step time on at the end, so that the next call finds
 * the table at rest.
 */
#include "tools/drive/rummy_steps.h"

#include "games/rummy/card.h"
#include "tools/drive/steps.h"

namespace cardhall::steps {
namespace {

// The part of a card that neither its neighbour nor its tag covers.
constexpr Vec2 kCorner{0.25f, 0.75f};

// From the bottom up.
standin::RummyCards CardsIn(const Node& holder) {
    standin::RummyCards cards;
    for (const Ref<Node>& child : holder.Children()) {
        const UIRummyCard* card = child->Get<UIRummyCard>();
        // Children that are no cards, or are inactive, are passed over.
        if (card && child->IsActive()) cards.push_back(card->Guild());
    }
    return cards;
}

}  // namespace

standin::RummyRoom& RummyTable::Room() const {
    standin::RummyRoom* room = Game().RoomOf(_driver.server().Player());
    if (!room) throw DriveError("the player is in no Rummy room");
    return *room;
}

void RummyTable::Stack(std::initializer_list<std::string_view> parts) const {
    std::string names;
    // Each part gets a space after it, so "7C" and "9D" become "7C 9D " and do not run together.
    for (const std::string_view part : parts) names.append(part).push_back(' ');
    Game().Cards.Stack(standin::RummyCardsOf(names));
}

void RummyTable::Enter(int robots) const {
    // Set before the room is entered, so that they are in force when the player arrives.
    Game().Robots = robots;
    Game().Lively = false;
    EnterRoom(_driver, E_g_game_type::rummy, 1);
    _driver.Until("Pos1/detailObj");
}

void RummyTable::AwaitTurn(double seconds) const {
    _driver.Until("buttonBtns/dropBtn", seconds);
}

standin::RummyCards RummyTable::Hand() const {
    return CardsIn(_driver.At("cardPail"));
}

uint8_t RummyTable::PileTop() const {
    const standin::RummyCards cards = CardsIn(_driver.At("discardPileParent"));
    // The last child is drawn on top, so it is the open card.
    return cards.empty() ? 0 : cards.back();
}

Node& RummyTable::Card(uint8_t id) const {
    return _driver.At(fmt::format("cardPail/{}", id));
}

void RummyTable::Choose(const standin::RummyCards& cards) const {
    // Clicks one after another at the corner, because the centre of a card may lie under its
    // neighbour.
    for (const uint8_t id : cards) _driver.Click(Card(id), kCorner);
}

void RummyTable::Group(const standin::RummyCards& cards) const {
    Choose(cards);
    _driver.Click("groupCardBtn");
}

void RummyTable::DragTo(Node& card, Vec2 position) const {
    // The drag is the way from the card's corner to the target, so the corner lands there: from
    // (100, 50) to (300, 80) it is (200, 30).
    _driver.Drag(card, position - card.WorldBox().At(kCorner), kCorner);
}

void RummyTable::DrawFromStock() const {
    _driver.Click("cardPaileItem");
    _driver.Step(1.6);
}

void RummyTable::DrawFromPile() const {
    _driver.Click(fmt::format("discardPileParent/{}", PileTop()));
    _driver.Step(1.2);
}

void RummyTable::Discard(uint8_t id) const {
    Choose({id});
    _driver.Click("disCardBtn");
    _driver.Step(0.55);
}

void RummyTable::Show(uint8_t id) const {
    Choose({id});
    _driver.Click("showBtn");
    // Confirms the question that the show button brings up; the button goes only after that.
    _driver.Click("message/btn2");
    _driver.UntilGone("showBtn");
    _driver.Step(0.5);
}

}  // namespace cardhall::steps
