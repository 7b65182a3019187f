/*
 * Plays two deals of Rummy, winning the first with a stacked hand and dropping the second. The
 * stages share one table and each picks up where the last one left it, so their order is fixed.
 * The stage is found by waiting for an object, the own turn or a discard, and a timed glance then
 * picks the moment in its animation.
 */
#include "tools/drive/rummy_steps.h"
#include "tools/drive/steps.h"
#include "tools/drive/tour/chapters.h"

namespace cardhall::tour {
namespace {

using steps::RummyTable;

// Three rivals play before the own turn, and the dealer after it. None is near a show, or poor enough to
// drop.
void StackTheDeal(const RummyTable& table) {
    // An apostrophe marks the second copy of a card. The last four cards are the first draws from
    // the stock: the three rivals ahead take KC', KD' and QD', which leaves 5C for the player, who
    // needs it to join 4C and 6C.
    table.Stack({RummyTable::kCut, RummyTable::kOpen, "AC 2C 3C 9C QC 2D 5D JD 8H QH 2S 6S QS",
                 "AD 2D' 3D' 8D QD 8C JC 2H 10H KH 3S 5S 10S", "AH 2H' 3H 9H JH 10C 4D 10D AS 4S 8S QS' *",
                 RummyTable::kHand, "AS' 2S' 3S' 8S' JS' 3C' 9C' QC' 6D 9D' 4H' 8H' KH'", "KC' KD' QD' 5C"});
}

void Glance(Tour& tour, double after, std::string_view name) {
    tour.Step(after);
    tour.Picture(name);
}

void Visit(Tour& tour, std::string_view button, std::string_view name, std::string_view close) {
    tour.Click(button);
    Glance(tour, 0.3, name);
    tour.Click(close);
}

void WatchTheDeal(Tour& tour) {
    Glance(tour, 1, "UIRummyPanel-ready");
    tour.Until("cardPaileItem");
    // These waits add up: the pictures come 0.5, 2.4 and 7.9 seconds after the stock appears.
    Glance(tour, 0.5, "UIRummyPanel-deal");
    Glance(tour, 1.9, "UIRummyPanel-flip");
    Glance(tour, 5.5, "UIRummyPanel-cut");
}

void WatchARival(Tour& tour, const RummyTable& table) {
    tour.Until("changeCardPileObj/RummyCard");
    Glance(tour, 0.3, "UIRummyPanel-rival");
    table.Room().Say(*table.Room().Everyone().at(1), {.content = "सब तैयार हैं?"});
    table.Room().Say(table.Own(), {.content = "Good luck, everyone!"});
    // The pile may hold cards already, so the wait is for it to grow, not for it to have something
    // in it.
    const size_t pile = table.Room().Pile().size();
    tour.Until("a discard", [&] { return table.Room().Pile().size() > pile; });
    Glance(tour, 0.2, "UIRummyPanel-discard");
}

void WinADeal(Tour& tour, const RummyTable& table) {
    table.AwaitTurn();
    // Three of the four groups can be laid before drawing. The last one waits for the 5C.
    for (const char* group : {"KC KD KS", "9S 7D JS", "4H 5H 6H 7H"}) table.Group(group);
    tour.Click("cardPaileItem");
    Glance(tour, 1.2, "UIRummyPanel-draw");
    tour.Step(0.5);
    table.Choose("3D");
    Glance(tour, 0.3, "UIRummyPanel");
    Visit(tour, "showDiscardBtn", "UIRummyDesk", "UIRummyDesk/closeBtn");
    Visit(tour, "infoBtn", "UIRummyTips", "UIRummyTips/okBtn");
    Visit(tour, "HelpBtn", "UIRummyPanel-help", "CloseHelp");
    // In the message box btn1 backs out and btn2 agrees, as in the drop. Neither the change of
    // table nor the show goes ahead here, so the hand can be played on.
    Visit(tour, "ChangeBtn", "UIRummyPanel-switch", "message/btn1");
    Visit(tour, "showBtn", "UIRummyPanel-show", "message/btn1");

    table.Choose("3D");
    // With the 5C drawn the groups hold 3 + 3 + 4 + 3 = 13 cards, and 3D is the fourteenth, left
    // over to show with.
    table.Group("4C 5C 6C");
    table.Show(standin::RummyCardOf("3D"));
    tour.Picture("UIRummyPanel-declare");
    tour.Click("confirmBtn");
    Glance(tour, 5.2, "UIRummyPanel-penalties");
    tour.Until("UIRummyReslut");
    Glance(tour, 0.5, "UIRummyReslut");
}

void DropADeal(Tour& tour, const RummyTable& table) {
    table.AwaitTurn();
    tour.Click("dropBtn");
    tour.Click("message/btn2");
    Glance(tour, 1.2, "UIRummyPanel-dropped");
    // An empty stock brings on the reshuffle without playing through all its cards.
    table.Room().ShortenStock(0);
    tour.UntilGone("cardPaileItem");
    Glance(tour, 0.95, "UIRummyPanel-reshuffle");
}

}  // namespace

void Rummy(Tour& tour) {
    const RummyTable table(tour);
    steps::ReachLobby(tour, LanguageEnum{tour.Language});
    // Must come before the table is entered. Only the first deal depends on it, as the second is
    // dropped whatever its cards are.
    StackTheDeal(table);
    table.Enter(4);
    WatchTheDeal(tour);
    WatchARival(tour, table);
    WinADeal(tour, table);
    DropADeal(tour, table);
}

}  // namespace cardhall::tour
