/*
 * Plays one stacked round of Andar Bahar with a bet on it, then watches part of another without
 * one. Waiting for an object finds the stage of the round, and the short step after it picks the
 * moment in the animation, so both the order and the lengths matter.
 */
#include "standin/games/andarbahar/ab_game.h"
#include "tools/drive/steps.h"
#include "tools/drive/tour/chapters.h"

namespace cardhall::tour {
namespace {

void PlayARound(Tour& tour) {
    tour.Until("startingObj");
    tour.Step(0.5);
    tour.Picture("UIAbPanel-ready");

    tour.Until("timeObj");
    tour.Click("Chip3");
    for (int chips = 0; chips < 4; ++chips) tour.Click("right/clickObj");
    tour.Step(4.2);
    tour.Picture("UIAbPanel");
    tour.Click("okBtn");

    tour.Until("aParent/Card");
    tour.Step(0.3);
    tour.Picture("UIAbPanel-deal");
    tour.ClickWhenReady("skipBtn");

    tour.Until("right/winObj");
    tour.Step(1.4);
    tour.Picture("UIAbPanel-settlement");
    tour.Until("Pos1/winObj");
    tour.Step(0.1);
    tour.Picture("UIAbPanel-payout");
}

}  // namespace

void AndarBahar(Tour& tour) {
    steps::ReachLobby(tour, LanguageEnum(tour.Language));
    // Stacked before the room is entered, so that the first round uses it. QS is the first card to
    // match the rank of QH, four cards on, and settles the round on the right, where the chips
    // were put.
    tour.server().Get<standin::AbGame>().Deck.Stack(standin::Cards("QH 4S 9D 10C QS"));
    steps::EnterRoom(tour, E_g_game_type::andar_bahar, 3);
    PlayARound(tour);

    tour.Until("startingObj");
    tour.Click("WatchBtn");
    tour.Until("timeObj");
    tour.Step(3);
    tour.Picture("UIAbPanel-watching");

    tour.Click("infoBtn");
    tour.Picture("UIAbTips");
    tour.Click("UIAbTips/okBtn");
    tour.Click("HelpBtn");
    tour.Picture("UIAbPanel-help");
}

}  // namespace cardhall::tour
