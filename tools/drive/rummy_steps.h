#pragma once

#include "standin/games/rummy/card_names.h"
#include "standin/games/rummy/rummy_game.h"
#include "tools/drive/driver.h"

namespace cardhall::steps {

// Plays a hand of Rummy by real taps and drags. Cards are written as for RummyCardsOf.
class RummyTable {
public:
    // Sevens are wild. A five of clubs would complete the hand, with the three of diamonds to spare.
    static constexpr std::string_view kCut = "7C", kOpen = "9D";
    static constexpr std::string_view kHand = "4H 5H 6H 7H 9S 7D JS KC KD KS 4C 6C 3D";

    explicit RummyTable(Driver& driver) : _driver(driver) {}

    standin::RummyGame& Game() const { return _driver.server().Get<standin::RummyGame>(); }
    standin::RummyRoom& Room() const;
    standin::RummyPlayer& Own() const { return *Room().Find(_driver.server().Player().Id()); }

    // The next deal: the cut card, the open card, the hands in the order of play, and the top of the stock.
    void Stack(std::initializer_list<std::string_view> parts) const;
    // From the lobby to the cheapest room, with that many quiet robots.
    void Enter(int robots) const;
    // Until the own turn shows on the screen.
    void AwaitTurn(double seconds = 120) const;

    // The cards shown in the hand, from left to right.
    standin::RummyCards Hand() const;
    // The one shown on the open pile; 0 for none.
    uint8_t PileTop() const;
    Node& Card(uint8_t id) const;
    Node& Card(std::string_view name) const { return Card(standin::RummyCardOf(name)); }

    void Choose(const standin::RummyCards& cards) const;
    void Choose(std::string_view names) const { Choose(standin::RummyCardsOf(names)); }
    void Group(const standin::RummyCards& cards) const;
    void Group(std::string_view names) const { Group(standin::RummyCardsOf(names)); }
    void DragTo(Node& card, Vec2 position) const;
    // Each waits until the card has landed.
    void DrawFromStock() const;
    void DrawFromPile() const;
    void Discard(uint8_t id) const;
    // Puts the card on the show slot, up to where the groups are to be declared.
    void Show(uint8_t id) const;

private:
    Driver& _driver;
};

}  // namespace cardhall::steps
